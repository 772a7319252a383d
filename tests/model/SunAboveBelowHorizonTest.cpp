#include "model/SimulationState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace orbilux {
namespace {

constexpr double Sol1OfEarth = 1000; // marker: take the declination of sol 1 of Earth's orbit

struct HorizonCase {
    const char* why;
    double latitude;
    double declination;
    std::set<int> above;
};

std::set<int> range(int from, int to, std::set<int> extra = {})
{
    for (int k = from; k <= to; ++k)
        extra.insert(k);
    return extra;
}

std::set<int> allBut(int missing)
{
    std::set<int> all = range(0, 23);
    all.erase(missing);
    return all;
}

class SunAboveBelowHorizon : public testing::TestWithParam<std::tuple<HorizonCase, int>> {};

TEST_P(SunAboveBelowHorizon, FlagsTheHoursAboveTheHorizon)
{
    const auto& [c, width] = GetParam();
    const int tab = DailyTrendsTab;
    SimulationState s;
    s.setStartingParameters();
    s.setAngleConstants();
    s.UpdateVariableOutput(tab, LatitudeVariable, int(std::lround((c.latitude + 90) * 2)));
    if (c.declination == Sol1OfEarth) {
        s.CalculateOrbitalParameters(tab, 1000);
        const double m = orbitAngle(1, s.Pi);
        s.CalculateDeclination(tab, 1000 * std::cos(m), s.MinorEllipticalAxis[tab] * std::sin(m));
    } else {
        s.Declination = c.declination;
    }

    for (int pass = 0; pass < 2; ++pass) { // nothing carries over between calls
        s.SunAboveBelowHorizon(tab, width);
        std::set<int> above;
        for (int k = 0; k < 24; ++k)
            if (s.SunSolNight[size_t(k)] == 1)
                above.insert(k);
            else
                EXPECT_EQ(s.SunSolNight[size_t(k)], 0);
        EXPECT_EQ(above, c.above) << c.why << " at width " << width;
        EXPECT_EQ(s.SunSolNight[24], 0);
    }
}

const HorizonCase horizonCases[] = {
    {"45N, Earth on sol 1", 45, Sol1OfEarth, range(2, 10)},
    {"45N, northern summer", 45, 23.5, range(0, 13, {23})},
    {"45N, northern winter", 45, -23.5, range(2, 10)},
    {"45S, Earth on sol 1 (southern hours)", -45, Sol1OfEarth, range(11, 23, {0, 1})},
    {"67N, midnight sun", 67, 23.5, range(0, 23)},
    {"66N, midnight just below", 66, 23.5, allBut(18)},
    {"66S, southern midnight just below", -66, -23.5, allBut(6)},
    {"north pole, star north", 90, 10, range(0, 23)},
    {"north pole, star south", 90, -10, {}},
    {"south pole, star south", -90, -10, range(0, 23)},
    {"south pole, star north", -90, 10, {}},
    {"45N, equinox: both 6 o'clocks above", 45, 0, range(0, 12)},
    {"45S, equinox: both 6 o'clocks below", -45, 0, range(13, 23)},
    {"equator, equinox: 6 a.m. only", 0, 0, range(0, 11)},
};

INSTANTIATE_TEST_SUITE_P(Cases, SunAboveBelowHorizon,
                         testing::Combine(testing::ValuesIn(horizonCases),
                                          testing::Values(700, 701, 1000)));

TEST(SunAboveBelowHorizonTest, TabsOutsideTheArraysChangeNothing)
{
    SimulationState s;
    s.setStartingParameters();
    s.setAngleConstants();
    s.Declination = 23.5;
    s.SunAboveBelowHorizon(DailyTrendsTab, 700);
    const auto flags = s.SunSolNight;
    s.Declination = -23.5;
    for (int tab : {-1, 6, 1000})
        s.SunAboveBelowHorizon(tab, 700);
    EXPECT_EQ(s.SunSolNight, flags);
}

} // namespace
} // namespace orbilux
