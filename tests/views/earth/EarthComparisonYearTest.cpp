// The two years the diagram computes, and what every drawing writes back.
#include "views/earth/EarthComparisonTestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <ostream>

namespace orbilux {
namespace {

// A year worked out apart from the program's own arithmetic: the angle from
// the star by atan2, full-precision pi, hypot for the distance. The rounded
// Pi and DtR move a declination by well under 1e-6 degrees and a distance by
// under 1e-9.
struct WorkedYear {
    std::array<double, 366> declinations{};
    std::array<double, 366> distances{};
};

WorkedYear workedYear(double obliquity, double eccentricity, int precession)
{
    const double pi = std::numbers::pi;
    const double minor = std::sqrt(1 - eccentricity * eccentricity);
    WorkedYear year;
    for (size_t s = 1; s <= 365; ++s) {
        const double m = (double(s) - 4) / 365 * 2 * pi;
        const double x = std::cos(m) - eccentricity;
        const double y = minor * std::sin(m);
        year.declinations[s] = obliquity * std::sin(precession * pi / 180 - std::atan2(y, x));
        year.distances[s] = std::hypot(x, y);
    }
    return year;
}

size_t solOfMax(const std::array<double, 366>& year)
{
    return size_t(std::max_element(year.begin() + 1, year.end()) - year.begin());
}

size_t solOfMin(const std::array<double, 366>& year)
{
    return size_t(std::min_element(year.begin() + 1, year.end()) - year.begin());
}

// The sol nearer 0 of the two around the declination's change of sign,
// upward (spring) or downward (fall).
size_t equinox(const std::array<double, 366>& dec, bool upward)
{
    for (size_t s = 1; s < 365; ++s)
        if (upward ? dec[s] < 0 && dec[s + 1] > 0 : dec[s] > 0 && dec[s + 1] < 0)
            return std::fabs(dec[s]) <= std::fabs(dec[s + 1]) ? s : s + 1;
    return 0;
}

// The planet's year follows the tab's obliquity, eccentricity and precession
// wherever they stand.
TEST_F(EarthComparisonTest, PlanetsYearFollowsTheTabsOrbit)
{
    for (double obliquity : {0.0, 0.5, 23.5, 45.0, 89.5, 90.0})
        for (double eccentricity : {0.0, 0.017, 0.1, 0.3})
            for (int precession : {0, 90, 177, 256, 357, 360}) {
                setTabObliquity(state, EarthComparisonTab, obliquity);
                setTabEccentricity(state, EarthComparisonTab, eccentricity);
                setTabPrecession(state, EarthComparisonTab, precession);
                const EarthComparisonYears years = earthComparisonYears(state, EarthComparisonTab);
                const WorkedYear worked = workedYear(obliquity, eccentricity, precession);
                for (size_t s = 1; s <= 365; ++s) {
                    ASSERT_NEAR(years.planetDeclinations[s], worked.declinations[s], 1e-6)
                        << obliquity << " " << eccentricity << " " << precession << " sol " << s;
                    ASSERT_NEAR(years.planetDistances[s], worked.distances[s], 1e-9)
                        << obliquity << " " << eccentricity << " " << precession << " sol " << s;
                }
            }
}

// Earth's year from its reference orbit (obliquity 23.5, eccentricity 0.0167,
// precession 256), whatever the tab is set to: its solstices, equinoxes,
// perihelion and aphelion, each where the worked-out year puts them.
TEST_F(EarthComparisonTest, EarthsYearHasItsSeasonsAndDistancesWhateverTheTabSays)
{
    const WorkedYear worked = workedYear(23.5, 0.0167, 256);
    struct Fact {
        const char* why;
        size_t program;
        size_t worked;
        size_t sol;
    };
    const EarthComparisonYears start = earthComparisonYears(state, EarthComparisonTab);
    const auto& dec = start.earthDeclinations;
    const auto& dist = start.earthDistances;
    const Fact facts[] = {
        {"northern summer solstice", solOfMax(dec), solOfMax(worked.declinations), 172},
        {"northern winter solstice", solOfMin(dec), solOfMin(worked.declinations), 355},
        {"northern spring equinox", equinox(dec, true), equinox(worked.declinations, true), 80},
        {"northern fall equinox", equinox(dec, false), equinox(worked.declinations, false), 264},
        {"perihelion", solOfMin(dist), solOfMin(worked.distances), 4},
        {"aphelion", solOfMax(dist), solOfMax(worked.distances), 186},
    };
    for (const Fact& f : facts) {
        EXPECT_EQ(f.worked, f.sol) << f.why;
        EXPECT_EQ(f.program, f.sol) << f.why;
    }
    EXPECT_NEAR(dec[172], worked.declinations[172], 1e-6);
    EXPECT_NEAR(dec[172], 23.49998, 1e-5);
    EXPECT_NEAR(dec[355], worked.declinations[355], 1e-6);
    EXPECT_NEAR(dec[355], -23.49999, 1e-5);
    EXPECT_NEAR(dec[4], 23.5 * std::sin(256 * std::numbers::pi / 180), 1e-6);
    EXPECT_NEAR(dist[4], 1 - 0.0167, 1e-15);
    EXPECT_NEAR(dist[186], worked.distances[186], 1e-9);
    EXPECT_NEAR(dist[186], 1.016699, 1e-6);
    for (size_t s = 1; s <= 365; ++s) {
        ASSERT_NEAR(dec[s], worked.declinations[s], 1e-6) << "sol " << s;
        ASSERT_NEAR(dist[s], worked.distances[s], 1e-9) << "sol " << s;
    }

    setTabObliquity(state, EarthComparisonTab, 90);
    setTabEccentricity(state, EarthComparisonTab, 0.3);
    setTabPrecession(state, EarthComparisonTab, 0);
    const EarthComparisonYears moved = earthComparisonYears(state, EarthComparisonTab);
    EXPECT_EQ(moved.earthDeclinations, start.earthDeclinations);
    EXPECT_EQ(moved.earthDistances, start.earthDistances);
}

// At the tab's start values the planet is Earth with eccentricity 0.017
// instead of 0.0167: where along the year that shows.
struct EarthValuesCase {
    const char* why;
    int sol;
    double declinationApart; // at most, in degrees (0: the same bits)
    double distanceApartAtLeast;
    double distanceApartAtMost;
};

void PrintTo(const EarthValuesCase& c, std::ostream* os)
{
    *os << c.why;
}

class EarthValues : public EarthComparisonTest, public testing::WithParamInterface<EarthValuesCase> {};

TEST_P(EarthValues, PlanetDiffersFromEarthOnlyByItsEccentricity)
{
    const EarthValuesCase& c = GetParam();
    const EarthComparisonYears y = earthComparisonYears(state, EarthComparisonTab);
    const size_t s = size_t(c.sol);
    const double declinationApart = std::fabs(y.planetDeclinations[s] - y.earthDeclinations[s]);
    const double distanceApart = std::fabs(y.planetDistances[s] - y.earthDistances[s]);
    if (c.declinationApart == 0)
        EXPECT_EQ(y.planetDeclinations[s], y.earthDeclinations[s]);
    else
        EXPECT_LE(declinationApart, c.declinationApart);
    EXPECT_GE(distanceApart, c.distanceApartAtLeast);
    EXPECT_LE(distanceApart, c.distanceApartAtMost);
}

INSTANTIATE_TEST_SUITE_P(
    Sols, EarthValues,
    testing::Values(
        EarthValuesCase{"perihelion: one angle from the star, distances 1 - e apart", 4, 0,
                        0.0003 - 1e-12, 0.0003 + 1e-12},
        EarthValuesCase{"aphelion: distances apart by the eccentricities", 186, 1e-4, 0.000299,
                        0.0003},
        EarthValuesCase{"northern summer solstice: declinations all but equal", 172, 1e-5, 0.00028,
                        0.0003},
        EarthValuesCase{"a quarter year on: the angles part most, distances almost meet", 95,
                        0.01, 0, 2e-5},
        EarthValuesCase{"three quarters on: the same from the other side", 280, 0.01, 0, 2e-5}));

// With the tab at Earth's values every graph's planet curve lies within a
// pixel of Earth's, which is drawn over it.
TEST_F(EarthComparisonTest, AtEarthsValuesBothCurvesCoincideInEveryGraph)
{
    for (int mode = 0; mode <= 8; ++mode) {
        options.mode = mode;
        const RecordingContext g = draw(700, 685);
        const std::vector<DrawCall> planet = curveOf(g, PlanetRed);
        const std::vector<DrawCall> earth = curveOf(g, EarthBlue);
        ASSERT_EQ(planet.size(), earth.size()) << "mode " << mode;
        ASSERT_EQ(planet.size(), mode >= 4 && mode <= 7 ? 180u : 364u) << "mode " << mode;
        EXPECT_GT(indexOf(g, DrawCall::Line, EarthBlue), indexOf(g, DrawCall::Line, PlanetRed));
        for (size_t i = 0; i < planet.size(); ++i)
            for (size_t k = 0; k < 4; ++k)
                ASSERT_NEAR(planet[i].coords[k], earth[i].coords[k], 1.0)
                    << "mode " << mode << " segment " << i;
    }
}

struct LatitudeCase {
    int units;
    double latitude;
    const char* text;
};

// Every drawing, whatever its graph, writes the tab's latitude from the row
// and both years' distances for sols 1..365; entry 0 stays as it was.
TEST_F(EarthComparisonTest, EveryDrawingWritesLatitudeAndDistances)
{
    const EarthComparisonYears years = earthComparisonYears(state, EarthComparisonTab);
    const LatitudeCase latitudes[] = {{0, -90, "90.0\u00baS"},
                                      {180, 0, "0\u00ba"},
                                      {270, 45, "45.0\u00baN"},
                                      {360, 90, "90.0\u00baN"}};
    for (int mode = -1; mode <= 9; ++mode)
        for (const LatitudeCase& l : latitudes) {
            state.rDistance.fill(-1);
            state.eDistance.fill(-1);
            state.Latitude[EarthComparisonTab] = 12;
            options.mode = mode;
            options.latitudeUnits = l.units;
            const RecordingContext g = draw(700, 685);
            EXPECT_EQ(state.Latitude[EarthComparisonTab], l.latitude) << "mode " << mode;
            EXPECT_EQ(state.LatitudeOut[EarthComparisonTab], l.text) << "mode " << mode;
            EXPECT_EQ(state.rDistance[0], -1);
            EXPECT_EQ(state.eDistance[0], -1);
            for (size_t s = 1; s <= 365; ++s) {
                ASSERT_EQ(state.rDistance[s], years.planetDistances[s]) << "mode " << mode << " sol " << s;
                ASSERT_EQ(state.eDistance[s], years.earthDistances[s]) << "mode " << mode << " sol " << s;
            }
            const bool legendHasLatitude = mode < 4 || mode == 8;
            EXPECT_EQ(g.findText(std::string("Lat = ") + l.text).has_value(), legendHasLatitude)
                << "mode " << mode;
        }
}

} // namespace
} // namespace orbilux
