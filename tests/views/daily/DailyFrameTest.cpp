// The frame of the daily diagram: ground, parameter panel, sky circle, rim
// marks, and what each view mode draws of it.
#include "DailyTestSupport.h"

#include "model/NumberFormat.h"

#include <string>

namespace orbilux {
namespace {

const std::string Deg = DegreeSign;

TEST_F(DailyDiagramTest, WhiteGroundAndParameterPanelAtTheStart)
{
    const RecordingContext g = draw();
    expectGroundFirst(g, White);

    // Panel lines sit at x = 10, 20 apart from y = 25, and show the opened state's values on sol
    // 1.
    const std::pair<std::string, double> lines[] = {
        {"Sol = 1", 25}, {"Dec = -23.07" + Deg, 45}, {"Lat = 45.0" + Deg + "N", 65}, {"Obl = 23.5" + Deg, 85},
        {"Ecc = 0.017", 105}, {"Pre = 256" + Deg, 125}, {"Dis = 0.983 AU", 145},
    };
    for (const auto& [text, y] : lines)
        expectTextAt(g, text, 10, y, PanelGrey);
    // Drawing also writes the date text and the tab's major axis of 1000 into the state.
    EXPECT_EQ(state.DateOut, "1");
    EXPECT_EQ(state.MajorEllipticalAxis[DailyTrendsTab], 1000);
}

TEST_F(DailyDiagramTest, DistanceIsInSemiMajorAxes)
{
    struct Row {
        const char* why;
        double eccentricity;
        int sol;
        const char* text;
    };
    // Distance is 1 − e at perihelion (0.3 gives 0.700), 1 + e on sol 186 (1.300), and 1 on any
    // sol when e is 0.
    const Row rows[] = {
        {"perihelion: 1 - e", 0.3, PerihelionSol, "Dis = 0.700 AU"},
        {"aphelion: 1 + e", 0.3, 186, "Dis = 1.300 AU"},
        {"a circle: 1 on any sol", 0, 100, "Dis = 1.000 AU"},
        {"sols before perihelion, negative angle", 0, 2, "Dis = 1.000 AU"},
    };
    for (const Row& r : rows) {
        setTabEccentricity(state, DailyTrendsTab, r.eccentricity);
        options.sol = r.sol;
        EXPECT_TRUE(draw(800, 700).findText(r.text)) << r.why;
    }
}

TEST_F(DailyDiagramTest, SkyGroundHorizonZenithAndRimMarks)
{
    // The odd size 701 × 687 puts the middle at 350.5, 343.5, while the lines use the truncated
    // 350, 343; the radius is 300.
    const RecordingContext g = draw(701, 687);
    const double r = 300;
    const auto arcs = g.callsOfKind(DrawCall::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    // The half discs sit on the unrounded middle, the lines on the truncated one.
    for (const DrawCall& arc : arcs) {
        EXPECT_EQ(arc.coords[0], 350.5);
        EXPECT_EQ(arc.coords[1], 343.5);
        EXPECT_EQ(arc.arc.width, 2 * r);
        EXPECT_EQ(arc.arc.height, 2 * r);
        EXPECT_EQ(arc.arc.arcAngle, state.Pi);
    }
    // Both half discs span π: the sky one starts at −π, the ground one at 0.
    EXPECT_EQ(arcs[0].arc.startAngle, -state.Pi);
    EXPECT_EQ(arcs[0].color, Sky);
    EXPECT_EQ(arcs[1].arc.startAngle, 0);
    EXPECT_EQ(arcs[1].color, Ground);

    const auto horizon = callsOf(g, DrawCall::Line, DailyHorizonGreen);
    ASSERT_EQ(horizon.size(), 1u);
    // The horizon runs 300 either side of the truncated middle, from 50 to 650 at y 343.
    EXPECT_EQ(horizon[0].coords, (std::vector<double>{350 - r, 343, 350 + r, 343}));
    EXPECT_EQ(horizon[0].penWidth, 2);
    const auto zenith = callsOf(g, DrawCall::Line, ZenithGrey);
    ASSERT_EQ(zenith.size(), 1u) << "no grid unless it is asked for";
    EXPECT_EQ(zenith[0].coords, (std::vector<double>{350, 343 - r, 350, 343 + r}));
    EXPECT_EQ(zenith[0].penWidth, 1);

    const auto blue = callsOf(g, DrawCall::FilledOval, RimBlue);
    const auto red = callsOf(g, DrawCall::FilledOval, RimRed);
    // blue[0] is at the zenith (350, 43) and blue[90] at the right end (650, 343), so index i is
    // the mark i degrees round the rim.
    ASSERT_EQ(blue.size(), 360u);
    ASSERT_EQ(red.size(), 72u + 36u);
    EXPECT_EQ(blue[0].coords, (std::vector<double>{349, 42, 2, 2})) << "the zenith";
    EXPECT_EQ(blue[90].coords, (std::vector<double>{649, 342, 2, 2})) << "the right end";
    // The first larger red mark is 4 × 4 and centred on the same zenith point as the 2 × 2 blue
    // one.
    EXPECT_EQ(red[72].coords, (std::vector<double>{348, 41, 4, 4})) << "the larger mark at the zenith";
    // The red marks come after the blue ones, so they are painted over them.
    EXPECT_GT(indexOf(g, DrawCall::FilledOval, RimRed), indexOf(g, DrawCall::FilledOval, RimBlue));
}

TEST_F(DailyDiagramTest, DirectionGridOfTheSideViews)
{
    options.directionGrid = true;
    for (int view : {NorthSouthView, EastWestView}) {
        options.viewMode = view;
        const RecordingContext g = draw(700, 687);
        const auto grid = callsOf(g, DrawCall::Line, ZenithGrey);
        // The grid adds 17 + 8 + 8 lines to the one zenith line; grid[9] runs along the horizon
        // from 650 to 50.
        ASSERT_EQ(grid.size(), 1u + 17u + 8u + 8u) << view;
        // The chord 90 degrees from the zenith runs along the horizon.
        EXPECT_NEAR(grid[9].coords[1], 343, 1e-6);
        EXPECT_NEAR(grid[9].coords[0], 650, 1e-9);
        EXPECT_NEAR(grid[9].coords[2], 50, 1e-9);
        // An upright chord 10 degrees right of the zenith line.
        EXPECT_NEAR(grid[18].coords[0], grid[18].coords[2], 1e-9);
        EXPECT_GT(grid[18].coords[0], 350);
        EXPECT_LT(grid[26].coords[0], 350);
    }
}

TEST_F(DailyDiagramTest, WhatEachViewModeDrawsOfTheFrame)
{
    struct Row {
        const char* why;
        int view;
        bool panel, sky, mapDisc, year;
    };
    const Row rows[] = {
        {"north/south", NorthSouthView, true, true, false, false},
        {"east/west", EastWestView, true, true, false, false},
        {"map: panel, no sky", MapViewFromAbove, true, false, true, false},
        {"graph: neither panel nor sky", DailySolarDeclinationGraph, false, false, false, true},
    };
    for (const Row& r : rows) {
        // The state is reset for each row so that a year the graph computed earlier cannot make a
        // later row's yDec check pass.
        state = openedState();
        options.viewMode = r.view;
        const RecordingContext g = draw();
        EXPECT_EQ(g.findText("Lat = 45.0" + Deg + "N").has_value(), r.panel) << r.why;
        EXPECT_EQ(!callsOf(g, DrawCall::Arc, Sky).empty(), r.sky) << r.why;
        EXPECT_EQ(!callsOf(g, DrawCall::Line, DailyHorizonGreen).empty(), r.sky) << r.why;
        EXPECT_EQ(!callsOf(g, DrawCall::Arc, MapGreen).empty(), r.mapDisc) << r.why;
        // yDec[1] becomes nonzero only when the graph mode computes the year.
        EXPECT_EQ(state.yDec[1] != 0, r.year) << r.why << ": only the graph computes the year";
        EXPECT_EQ(state.DateOut, "1") << r.why;
    }
}

TEST_F(DailyDiagramTest, NoAreaDrawsNothingAndAStrayTabOnlyTheGround)
{
    // A zero width gives no calls at all, not even the ground.
    EXPECT_TRUE(draw(0, 685).calls().empty());
    // Tab 9 is none the diagram knows, so only the white ground is drawn.
    options.tab = 9;
    const RecordingContext g = draw();
    ASSERT_EQ(g.calls().size(), 1u);
    EXPECT_EQ(g.calls()[0].color, White);
}

} // namespace
} // namespace orbilux
