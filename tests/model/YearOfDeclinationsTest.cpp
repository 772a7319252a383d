#include "model/SimulationState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace orbilux {
namespace {

// A state whose tab 4 has the given scroll positions, with its year computed.
SimulationState yearOf(int obliquityUnits, int eccentricityUnits, int precessionUnits)
{
    SimulationState s;
    s.setStartingParameters();
    s.setAngleConstants();
    s.UpdateVariableOutput(YearlyTrendsTab, ObliquityVariable, obliquityUnits);
    s.UpdateVariableOutput(YearlyTrendsTab, EccentricityVariable, eccentricityUnits);
    s.UpdateVariableOutput(YearlyTrendsTab, PrecessionVariable, precessionUnits);
    s.CalculateYearOfDeclinations(YearlyTrendsTab);
    return s;
}

struct Year {
    const char* why;
    int obliquity, eccentricity, precession; // scroll units
    int winter, summer, spring, fall;       // solstice and equinox sols
    int solsFall, solsWinter, solsSpring, solsSummer;
};

class YearOfDeclinations : public testing::TestWithParam<Year> {};

TEST_P(YearOfDeclinations, SeasonsComeOutExactly)
{
    const Year& y = GetParam();
    const SimulationState s = yearOf(y.obliquity, y.eccentricity, y.precession);
    EXPECT_EQ(s.SolWinterSolstice, y.winter);
    EXPECT_EQ(s.solSummerSolistice, y.summer);
    EXPECT_EQ(s.solSpringEquinox, y.spring);
    EXPECT_EQ(s.solFallEquinox, y.fall);
    EXPECT_EQ(s.solsFall, y.solsFall);
    EXPECT_EQ(s.solsWinter, y.solsWinter);
    EXPECT_EQ(s.solsSpring, y.solsSpring);
    EXPECT_EQ(s.solsSummer, y.solsSummer);
}

const Year years[] = {
    {"Earth", 47, 17, 256, 355, 172, 80, 265, 90, 90, 92, 93},
    {"circular orbit", 47, 0, 256, 355, 172, 81, 264, 91, 91, 91, 92},
    {"most eccentric", 47, 300, 256, 359, 167, 64, 281, 78, 70, 103, 114},
    {"precession 0: exact zero on sol 4", 47, 17, 0, 94, 279, 186, 4, 90, 92, 93, 90},
    {"precession 90", 47, 17, 90, 186, 4, 279, 94, 92, 93, 90, 90},
    {"precession 360 differs from 0", 47, 17, 360, 94, 279, 187, 4, 90, 93, 92, 90},
    {"circular, precession 177: spring equinox across the turn of the year", 47, 0, 177, 275, 92, 1,
     183, 92, 91, 91, 91},
    {"circular, precession 357: fall equinox across the turn of the year", 47, 0, 357, 92, 275, 183,
     1, 91, 91, 92, 91},
    {"obliquity 0: no spring equinox, lengths by the rule", 0, 17, 256, 1, 1, -999, 365, 1, -635,
     1000, 364},
};

INSTANTIATE_TEST_SUITE_P(Cases, YearOfDeclinations, testing::ValuesIn(years));

TEST(YearOfDeclinationsTest, EarthDistances)
{
    const SimulationState s = yearOf(47, 17, 256);
    EXPECT_EQ(s.rDistance[4], 1 - 0.017);
    for (int sol = 1; sol <= 365; ++sol)
        EXPECT_GE(s.rDistance[sol], s.rDistance[4]) << "sol " << sol;
    EXPECT_EQ(s.yDec[0], s.yDec[365]);
    EXPECT_EQ(s.yDec[366], s.yDec[1]);
}

TEST(YearOfDeclinationsTest, CircularOrbitKeepsDistanceOne)
{
    const SimulationState s = yearOf(47, 0, 256);
    for (int sol = 1; sol <= 365; ++sol)
        EXPECT_NEAR(s.rDistance[sol], 1, 1e-15) << "sol " << sol;
}

TEST(YearOfDeclinationsTest, MostEccentricDistances)
{
    const SimulationState s = yearOf(47, 300, 256);
    EXPECT_NEAR(s.rDistance[4], 0.7, 1e-15);
    EXPECT_LT(s.rDistance[186], 1.3);
    EXPECT_LT(s.rDistance[187], 1.3);
    EXPECT_GT(s.rDistance[186], 1.2999);
    for (int sol = 1; sol <= 365; ++sol) {
        if (sol == 186 || sol == 187)
            continue;
        EXPECT_LT(s.rDistance[sol], s.rDistance[187]) << "sol " << sol;
    }
}

TEST(YearOfDeclinationsTest, PrecessionZeroAndFullTurnAtSol4)
{
    const SimulationState zero = yearOf(47, 17, 0);
    EXPECT_EQ(zero.yDec[4], 0);
    EXPECT_GT(zero.yDec[3], 0);
    const SimulationState fullTurn = yearOf(47, 17, 360);
    EXPECT_GT(fullTurn.yDec[4], 0);
}

TEST(YearOfDeclinationsTest, EquinoxAcrossTheTurnOfTheYearIsSol1)
{
    const SimulationState spring = yearOf(47, 0, 177);
    EXPECT_LT(spring.yDec[365], 0);
    EXPECT_GT(spring.yDec[1], 0);
    EXPECT_EQ(spring.solSpringEquinox, 1);

    const SimulationState fall = yearOf(47, 0, 357);
    EXPECT_GT(fall.yDec[365], 0);
    EXPECT_LT(fall.yDec[1], 0);
    EXPECT_EQ(fall.solFallEquinox, 1);
}

TEST(YearOfDeclinationsTest, ObliquityZeroIsAFlatYear)
{
    const SimulationState s = yearOf(0, 17, 256);
    for (int sol = 0; sol <= 366; ++sol)
        EXPECT_EQ(s.yDec[sol], 0) << "sol " << sol;
}

TEST(YearOfDeclinationsTest, ResultDependsOnlyOnTheTabsOwnParameters)
{
    SimulationState s = yearOf(47, 17, 256);
    s.UpdateVariableOutput(YearlyTrendsTab, LatitudeVariable, 10);
    s.UpdateVariableOutput(PlanetOrbitTab, ObliquityVariable, 180);
    s.CalculateYearOfDeclinations(PlanetOrbitTab);
    s.CalculateYearOfDeclinations(YearlyTrendsTab);
    const SimulationState fresh = yearOf(47, 17, 256);
    EXPECT_EQ(s.yDec, fresh.yDec);
    EXPECT_EQ(s.rDistance, fresh.rDistance);
    EXPECT_EQ(s.solSpringEquinox, fresh.solSpringEquinox);
}

TEST(YearOfDeclinationsTest, OutOfRangeTabChangesNothing)
{
    SimulationState s = yearOf(47, 17, 256);
    const SimulationState before = s;
    s.CalculateYearOfDeclinations(6);
    s.CalculateYearOfDeclinations(-1);
    EXPECT_EQ(s.yDec, before.yDec);
    EXPECT_EQ(s.SolWinterSolstice, before.SolWinterSolstice);
}

// Over a coarse grid of reachable inputs with a tilt: four sols found, the
// seasons fill the year, none is shorter than 68 or longer than 120 sols, the
// solstices never tie, and the tilt itself moves no sol.
TEST(YearOfDeclinationsTest, SweepOfReachableInputs)
{
    for (int eccentricity = 0; eccentricity <= 300; eccentricity += 25)
        for (int precession = 0; precession <= 360; precession += 5) {
            const SimulationState earthTilt = yearOf(47, eccentricity, precession);
            for (int obliquity : {1, 47, 90, 133, 180}) {
                const SimulationState s = yearOf(obliquity, eccentricity, precession);
                const auto where = testing::Message()
                                   << obliquity << " " << eccentricity << " " << precession;
                const int sols[] = {s.SolWinterSolstice, s.solSummerSolistice,
                                    s.solSpringEquinox, s.solFallEquinox};
                const int lengths[] = {s.solsFall, s.solsWinter, s.solsSpring, s.solsSummer};
                for (int sol : sols)
                    ASSERT_TRUE(sol >= 1 && sol <= 365) << where;
                for (int length : lengths)
                    ASSERT_TRUE(length >= 68 && length <= 120) << where;
                ASSERT_EQ(lengths[0] + lengths[1] + lengths[2] + lengths[3], 365) << where;

                const auto first = s.yDec.begin() + 1;
                const auto last = s.yDec.begin() + 366;
                ASSERT_EQ(std::count(first, last, s.yDec[size_t(s.solSummerSolistice)]), 1) << where;
                ASSERT_EQ(std::count(first, last, s.yDec[size_t(s.SolWinterSolstice)]), 1) << where;

                const int reference[] = {earthTilt.SolWinterSolstice, earthTilt.solSummerSolistice,
                                         earthTilt.solSpringEquinox, earthTilt.solFallEquinox};
                ASSERT_TRUE(std::equal(sols, sols + 4, reference)) << where;
            }
        }
}

} // namespace
} // namespace orbilux
