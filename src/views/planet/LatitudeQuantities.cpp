/*
 * Computes the quantities the planet view shades latitude by latitude (hours of daylight, noon sun
 * angle, fraction of peak energy and daily energy), each with a grey of 0..255. fillLatitudeTables
 * loops over the 361 steps and, for the chosen mode only, stores the value and its shade. The
 * tables of the other modes are left as they were. The poles and the star-over-a-pole cases are
 * settled before the general sunset formula is used.
 */
#include "views/planet/LatitudeQuantities.h"

#include "model/SimulationState.h"
#include "views/planet/PlanetViewDiagram.h"
#include "views/shared/YearlyQuantities.h"

#include <cmath>

namespace orbilux {
namespace {

constexpr int SouthPoleStep = 0;
constexpr int EquatorStep = 180;
constexpr int NorthPoleStep = 360;

// -tan φ tan δ: the cosine of the sunset hour angle where it is in -1..1.
double sunsetCosine(double latitude, double declination, double dtr)
{
    return -std::tan(latitude * dtr) * std::tan(declination * dtr);
}

} // namespace

double stepLatitude(int step)
{
    // Example: step 270 gives 45°, step 0 gives -90°.
    return double(step) / 2 - 90;
}

double daylightHours(int step, double declination, double dtr)
{
    if (step == NorthPoleStep)
        return declination <= 0 ? 0 : 24;
    if (step == SouthPoleStep)
        return declination >= 0 ? 0 : 24;
    const double latitude = stepLatitude(step);
    if (starOverNorthPole(latitude, declination))
        return step < EquatorStep + 1 ? 0 : 24;
    if (starOverSouthPole(latitude, declination))
        return step > EquatorStep - 1 ? 0 : 24;
    const double x = sunsetCosine(latitude, declination, dtr);
    // Beyond -1 the star never sets; beyond 1 it never rises.
    if (x < -1)
        return 24;
    if (x > 1)
        return 0;
    // acos gives half the day's hour angle; dividing by DtR gives degrees, and 15° is one hour.
    // Example: at the equator x = 0, acos gives 90°, which makes 6 hours and 12 in all.
    return 2 * (std::acos(x) / dtr / 15);
}

int daylightShade(double hours)
{
    // Example: 12 hours gives 127.
    return int(std::trunc(hours * 255 / 24));
}

double noonSunAngle(int step, double declination)
{
    const double latitude = stepLatitude(step);
    // Example: step 270 (45°) with δ = 23.44 gives 68.44, and step 90 (-45°) gives 21.56. φ = 10
    // with δ = 20 gives 100, which folds to 80.
    double angle = step < EquatorStep ? 90 + latitude - declination : 90 - latitude + declination;
    if (angle > 90)
        angle = 180 - angle;
    return angle;
}

int noonSunAngleShade(double angle)
{
    // Negative angles give 0, and 90° gives 255.
    return angle > 0 ? int(std::trunc(angle * 255 / 90)) : 0;
}

double peakEnergyFraction(double angle, double dtr)
{
    const double fraction = std::sin(angle * dtr);
    return fraction > 0 ? fraction : 0;
}

int peakEnergyShade(double fraction)
{
    return fraction > 0 ? int(std::trunc(255 * fraction)) : 0;
}

double dailyEnergyFactor(double a, double xPlanet, double yPlanet, double c, double pi)
{
    // Shifts x by c so that the distance is measured from the star at (c, 0).
    return DailyEnergyFactor(xPlanet - c, yPlanet, pi, a);
}

double dailySolarEnergy(int step, double declination, double factor, double pi, double dtr)
{
    const double latitude = stepLatitude(step);
    const double s = factor;
    double energy = 0;
    if (step == SouthPoleStep) {
        energy = declination < 0 ? -s * pi * std::sin(declination * dtr) : 0;
    } else if (step == NorthPoleStep) {
        energy = declination > 0 ? s * pi * std::sin(declination * dtr) : 0;
    } else if (starOverSouthPole(latitude, declination)) {
        energy = step < EquatorStep
            ? s * pi * std::sin(latitude * dtr) * std::sin(declination * dtr) : 0;
    } else if (starOverNorthPole(latitude, declination)) {
        energy = step > EquatorStep
            ? s * pi * std::sin(latitude * dtr) * std::sin(declination * dtr) : 0;
    } else {
        double x = sunsetCosine(latitude, declination, dtr);
        // Clamping keeps acos defined: x = -1 gives h0 = pi, where sin h0 = 0 and the sum reduces
        // to S pi sin φ sin δ.
        if (x < -1)
            x = -1;
        if (x > 1)
            x = 1;
        const double h0 = std::acos(x);
        energy = s * (std::cos(latitude * dtr) * std::cos(declination * dtr) * std::sin(h0)
                      + std::sin(latitude * dtr) * std::sin(declination * dtr) * h0);
    }
    // Any negative result, such as on the unlit side, is reported as 0.
    return energy < 0 ? 0 : energy;
}

int dailyEnergyShade(double energy)
{
    // 13600 Wh/m² maps to 255, and larger energies stay at 255. Example: 6800 gives 127.
    const int shade = int(std::trunc(energy * 255 / 13600));
    return shade > 255 ? 255 : shade;
}

void fillLatitudeTables(LatitudeTables& t, int mode, double declination, double factor,
                        double pi, double dtr)
{
    for (int i = 0; i < LatitudeStepCount; ++i) {
        switch (mode) {
        case HoursDaylight:
            t.DaylightHoursTable[i] = daylightHours(i, declination, dtr);
            t.LatitudeShadeTable[i] = daylightShade(t.DaylightHoursTable[i]);
            break;
        case LocalNoonSunAngle:
            t.NoonSunAngleTable[i] = noonSunAngle(i, declination);
            t.LatitudeShadeTable[i] = noonSunAngleShade(t.NoonSunAngleTable[i]);
            break;
        case PeakSolarEnergy:
            t.NoonSunAngleTable[i] = peakEnergyFraction(noonSunAngle(i, declination), dtr);
            t.LatitudeShadeTable[i] = peakEnergyShade(t.NoonSunAngleTable[i]);
            break;
        case TotalDailySolarEnergy:
            t.DailyEnergyTable[i] = dailySolarEnergy(i, declination, factor, pi, dtr);
            t.LatitudeShadeTable[i] = dailyEnergyShade(t.DailyEnergyTable[i]);
            break;
        default:
            // Returns on the first step, so all four tables keep their previous contents.
            return; // the illuminated modes shade nothing
        }
    }
}

} // namespace orbilux
