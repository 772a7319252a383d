/*
 * Holds the orbit model. Free functions give a sol's orbit angle, its position from the star and a
 * whole year of declinations and distances. SimulationState turns scroll positions into per-tab
 * parameters, derives the ellipse, the current declination, the year's solstices, equinoxes and
 * seasons, and which hours have the star above the horizon. CalculateOrbitalParameters sets the
 * cFocus that CalculateDeclination reads. CalculateDeclination sets the Declination that
 * SunAboveBelowHorizon reads. Pi and DtR stay 0 until setAngleConstants runs.
 */
#include "model/SimulationState.h"

#include "model/NumberFormat.h"

#include <cmath>

namespace orbilux {

namespace {

// Whole sols from one season's start to the next, across the turn of the year.
int seasonLength(int from, int to)
{
    // Wraps across the year's end: from 300 to 20 gives 365 - 300 + 20 = 85.
    return from < to ? to - from : SolsPerYear - from + to;
}
} // namespace

std::string latitudeText(double latitude)
{
    // Anything neither above nor below zero, including a NaN, prints "0º".
    if (latitude > 0)
        return formatNumber(latitude, "#.0") + DegreeSign + "N";
    if (latitude < 0)
        return formatNumber(std::fabs(latitude), "#.0") + DegreeSign + "S";
    return std::string("0") + DegreeSign;
}

double orbitAngle(int sol, double pi)
{
    // Sol 4 gives angle 0; half a year later the angle is near pi.
    return (double(sol) - PerihelionSol) / SolsPerYear * 2 * pi;
}

double angleFromFocus(double dx, double y, double pi)
{
    // Each quadrant is built from atan of the absolute ratio. For example, dx = -1, y = 0 gives
    // pi. A NaN fails every comparison and ends at Undefined.
    if (dx > 0)
        return y >= 0 ? std::atan(y / dx) : 2 * pi - std::atan(std::fabs(y) / dx);
    if (dx < 0)
        return y >= 0 ? pi - std::atan(y / std::fabs(dx)) : std::atan(y / dx) + pi;
    if (dx == 0) {
        if (y > 0)
            return pi / 2;
        if (y < 0)
            return 3 * pi / 2;
    }
    return Undefined;
}

OrbitAxes unitOrbit(double eccentricity)
{
    OrbitAxes orbit;
    orbit.a = 1.0;
    orbit.c = eccentricity * orbit.a;
    // b = a × sqrt(1 − e²); for e = 0.017, b ≈ 0.99986.
    orbit.b = std::sqrt((1 - eccentricity * eccentricity) * (orbit.a * orbit.a));
    return orbit;
}

OrbitPosition orbitPosition(const OrbitAxes& orbit, int sol, double pi)
{
    const double m = orbitAngle(sol, pi);
    const double x = std::cos(m) * orbit.a;
    return {x - orbit.c, std::sin(m) * orbit.b};
}

void yearOfOrbit(const OrbitAxes& orbit, double obliquity, double precession, double pi,
                 double dtr, std::span<double> declinations, std::span<double> distances)
{
    // Tables shorter than 366 entries are left untouched; entry 0 is never written here.
    if (declinations.size() <= size_t(SolsPerYear) || distances.size() <= size_t(SolsPerYear))
        return;
    for (int s = 1; s <= SolsPerYear; ++s) {
        const OrbitPosition p = orbitPosition(orbit, s, pi);
        const double theta = angleFromFocus(p.dx, p.y, pi);
        // The sine keeps each declination within ±obliquity.
        declinations[size_t(s)] = std::sin(precession * dtr - theta) * obliquity;
        distances[size_t(s)] = std::sqrt(p.dx * p.dx + p.y * p.y);
    }
}

void SimulationState::UpdateVariableOutput(int tab, int code, int units)
{
    if (!isValidTab(tab))
        return;
    const double u = units;
    switch (code) {
    case LatitudeVariable:
        // Scroll units map linearly: latitude u = 270 gives 45, obliquity u = 47 gives 23.5,
        // eccentricity u = 17 gives 0.017, and precession is taken as is. Any other code changes
        // nothing.
        Latitude[tab] = u / 2 - 90;
        LatitudeOut[tab] = latitudeText(Latitude[tab]);
        break;
    case ObliquityVariable:
        Obliquity[tab] = u / 2;
        ObliquityOut[tab] = formatNumber(Obliquity[tab], "-##.0") + DegreeSign;
        break;
    case EccentricityVariable:
        Eccentricity[tab] = u / 1000;
        EccentricityOut[tab] = formatNumber(Eccentricity[tab], "0.##0");
        break;
    case PrecessionVariable:
        Precession[tab] = u;
        PrecessionOut[tab] = formatNumber(Precession[tab], "###") + DegreeSign;
        break;
    default:
        break;
    }
}

void SimulationState::CalculateOrbitalParameters(int tab, double a)
{
    if (!isValidTab(tab))
        return;
    MajorEllipticalAxis[tab] = a;
    // Reads the tab's current Eccentricity, so a later eccentricity change needs this call again;
    // a = 200 with e = 0.017 gives c = 3.4.
    cFocus[tab] = MajorEllipticalAxis[tab] * Eccentricity[tab];
    const double e = Eccentricity[tab];
    const double major = MajorEllipticalAxis[tab];
    MinorEllipticalAxis[tab] = std::sqrt((1 - e * e) * (major * major));
}

void SimulationState::CalculateDeclination(int tab, double x, double y)
{
    if (!isValidTab(tab))
        return;
    // x is measured from the ellipse centre; subtracting cFocus makes it relative to the star.
    const double dx = x - cFocus[tab];
    ThetaFocus[tab] = Undefined;
    ThetaFocus[tab] = angleFromFocus(dx, y, Pi);
    Declination = std::sin(Precession[tab] * DtR - ThetaFocus[tab]) * Obliquity[tab];
}

void SimulationState::CalculateYearOfDeclinations(int tab)
{
    if (!isValidTab(tab))
        return;
    yearOfOrbit(unitOrbit(Eccentricity[tab]), Obliquity[tab], Precession[tab], Pi, DtR, yDec,
                rDistance);

    SolWinterSolstice = -999;
    solSummerSolistice = -999;
    solSpringEquinox = -999;
    solFallEquinox = -999;

    // The wrap copies let yDec[j - 1] at j = 1 and yDec[k + 1] at k = 365 read across the year's
    // turn.
    yDec[0] = yDec[365];
    yDec[366] = yDec[1];

    // Strict comparisons: of equal extremes the first sol wins; a later exact
    // zero overwrites an earlier one.
    double maximum = -1;
    double minimum = 91;
    for (int j = 1; j <= SolsPerYear; ++j) {
        if (yDec[j] > maximum) {
            solSummerSolistice = j;
            maximum = yDec[j];
        }
        if (yDec[j] < minimum) {
            SolWinterSolstice = j;
            minimum = yDec[j];
        }
        if (yDec[j] == 0) {
            if (yDec[j - 1] < 0)
                solSpringEquinox = j;
            else
                solFallEquinox = j;
        }
    }

    // Of the two sols around a sign change, the one nearer to zero (the
    // earlier on a tie); entry 366 is sol 1 of the next year.
    if (solSpringEquinox == -999) {
        for (int k = 1; k <= SolsPerYear; ++k) {
            if (yDec[k] < 0 && yDec[k + 1] > 0)
                solSpringEquinox = yDec[k + 1] >= std::fabs(yDec[k]) ? k : k + 1;
        }
    }
    // Entry 366 stands for sol 1 of the next year.
    if (solSpringEquinox == 366)
        solSpringEquinox = 1;

    if (solFallEquinox == -999) {
        for (int k = 1; k <= SolsPerYear; ++k) {
            if (yDec[k] > 0 && yDec[k + 1] < 0)
                solFallEquinox = std::fabs(yDec[k + 1]) >= yDec[k] ? k : k + 1;
        }
    }
    if (solFallEquinox == 366)
        solFallEquinox = 1;

    // At obliquity 0 there is no spring equinox (-999) and these lengths mean
    // nothing; readers print them only for an obliquity above 0.
    solsFall = seasonLength(solFallEquinox, SolWinterSolstice);
    solsWinter = seasonLength(SolWinterSolstice, solSpringEquinox);
    solsSpring = seasonLength(solSpringEquinox, solSummerSolistice);
    solsSummer = seasonLength(solSummerSolistice, solFallEquinox);
}

void SimulationState::SunAboveBelowHorizon(int tab, int canvasWidth)
{
    if (!isValidTab(tab))
        return;
    const int margin = 20;
    const double radius = double(canvasWidth - 2 * margin) / 2;
    // The horizon is the y of the circle's centre, in screen coordinates growing downward. A sun y
    // below that value is therefore above the horizon.
    const double horizon = std::trunc(margin + radius);
    const double lat = Latitude[tab];
    const double dec = Declination;

    const double noon = horizon - std::cos((lat - dec) * DtR) * radius;
    const double midnight = horizon - std::cos(((lat + 180) + dec) * DtR) * radius;
    const double middle = (noon + midnight) / 2;
    const double half = std::fabs(noon - midnight) / 2;

    // Twenty-four 15º steps, w = 0..345. Index k = w/15 + 12 for the first twelve steps and w/15 −
    // 12 after, so w = 0 lands at 12, w = 180 at 0, and entry 24 is never written.
    for (int w = 0; w <= 350; w += 15) {
        const double s = std::sin(w * DtR);
        // South of the equator the sine runs the opposite way around the middle.
        const double y = std::trunc(lat >= 0 ? s * half + middle : middle - s * half);
        const int k = w / 15 < 12 ? w / 15 + 12 : w / 15 - 12;
        SunSolNight[size_t(k)] = y < horizon ? 1 : 0;
    }
}

void SimulationState::setStartingParameters()
{
    // Only tabs 1..5 are set; tab 0 keeps its zeros and empty texts.
    for (int i = PlanetOrbitTab; i <= EarthComparisonTab; ++i) {
        Latitude[i] = 45;
        LatitudeOut[i] = std::string("45.0") + DegreeSign + "N";
        Obliquity[i] = 23.5;
        ObliquityOut[i] = std::string("23.5") + DegreeSign;
        Eccentricity[i] = 0.017;
        EccentricityOut[i] = "0.017";
        Precession[i] = 256;
        PrecessionOut[i] = std::string("256") + DegreeSign;
    }
}

void SimulationState::setAngleConstants()
{
    Pi = RoundedPi;
    DtR = RoundedDtR;
}

} // namespace orbilux
