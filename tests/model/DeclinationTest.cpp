#include "model/SimulationState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbilux {
namespace {

struct Position {
    double x;
    double y;
};

class Declination : public testing::Test {
protected:
    void SetUp() override
    {
        s.setStartingParameters();
        s.setAngleConstants();
        s.CalculateOrbitalParameters(tab, 1000);
    }

    // The planet's place for a sol, as the planet and daily views compute it.
    Position positionOnSol(int sol) const
    {
        const double m = orbitAngle(sol, s.Pi);
        return {s.MajorEllipticalAxis[tab] * std::cos(m), s.MinorEllipticalAxis[tab] * std::sin(m)};
    }

    void placeOnSol(int sol)
    {
        const Position p = positionOnSol(sol);
        s.CalculateDeclination(tab, p.x, p.y);
    }

    static constexpr int tab = PlanetViewTab;
    SimulationState s;
};

TEST_F(Declination, OrbitalParametersOfEarth)
{
    EXPECT_EQ(s.MajorEllipticalAxis[tab], 1000);
    EXPECT_EQ(s.cFocus[tab], 17);
    EXPECT_EQ(s.MinorEllipticalAxis[tab], 1000 * std::sqrt(1 - 0.017 * 0.017));
    EXPECT_LT(s.MinorEllipticalAxis[tab], 1000);
}

TEST_F(Declination, EccentricityZeroIsACircle)
{
    s.UpdateVariableOutput(tab, EccentricityVariable, 0);
    s.CalculateOrbitalParameters(tab, 640);
    EXPECT_EQ(s.cFocus[tab], 0);
    EXPECT_EQ(s.MinorEllipticalAxis[tab], 640);
}

TEST_F(Declination, PerihelionSol4)
{
    EXPECT_EQ(orbitAngle(4, s.Pi), 0);
    placeOnSol(4);
    EXPECT_EQ(s.ThetaFocus[tab], 0);
    EXPECT_EQ(s.Declination, std::sin(256 * s.DtR) * 23.5);
    EXPECT_NEAR(s.Declination, -22.8, 0.05);
}

TEST_F(Declination, AphelionSol186IsInTheThirdRow)
{
    placeOnSol(186);
    const Position p = positionOnSol(186);
    const double dx = p.x - s.cFocus[tab];
    ASSERT_LT(dx, 0);
    ASSERT_GT(p.y, 0);
    // The rounded Pi, not the true one: an atan2 would land 4e-10 lower.
    EXPECT_EQ(s.ThetaFocus[tab], s.Pi - std::atan(p.y / std::fabs(dx)));
    EXPECT_GT(s.ThetaFocus[tab], 3.1);
    EXPECT_LT(s.ThetaFocus[tab], s.Pi);
    EXPECT_NEAR(s.Declination, 22.8, 0.05);
    EXPECT_EQ(s.Declination, std::sin(256 * s.DtR - s.ThetaFocus[tab]) * 23.5);
}

TEST_F(Declination, Sol1GivesTheSamePlaceWithOrWithoutAFullTurn)
{
    placeOnSol(1);
    const Position p = positionOnSol(1);
    const double dx = p.x - s.cFocus[tab];
    ASSERT_GT(dx, 0);
    ASSERT_LT(p.y, 0);
    EXPECT_EQ(s.ThetaFocus[tab], 2 * s.Pi - std::atan(std::fabs(p.y) / dx)); // the second row
    const double theta = s.ThetaFocus[tab];
    const double declination = s.Declination;
    EXPECT_NEAR(theta, 6.23, 0.005);
    EXPECT_NEAR(declination, -23.1, 0.05);

    // The orbit view adds a "full turn" of 2 × Pi to the negative angles of
    // sols 1 to 3; with the rounded Pi that moves the planet by under 1e-9 rad.
    const double m = orbitAngle(1, s.Pi) + 2 * s.Pi;
    s.CalculateDeclination(tab, 1000 * std::cos(m), s.MinorEllipticalAxis[tab] * std::sin(m));
    EXPECT_NEAR(s.ThetaFocus[tab], theta, 1e-8);
    EXPECT_NEAR(s.Declination, declination, 1e-7);
}

struct AngleRow {
    const char* why;
    double x;
    double y;
    double theta;
};

class AngleRule : public testing::TestWithParam<AngleRow> {};

TEST_P(AngleRule, Quadrants)
{
    SimulationState s;
    s.setAngleConstants(); // eccentricity 0: the star at the centre
    const AngleRow& r = GetParam();
    s.CalculateDeclination(1, r.x, r.y);
    EXPECT_EQ(s.ThetaFocus[1], r.theta) << r.why;
}

const AngleRow angleRows[] = {
    {"first quadrant", 1, 1, std::atan(1.0)},
    {"negative zero counts as y >= 0", 5, -0.0, 0},
    {"fourth quadrant", 1, -1, 2 * RoundedPi - std::atan(1.0)},
    {"second quadrant", -1, 1, RoundedPi - std::atan(1.0)},
    {"third quadrant", -1, -1, std::atan(1.0) + RoundedPi},
    {"straight up", 0, 2, RoundedPi / 2},
    {"straight down", 0, -2, 3 * RoundedPi / 2},
    {"on the star", 0, 0, -999},
    {"not a number", NAN, 1, -999},
};

INSTANTIATE_TEST_SUITE_P(Rows, AngleRule, testing::ValuesIn(angleRows));

TEST_F(Declination, OnTheStarStillGivesADeclination)
{
    s.CalculateDeclination(tab, s.cFocus[tab], 0);
    EXPECT_EQ(s.ThetaFocus[tab], -999);
    EXPECT_EQ(s.Declination, std::sin(256 * s.DtR + 999) * 23.5);
}

TEST_F(Declination, ObliquityZeroGivesZero)
{
    s.UpdateVariableOutput(tab, ObliquityVariable, 0);
    for (int sol : {1, 4, 100, 186, 365}) {
        placeOnSol(sol);
        EXPECT_EQ(s.Declination, 0) << "sol " << sol;
    }
}

TEST_F(Declination, OnlyTheGivenTabChanges)
{
    const SimulationState before = s;
    s.CalculateOrbitalParameters(DailyTrendsTab, 500);
    s.CalculateDeclination(DailyTrendsTab, 100, 100);
    for (int t = 0; t < SimulationState::TabCount; ++t) {
        if (t == DailyTrendsTab)
            continue;
        EXPECT_EQ(s.MajorEllipticalAxis[t], before.MajorEllipticalAxis[t]);
        EXPECT_EQ(s.MinorEllipticalAxis[t], before.MinorEllipticalAxis[t]);
        EXPECT_EQ(s.cFocus[t], before.cFocus[t]);
        EXPECT_EQ(s.ThetaFocus[t], before.ThetaFocus[t]);
    }
}

TEST_F(Declination, TabsOutsideTheArraysChangeNothing)
{
    const double declination = s.Declination;
    for (int t : {-1, 6, 42}) {
        s.CalculateOrbitalParameters(t, 1000);
        s.CalculateDeclination(t, 1, 1);
    }
    EXPECT_EQ(s.Declination, declination);
}

} // namespace
} // namespace orbilux
