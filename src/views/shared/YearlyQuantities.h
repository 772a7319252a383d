#pragma once

// The yearly quantities of a latitude on a sol, which "Yearly Trends" and
// "Earth Comparison" both plot: hours of daylight, the local-noon sun angle,
// the local-noon solar energy and the total daily solar energy, and the
// yearly range of each over every whole-degree latitude.
//
// Every value is computed in the one written order with the window's rounded
// Pi and DtR. The drawings evaluate tens of thousands of them a paint, so the
// factors that depend only on the latitude or only on the sol are taken apart
// (LatitudeTerms, SolTerms); the plain functions build the same terms, so a
// value is the same bits whichever way it is asked for.

#include "model/SimulationState.h"

#include <array>
#include <span>

namespace orbilux {

// The index of the popup of both year-graph tabs.
enum YearlyDiagramMode : int {
    HoursOfDaylightMode = 0,
    NoonSunAngleMode = 1,
    NoonSolarEnergyMode = 2,
    TotalDailySolarEnergyMode = 3,
    DaylightRangeMode = 4,
    NoonSunAngleRangeMode = 5,
    NoonSolarEnergyRangeMode = 6,
    DailySolarEnergyRangeMode = 7,
    DistanceToStarMode = 8,
};

enum class YearlyQuantity : int {
    DaylightHours = 0,
    NoonSunAngle = 1,
    NoonEnergyPercent = 2,
    DailySolarEnergy = 3,
};

// The quantity a curve mode (0..3) or a range mode (4..7) plots.
constexpr YearlyQuantity yearlyQuantityOf(int mode)
{
    return YearlyQuantity(mode % 4);
}

// Off the equator a declination this close to ±90 counts as the pole
// itself: DtR is a hair above pi/180, so tan(d × DtR) just under 90 has
// already turned past the pole and would flip the hemispheres.
inline constexpr double PolarDeclination = 90 - 1e-7;

// Whether a latitude (degrees) takes the rule of the star straight over the
// north (south) pole. At the equator -tan 0 makes the sunset cosine 0 for
// every other declination, so there only the exact pole does: the guard
// would otherwise take a whole day from the equator.
constexpr bool starOverNorthPole(double latitude, double declination)
{
    return latitude == 0 ? declination >= 90 : declination >= PolarDeclination;
}
constexpr bool starOverSouthPole(double latitude, double declination)
{
    return latitude == 0 ? declination <= -90 : declination <= -PolarDeclination;
}

// The orbit with semi-major axis a = 1 (the model's unitOrbit), the star at
// (c, 0) from its centre.
using UnitOrbit = OrbitAxes;

// S in Wh/m² per radian of hour angle for the planet at (x, y) from the
// star, on an orbit of semi-major axis a in the same unit:
// 1367 × a² × (24 / Pi) / r².
double DailyEnergyFactor(double x, double y, double pi, double a = 1);

// S on sol s: the position at orbit angle (s − 4) / 365 × 2 × Pi on the orbit.
double solEnergyFactor(const UnitOrbit& orbit, int sol, double pi);

// What a latitude contributes to every sol (degrees north positive).
struct LatitudeTerms {
    double latitude = 0;
    double tanL = 0; // tan(L × DtR)
    double sinL = 0;
    double cosL = 0;
};

// What a sol contributes to every latitude.
struct SolTerms {
    double declination = 0;
    double tanD = 0; // tan(d × DtR)
    double sinD = 0;
    double cosD = 0;
    double energyFactor = 0; // S, only for the daily energy
};

LatitudeTerms latitudeTerms(double latitude, double dtr);
SolTerms solTerms(double declination, double dtr, double energyFactor = 0);

// Hours of daylight, 0 to 24.
double daylightHours(const LatitudeTerms& l, const SolTerms& s, double dtr);
// The day's total solar energy in kWh/m², never below 0.
double dailySolarEnergy(const LatitudeTerms& l, const SolTerms& s, double pi);

// The quantities from plain values (latitude and declination in degrees).
double DaylightHours(double latitude, double declination, double dtr);
// The star's elevation at local noon in degrees, 0 to 90.
double NoonSunAngle(double latitude, double declination);
// The energy at local noon in percent of its peak, 0 to 100.
double NoonEnergyPercent(double latitude, double declination, double dtr);
double DailySolarEnergy(double latitude, double declination, double energyFactor, double pi,
                        double dtr);

// One quantity from the terms (S only matters for the daily energy).
double yearlyQuantity(YearlyQuantity q, const LatitudeTerms& l, const SolTerms& s, double pi,
                      double dtr);

// The quantity of latitude L through the year: entry s (1..365) of `out`
// from declination `declinations[s]`; the orbit gives the daily energy's S.
// Entry 0 is left alone.
void yearOfQuantity(YearlyQuantity q, double latitude, std::span<const double> declinations,
                    const UnitOrbit& orbit, double pi, double dtr, std::span<double> out);

// Each whole-degree latitude's largest and smallest value over sols 1..365;
// entry j belongs to latitude j − 90.
struct AnnualExtremes {
    std::array<double, 181> maxima{};
    std::array<double, 181> minima{};

    // The yearly range of latitude j − 90: maximum − minimum.
    double range(int j) const { return maxima[size_t(j)] - minima[size_t(j)]; }
    std::array<double, 181> ranges() const;
};

// Seeds -9999 and 9999 and takes every sol's value at every latitude into
// them; `declinations[s]` for sols 1..365, the orbit for the daily energy.
AnnualExtremes annualExtremes(YearlyQuantity q, std::span<const double> declinations,
                              const UnitOrbit& orbit, double pi, double dtr);

} // namespace orbilux
