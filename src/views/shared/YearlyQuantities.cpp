#include "views/shared/YearlyQuantities.h"

#include "model/SimulationState.h"
#include "views/shared/BoundedArcCosine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbilux {
namespace {

// The arc cosine at the ends of its range, where polar day and night clamp
// it: the same bits as calling it, without the call.
const double AcosOfMinusOne = std::acos(-1.0);
const double SinOfAcosOfMinusOne = std::sin(AcosOfMinusOne);
const double AcosOfOne = std::acos(1.0);
const double SinOfAcosOfOne = std::sin(AcosOfOne);

} // namespace

double DailyEnergyFactor(double x, double y, double pi, double a)
{
    return (((SolarConstant * a) * a) * (24 / pi)) / (x * x + y * y);
}

double solEnergyFactor(const UnitOrbit& orbit, int sol, double pi)
{
    const OrbitPosition p = orbitPosition(orbit, sol, pi);
    return DailyEnergyFactor(p.dx, p.y, pi);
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

namespace {

// Hours of daylight with the hours between sunrise and sunset for the
// sunset hour angle's cosine x taken from `hoursOf(x)`.
template <typename HoursOf>
double daylightHoursBy(const LatitudeTerms& l, const SolTerms& s, HoursOf hoursOf)
{
    const double lat = l.latitude;
    const double d = s.declination;
    if (lat == 90)
        return d <= 0 ? 0 : 24;
    if (lat == -90)
        return d < 0 ? 24 : 0;
    if (starOverNorthPole(lat, d))
        return lat <= 0 ? 0 : 24;
    if (starOverSouthPole(lat, d))
        return lat >= 0 ? 0 : 24;
    const double x = s.tanD * (-l.tanL);
    if (x < -1)
        return 24;
    if (x > 1)
        return 0;
    return hoursOf(x);
}

} // namespace

double daylightHours(const LatitudeTerms& l, const SolTerms& s, double dtr)
{
    return daylightHoursBy(l, s, [dtr](double x) { return 2 * ((std::acos(x) / dtr) / 15); });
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

namespace {

// The daily energy with the sunset hour angle h0 taken from `acosOf(x)` and
// its sine from `sinOfArc(h0, x)`: std::acos and sin(h0) for the value itself.
template <typename AcosOf, typename SinOfArc>
double dailySolarEnergyBy(const LatitudeTerms& l, const SolTerms& s, double pi, AcosOf acosOf,
                          SinOfArc sinOfArc)
{
    const double lat = l.latitude;
    const double d = s.declination;
    const double S = s.energyFactor;
    double e;
    if (lat == -90) {
        e = d < 0 ? (s.sinD * ((-S) * pi)) / 1000 : 0;
    } else if (lat == 90) {
        e = d > 0 ? (s.sinD * (S * pi)) / 1000 : 0;
    } else if (starOverSouthPole(lat, d)) {
        e = lat < 0 ? (l.sinL * ((-S) * pi)) / 1000 : 0;
    } else if (starOverNorthPole(lat, d)) {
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
            h0 = acosOf(x);
            sinH0 = sinOfArc(h0, x);
        }
        e = ((h0 * (s.sinD * l.sinL) + sinH0 * (s.cosD * l.cosL)) * S) / 1000;
    }
    return e < 0 ? 0 : e;
}

} // namespace

double dailySolarEnergy(const LatitudeTerms& l, const SolTerms& s, double pi)
{
    return dailySolarEnergyBy(
        l, s, pi, [](double x) { return std::acos(x); }, [](double h0, double) { return std::sin(h0); });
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

// The same extremes where the value costs a sine: a cheap guess for every
// sol first, then the value itself only on the sols whose guess lies within
// `window` of the year's highest or lowest guess. The window is chosen, per
// quantity, so wide that a sol outside it cannot hold an extreme, so the
// result is the one that every sol's value would give.
template <typename Guess, typename Quantity>
void takeScreenedExtremes(const std::array<SolTerms, 366>& sols, double dtr, AnnualExtremes& out,
                          Guess guess, Quantity quantity, double window)
{
    std::array<double, 366> guesses{};
    for (int j = 0; j <= 180; ++j) {
        const LatitudeTerms l = latitudeTerms(j - 90, dtr);
        double highest = -std::numeric_limits<double>::infinity();
        double lowest = std::numeric_limits<double>::infinity();
        for (int s = 1; s <= SolsPerYear; ++s) {
            const double g = guesses[size_t(s)] = guess(l, sols[size_t(s)]);
            highest = std::max(highest, g);
            lowest = std::min(lowest, g);
        }
        const double high = highest - window;
        const double low = lowest + window;
        double maximum = out.maxima[size_t(j)];
        double minimum = out.minima[size_t(j)];
        const SolTerms* last = nullptr; // a sol equal to the last one has its value
        double v = 0;
        for (int s = 1; s <= SolsPerYear; ++s) {
            const double g = guesses[size_t(s)];
            if (g < high && g > low)
                continue;
            const SolTerms& terms = sols[size_t(s)];
            if (!last || terms.declination != last->declination
                || terms.energyFactor != last->energyFactor) {
                v = quantity(l, terms);
                last = &terms;
            }
            maximum = std::max(maximum, v);
            minimum = std::min(minimum, v);
        }
        out.maxima[size_t(j)] = maximum;
        out.minima[size_t(j)] = minimum;
    }
}

// The noon energy 100 sin(A DtR) rises with the noon angle A from 0 to 90
// degrees; 1e-4 degrees below the top that rise is still 1e-12, ten thousand
// times the sine's rounding.
constexpr double NoonAngleWindow = 1e-4;

// The daily energy guessed with boundedArcCosine for h0 and sqrt(1 - x²)
// for its sine lies within 1.1e-6 kWh/m² of the value (S / 1000 is at most
// 22; h0 is off by at most 3e-8 and the two sines by 1.6e-8, where 1 - x²
// loses its last bit).
constexpr double DailyEnergyWindow = 1e-5;

// Hours guessed with boundedArcCosine, turned into hours by one product,
// lie within 2 × 3e-8 / (15 DtR), about 2.3e-7 hours, of the value.
constexpr double DaylightWindow = 1e-5;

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
        takeScreenedExtremes(
            sols, dtr, out,
            [hoursPerRadian = 2 / (15 * dtr)](const LatitudeTerms& l, const SolTerms& s) {
                return daylightHoursBy(l, s, [=](double x) { return boundedArcCosine(x) * hoursPerRadian; });
            },
            [dtr](const LatitudeTerms& l, const SolTerms& s) { return daylightHours(l, s, dtr); },
            DaylightWindow);
        break;
    case YearlyQuantity::NoonSunAngle:
        takeExtremes(sols, dtr, out, [](const LatitudeTerms& l, const SolTerms& s) {
            return NoonSunAngle(l.latitude, s.declination);
        });
        break;
    case YearlyQuantity::NoonEnergyPercent:
        takeScreenedExtremes(
            sols, dtr, out,
            [](const LatitudeTerms& l, const SolTerms& s) { return NoonSunAngle(l.latitude, s.declination); },
            [dtr](const LatitudeTerms& l, const SolTerms& s) {
                return NoonEnergyPercent(l.latitude, s.declination, dtr);
            },
            NoonAngleWindow);
        break;
    case YearlyQuantity::DailySolarEnergy:
        takeScreenedExtremes(
            sols, dtr, out,
            [pi](const LatitudeTerms& l, const SolTerms& s) {
                return dailySolarEnergyBy(l, s, pi, [](double x) { return boundedArcCosine(x); },
                                          [](double, double x) { return std::sqrt(1 - x * x); });
            },
            [pi](const LatitudeTerms& l, const SolTerms& s) { return dailySolarEnergy(l, s, pi); },
            DailyEnergyWindow);
        break;
    }
    return out;
}

} // namespace orbilux
