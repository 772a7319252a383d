#include "views/shared/YearlyQuantities.h"

#include "model/SimulationState.h"

#include <algorithm>
#include <cmath>

namespace orbilux {
namespace {

// The arc cosine at the ends of its range, where polar day and night clamp
// it: the same bits as calling it, without the call.
const double AcosOfMinusOne = std::acos(-1.0);
const double SinOfAcosOfMinusOne = std::sin(AcosOfMinusOne);
const double AcosOfOne = std::acos(1.0);
const double SinOfAcosOfOne = std::sin(AcosOfOne);

} // namespace

double DailyEnergyFactor(double x, double y, double pi)
{
    const double a = 1;
    return (((SolarConstant * a) * a) * (24 / pi)) / (x * x + y * y);
}

double solEnergyFactor(const UnitOrbit& orbit, int sol, double pi)
{
    const double m = orbitAngle(sol, pi);
    const double x = orbit.a * std::cos(m) - orbit.c;
    const double y = std::sin(m) * orbit.b;
    return DailyEnergyFactor(x, y, pi);
}

LatitudeTerms latitudeTerms(double latitude, double dtr)
{
    const double r = latitude * dtr;
    return {latitude, std::tan(r), std::sin(r), std::cos(r)};
}

SolTerms solTerms(double declination, double dtr, double energyFactor)
{
    const double r = declination * dtr;
    return {declination, std::tan(r), std::sin(r), std::cos(r), energyFactor};
}

double daylightHours(const LatitudeTerms& l, const SolTerms& s, double dtr)
{
    const double lat = l.latitude;
    const double d = s.declination;
    if (lat == 90)
        return d <= 0 ? 0 : 24;
    if (lat == -90)
        return d < 0 ? 24 : 0;
    if (d >= PolarDeclination)
        return lat <= 0 ? 0 : 24;
    if (d <= -PolarDeclination)
        return lat >= 0 ? 0 : 24;
    const double x = s.tanD * (-l.tanL);
    if (x < -1)
        return 24;
    if (x > 1)
        return 0;
    return 2 * ((std::acos(x) / dtr) / 15);
}

double NoonSunAngle(double latitude, double declination)
{
    double a = latitude >= 0 ? declination + (90 - latitude) : (90 + latitude) - declination;
    if (a > 90)
        a = 180 - a;
    else if (a < 0)
        a = 0;
    return a;
}

double NoonEnergyPercent(double latitude, double declination, double dtr)
{
    return 100 * std::sin(NoonSunAngle(latitude, declination) * dtr);
}

double dailySolarEnergy(const LatitudeTerms& l, const SolTerms& s, double pi)
{
    const double lat = l.latitude;
    const double d = s.declination;
    const double S = s.energyFactor;
    double e;
    if (lat == -90) {
        e = d < 0 ? (s.sinD * ((-S) * pi)) / 1000 : 0;
    } else if (lat == 90) {
        e = d > 0 ? (s.sinD * (S * pi)) / 1000 : 0;
    } else if (d <= -PolarDeclination) {
        e = lat < 0 ? (l.sinL * ((-S) * pi)) / 1000 : 0;
    } else if (d >= PolarDeclination) {
        e = lat > 0 ? (l.sinL * (S * pi)) / 1000 : 0;
    } else {
        const double x = s.tanD * (-l.tanL);
        double h0;
        double sinH0;
        if (x <= -1) {
            h0 = AcosOfMinusOne;
            sinH0 = SinOfAcosOfMinusOne;
        } else if (x >= 1) {
            h0 = AcosOfOne;
            sinH0 = SinOfAcosOfOne;
        } else {
            h0 = std::acos(x);
            sinH0 = std::sin(h0);
        }
        e = ((h0 * (s.sinD * l.sinL) + sinH0 * (s.cosD * l.cosL)) * S) / 1000;
    }
    return e < 0 ? 0 : e;
}

double DaylightHours(double latitude, double declination, double dtr)
{
    return daylightHours(latitudeTerms(latitude, dtr), solTerms(declination, dtr), dtr);
}

double DailySolarEnergy(double latitude, double declination, double energyFactor, double pi,
                        double dtr)
{
    return dailySolarEnergy(latitudeTerms(latitude, dtr), solTerms(declination, dtr, energyFactor),
                            pi);
}

double yearlyQuantity(YearlyQuantity q, const LatitudeTerms& l, const SolTerms& s, double pi,
                      double dtr)
{
    switch (q) {
    case YearlyQuantity::DaylightHours: return daylightHours(l, s, dtr);
    case YearlyQuantity::NoonSunAngle: return NoonSunAngle(l.latitude, s.declination);
    case YearlyQuantity::NoonEnergyPercent: return NoonEnergyPercent(l.latitude, s.declination, dtr);
    case YearlyQuantity::DailySolarEnergy: return dailySolarEnergy(l, s, pi);
    }
    return 0;
}

void yearOfQuantity(YearlyQuantity q, double latitude, std::span<const double> declinations,
                    const UnitOrbit& orbit, double pi, double dtr, std::span<double> out)
{
    const LatitudeTerms l = latitudeTerms(latitude, dtr);
    const bool energy = q == YearlyQuantity::DailySolarEnergy;
    for (int s = 1; s <= SolsPerYear; ++s) {
        const double factor = energy ? solEnergyFactor(orbit, s, pi) : 0;
        out[size_t(s)] = yearlyQuantity(q, l, solTerms(declinations[size_t(s)], dtr, factor), pi, dtr);
    }
}

std::array<double, 181> AnnualExtremes::ranges() const
{
    std::array<double, 181> r{};
    for (int j = 0; j <= 180; ++j)
        r[size_t(j)] = range(j);
    return r;
}

namespace {

// Every latitude against every sol, the quantity fixed at compile time so the
// inner loop is one formula. Maxima and minima are exact, so the order of the
// loops leaves every result as the sol-by-sol order would.
template <typename Quantity>
void takeExtremes(const std::array<SolTerms, 366>& sols, double dtr, AnnualExtremes& out,
                  Quantity quantity)
{
    for (int j = 0; j <= 180; ++j) {
        const LatitudeTerms l = latitudeTerms(j - 90, dtr);
        double maximum = out.maxima[size_t(j)];
        double minimum = out.minima[size_t(j)];
        for (int s = 1; s <= SolsPerYear; ++s) {
            const double v = quantity(l, sols[size_t(s)]);
            maximum = std::max(maximum, v);
            minimum = std::min(minimum, v);
        }
        out.maxima[size_t(j)] = maximum;
        out.minima[size_t(j)] = minimum;
    }
}

} // namespace

AnnualExtremes annualExtremes(YearlyQuantity q, std::span<const double> declinations,
                              const UnitOrbit& orbit, double pi, double dtr)
{
    AnnualExtremes out;
    out.maxima.fill(-9999);
    out.minima.fill(9999);

    std::array<SolTerms, 366> sols{};
    const bool energy = q == YearlyQuantity::DailySolarEnergy;
    for (int s = 1; s <= SolsPerYear; ++s)
        sols[size_t(s)] = solTerms(declinations[size_t(s)], dtr,
                                   energy ? solEnergyFactor(orbit, s, pi) : 0);

    switch (q) {
    case YearlyQuantity::DaylightHours:
        takeExtremes(sols, dtr, out, [dtr](const LatitudeTerms& l, const SolTerms& s) {
            return daylightHours(l, s, dtr);
        });
        break;
    case YearlyQuantity::NoonSunAngle:
        takeExtremes(sols, dtr, out, [](const LatitudeTerms& l, const SolTerms& s) {
            return NoonSunAngle(l.latitude, s.declination);
        });
        break;
    case YearlyQuantity::NoonEnergyPercent:
        takeExtremes(sols, dtr, out, [dtr](const LatitudeTerms& l, const SolTerms& s) {
            return NoonEnergyPercent(l.latitude, s.declination, dtr);
        });
        break;
    case YearlyQuantity::DailySolarEnergy:
        takeExtremes(sols, dtr, out, [pi](const LatitudeTerms& l, const SolTerms& s) {
            return dailySolarEnergy(l, s, pi);
        });
        break;
    }
    return out;
}

} // namespace orbilux
