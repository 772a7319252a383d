// The frame of the nine graphs through the recording context.
#include "YearlyTestSupport.h"

#include "views/shared/YearlyQuantities.h"

#include <string>

namespace orbilux {
namespace {

// Keeps only the month ticks, which are black vertical lines hanging 5 pixels below the given
// bottom; this leaves out the box's edges and the value ticks.
std::vector<double> monthTickXs(const RecordingContext& g, double bottom)
{
    std::vector<double> xs;
    for (const DrawCall& c : callsOf(g, DrawCall::Line, Black))
        if (c.coords[1] == bottom && c.coords[3] == bottom + 5 && c.coords[0] == c.coords[2])
            xs.push_back(c.coords[0]);
    return xs;
}

// Keeps only the value ticks, which are black lines running 5 pixels leftward from the box's left
// edge, and returns their heights.
std::vector<double> valueTickYs(const RecordingContext& g, double left)
{
    std::vector<double> ys;
    for (const DrawCall& c : callsOf(g, DrawCall::Line, Black))
        if (c.coords[0] == left && c.coords[2] == left - 5)
            ys.push_back(c.coords[1]);
    return ys;
}

TEST_F(YearlyDiagramTest, SolAxisFrameOnTheExportPicture)
{
    // Hours of daylight on the 800 by 700 export picture, whose box spans 80 to 760 across and 70
    // to 595 down.
    const RecordingContext g = draw(800, 700, HoursOfDaylightMode);
    expectGroundFirst(g, White);

    std::vector<double> blockLefts;
    for (const DrawCall& c : callsOf(g, DrawCall::FilledRect, MonthBlockColor))
        blockLefts.push_back(c.coords[0]);
    EXPECT_EQ(blockLefts, (std::vector<double>{81, 192, 306, 420, 535, 649}));
    EXPECT_EQ(monthTickXs(g, 595),
              (std::vector<double>{81, 139, 192, 250, 306, 363, 420, 477, 535, 591, 649, 705}));

    // The season lines at Earth's solstices and equinoxes, unrounded.
    const double pps = 680.0 / 364;
    // Season lines stay unrounded, at the sol times 680/364 pixels per sol plus the left edge 80,
    // unlike the truncated month ticks.
    std::vector<double> seasonXs;
    for (const DrawCall& c : callsOf(g, DrawCall::Line, SeasonColor))
        seasonXs.push_back(c.coords[0]);
    EXPECT_EQ(seasonXs, (std::vector<double>{355 * pps + 80, 80 * pps + 80, 172 * pps + 80, 265 * pps + 80}));

    // The winter runs across the year's end (355 to 80): its labels stand in
    // the longer piece, after the year's start.
    const auto winter = g.findText("NH Winter / SH Summer");
    ASSERT_TRUE(winter);
    // The 80 sols after the year's start outweigh the few before its end, so the mid is sol 40,
    // and the label stands 20 pixels left of it, halfway down the box.
    EXPECT_EQ(winter->coords[0], 40 * pps + 80 - 20);
    EXPECT_EQ(winter->coords[1], (70 + 595) / 2.0);

    struct Placed {
        const char* text;
        double x, y;
        Rgb color;
        int size;
    };
    // Value labels stand 25 pixels left of the box and 5 pixels below their ticks: "0" at 600 for
    // the bottom tick at 595, and "24" at 75 for the top tick at 70. The latitude and orbit legend
    // lines step down the right side 20 pixels apart.
    const Placed texts[] = {
        {"Hours of Daylight During Year", 260, 40, Black, 24},
        {"Sols from Beginning of Year (Earth's Months Shown by Color Blocks)", 170, 1.11 * 595, Black, 16},
        {"45.0\u00BAN", 670, 90, Red, 16},
        {"45.0\u00BAS", 670, 110, Blue, 16},
        {"Obl = 23.5\u00BA", 660, 130, Grey, 16},
        {"Ecc = 0.017", 660, 150, Grey, 16},
        {"Pre = 256\u00BA", 660, 170, Grey, 16},
        {"0", 55, 600, Black, 14},
        {"24", 55, 75, Black, 14},
    };
    for (const Placed& p : texts)
        expectTextAt(g, p.text, p.x, p.y, p.color, p.size);
    // There are four intervals of 525 / 4 = 131.25 pixels, one per 6 hours, each truncated: 595 -
    // 131.25 = 463.75 is drawn at 463.
    EXPECT_EQ(valueTickYs(g, 80), (std::vector<double>{595, 463, 332, 201, 70}));
    const auto axisTitle = g.findText("Hours of Daylight");
    ASSERT_TRUE(axisTitle);
    EXPECT_EQ(axisTitle->kind, DrawCall::RotatedText);
    EXPECT_EQ(axisTitle->coords[0], 40);
    EXPECT_EQ(axisTitle->coords[1], (70 + 595) / 2.0);
    EXPECT_EQ(axisTitle->rotation, -1.57);
}

TEST_F(YearlyDiagramTest, SolAxisFrameOnTheStartingCanvas)
{
    // On the 700 by 687 canvas the box edges stay unrounded, with the bottom at 0.85 × 687 =
    // 583.95 and the top at 0.1 × 687 = 68.7, while the ticks are truncated to whole pixels.
    const RecordingContext g = draw(700, 687, TotalDailySolarEnergyMode);
    EXPECT_EQ(monthTickXs(g, 0.85 * 687),
              (std::vector<double>{71, 122, 168, 218, 267, 318, 367, 418, 468, 517, 568, 617}));
    // The box's four edges and the base line along the bottom.
    const double l = 70, r = 0.95 * 700, t = 0.1 * 687, b = 0.85 * 687;
    const auto lines = callsOf(g, DrawCall::Line, Black);
    for (const std::vector<double>& edge : {std::vector<double>{l, b, r, b}, std::vector<double>{l, t, l, b},
                                            std::vector<double>{l, t, r, t}, std::vector<double>{r, t, r, b}})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const DrawCall& c) { return c.coords == edge; }));
    // 15 ticks make 14 intervals, 5 units each up to this graph's top of 70.
    EXPECT_EQ(valueTickYs(g, 70).size(), 15u);
    // Each curve: 364 segments from sol 1 at the box's left edge to sol 365 at its right.
    for (Rgb color : {Red, Blue}) {
        const auto curve = callsOf(g, DrawCall::Line, color);
        ASSERT_EQ(curve.size(), 364u);
        EXPECT_EQ(curve.front().coords[0], 70);
        EXPECT_EQ(curve.back().coords[2], 665);
        EXPECT_EQ(curve.front().penWidth, 2);
    }
}

TEST_F(YearlyDiagramTest, SeasonLabelsOnlyOnATiltedPlanet)
{
    const std::string fall = "NH Fall / SH Spring";
    // Both a quantity graph and the distance graph draw seasons; an obliquity as small as 0.5
    // still gets labels, and only 0 drops them.
    for (int mode : {HoursOfDaylightMode, DistanceToStarMode}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        setTabObliquity(state, YearlyTrendsTab, 23.5);
        EXPECT_TRUE(draw(800, 700, mode).findText(fall));
        setTabObliquity(state, YearlyTrendsTab, 0.5);
        EXPECT_TRUE(draw(800, 700, mode).findText(fall));
        setTabObliquity(state, YearlyTrendsTab, 0);
        const RecordingContext flat = draw(800, 700, mode);
        EXPECT_FALSE(flat.findText(fall));
        // A flat year's lines still stand at its sols, -999 far off the picture.
        EXPECT_EQ(callsOf(flat, DrawCall::Line, SeasonColor).size(), 4u);
    }
}

TEST_F(YearlyDiagramTest, RangeFrameOnTheExportPicture)
{
    // Range graphs use a latitude axis instead of the sol axis: 19 ticks from -90 to 90, 680/18 =
    // 37.78 pixels apart and truncated, so the second tick at 117.78 is drawn at 117.
    const RecordingContext g = draw(800, 700, DailySolarEnergyRangeMode);
    std::vector<double> latitudeXs;
    for (const DrawCall& c : callsOf(g, DrawCall::Line, Black))
        if (c.coords[1] == 595 && c.coords[3] == 600)
            latitudeXs.push_back(c.coords[0]);
    EXPECT_EQ(latitudeXs, (std::vector<double>{80, 117, 155, 193, 231, 268, 306, 344, 382, 420, 457, 495, 533,
                                               571, 608, 646, 684, 722, 760}));
    ASSERT_TRUE(g.findText("-90"));
    EXPECT_EQ(g.findText("-90")->coords, (std::vector<double>{77, 1.05 * 595}));
    ASSERT_TRUE(g.findText("Latitude"));
    EXPECT_EQ(g.findText("Latitude")->coords, (std::vector<double>{760 / 2.05, 1.11 * 595}));
    // Without the latitude rows the orbit legend moves up: Obl to 90 and Pre to 130, where Pre
    // stands at 170 on the curve graphs.
    ASSERT_TRUE(g.findText("Obl = 23.5\u00BA"));
    EXPECT_EQ(g.findText("Obl = 23.5\u00BA")->coords, (std::vector<double>{660, 90}));
    ASSERT_TRUE(g.findText("Pre = 256\u00BA"));
    EXPECT_EQ(g.findText("Pre = 256\u00BA")->coords, (std::vector<double>{660, 130}));
    EXPECT_FALSE(g.findText("45.0\u00BAN"));
    EXPECT_FALSE(g.findText("NH Fall / SH Spring"));
    // There are 14 intervals of 37.5 pixels each: 595 - 37.5 = 557.5 is drawn at 557.
    EXPECT_EQ(valueTickYs(g, 80), (std::vector<double>{595, 557, 520, 482, 445, 407, 370, 332, 295, 257,
                                                       220, 182, 145, 107, 70}));
    EXPECT_EQ(callsOf(g, DrawCall::FilledRect, MonthBlockColor).size(), 0u);

    struct Title {
        int mode;
        const char* text;
        double x;
    };
    for (const Title& t : {Title{DaylightRangeMode, "Range of Hours of Daylight During Year", 200},
                           Title{NoonSunAngleRangeMode, "Range of Local Noon Sun Angle During Year", 185},
                           Title{NoonSolarEnergyRangeMode, "Range of Local Noon Solar Energy During Year", 175},
                           Title{DailySolarEnergyRangeMode, "Range of Total Daily Solar Energy During Year", 180}}) {
        const auto title = draw(800, 700, t.mode).findText(t.text);
        ASSERT_TRUE(title) << t.text;
        EXPECT_EQ(title->coords, (std::vector<double>{t.x, 40})) << t.text;
    }
}

TEST_F(YearlyDiagramTest, RangeCurveAtTheEquatorAndThePoles)
{
    // Earth's daylight swings by nothing at the equator and from polar night
    // to polar day at the poles.
    const RecordingContext g = draw(800, 700, DaylightRangeMode);
    // There are 180 segments, one per degree of latitude. Segment 90 starts at the equator, where
    // Earth's daylight range is 0 and the curve lies on the bottom, while at either pole the full
    // 24 hours reach the top at 70.
    const auto curve = callsOf(g, DrawCall::Line, RangeGreen);
    ASSERT_EQ(curve.size(), 180u);
    EXPECT_EQ(curve.front().coords[0], 80);
    EXPECT_EQ(curve.front().coords[1], 70);
    EXPECT_EQ(curve[90].coords[1], 595);
    EXPECT_EQ(curve.back().coords[2], 760);
    EXPECT_EQ(curve.back().coords[3], 70);

    // On a flat, round orbit no quantity changes over the year.
    setTabObliquity(state, YearlyTrendsTab, 0);
    setTabEccentricity(state, YearlyTrendsTab, 0);
    for (int mode = DaylightRangeMode; mode <= DailySolarEnergyRangeMode; ++mode)
        for (const DrawCall& c : callsOf(draw(800, 700, mode), DrawCall::Line, RangeGreen))
            ASSERT_EQ(c.coords[1], 595) << "mode " << mode;
}

TEST_F(YearlyDiagramTest, DistanceGraphOnTheExportPicture)
{
    const RecordingContext g = draw(800, 700, DistanceToStarMode);
    ASSERT_TRUE(g.findText("Distance to Star"));
    EXPECT_EQ(g.findText("Distance to Star")->coords, (std::vector<double>{320, 40}));
    // Nine ticks cover 0.6 to 1.4 AU in steps of 0.1, 525 / 8 = 65.625 pixels each, so 595 -
    // 65.625 = 529.375 is drawn at 529.
    EXPECT_EQ(valueTickYs(g, 80), (std::vector<double>{595, 529, 463, 398, 332, 266, 201, 135, 70}));
    ASSERT_TRUE(g.findText("0.6"));
    EXPECT_EQ(g.findText("0.6")->coords, (std::vector<double>{55, 600}));
    EXPECT_TRUE(g.findText("1.4"));
    ASSERT_TRUE(g.findText("Distance to Star [AU = Astronomical Units]"));
    EXPECT_EQ(g.findText("Distance to Star [AU = Astronomical Units]")->kind, DrawCall::RotatedText);
    ASSERT_TRUE(g.findText("Obl = 23.5\u00BA"));
    EXPECT_EQ(g.findText("Obl = 23.5\u00BA")->coords, (std::vector<double>{660, 90}));
    ASSERT_TRUE(g.findText("Pre = 256\u00BA"));
    EXPECT_EQ(g.findText("Pre = 256\u00BA")->coords, (std::vector<double>{660, 130}));
    EXPECT_FALSE(g.findText("45.0\u00BAN"));
    // No line across the box at 0.6: only the outline's bottom edge lies there.
    int bottomLines = 0;
    // This counts the black horizontal lines along y 595 that reach the right edge; a grid line at
    // 0.6 would make a second.
    for (const DrawCall& c : callsOf(g, DrawCall::Line, Black))
        bottomLines += c.coords[1] == 595 && c.coords[3] == 595 && c.coords[2] == 760;
    EXPECT_EQ(bottomLines, 1);

    const auto curve = callsOf(g, DrawCall::Line, Magenta);
    ASSERT_EQ(curve.size(), 364u);
    EXPECT_EQ(curve.front().coords[0], 80);
    EXPECT_EQ(curve.back().coords[2], 760);
    // 525 pixels for 0.8 AU gives 656.25 per AU. Segment 3 starts at sol 4, and its expected
    // height is not truncated.
    const double ppu = 525 / (1.4 - 0.6);
    EXPECT_EQ(curve[3].coords[1], 595 - (state.rDistance[4] - 0.6) * ppu); // perihelion

    setTabEccentricity(state, YearlyTrendsTab, 0);
    // On a round orbit every point stays at 1 AU: (1 - 0.6) × 656.25 = 262.5 above 595, which is
    // the box's middle at 332.5.
    for (const DrawCall& c : callsOf(draw(800, 700, DistanceToStarMode), DrawCall::Line, Magenta))
        ASSERT_NEAR(c.coords[1], (70 + 595) / 2.0, 1e-9);
}

// Each curve graph plots its own quantity at the latitude of its own row.
TEST_F(YearlyDiagramTest, CurvesPlotTheirQuantityAtTheirLatitude)
{
    options.latitudeUnits1 = 360; // 90N
    options.latitudeUnits2 = 150; // 15S
    struct Row {
        int mode;
        double axisMax;
    };
    // The axis tops 24, 90, 100 and 70 set the pixels per unit. Indexing values by r.mode relies
    // on the four curve modes being 0 to 3 in the array's order, with the south row at 4 + mode.
    for (const Row r : {Row{HoursOfDaylightMode, 24}, Row{NoonSunAngleMode, 90}, Row{NoonSolarEnergyMode, 100},
                        Row{TotalDailySolarEnergyMode, 70}}) {
        SCOPED_TRACE("mode " + std::to_string(r.mode));
        const RecordingContext g = draw(800, 700, r.mode);
        const double ppu = 525 / r.axisMax;
        const UnitOrbit orbit = unitOrbit(0.017);
        for (int s : {4, 172, 355}) {
            const double d = state.yDec[size_t(s)];
            const double S = solEnergyFactor(orbit, s, state.Pi);
            const double values[] = {
                DaylightHours(90, d, state.DtR), NoonSunAngle(90, d), NoonEnergyPercent(90, d, state.DtR),
                DailySolarEnergy(90, d, S, state.Pi, state.DtR), DaylightHours(-15, d, state.DtR),
                NoonSunAngle(-15, d), NoonEnergyPercent(-15, d, state.DtR),
                DailySolarEnergy(-15, d, S, state.Pi, state.DtR)};
            const auto red = callsOf(g, DrawCall::Line, Red);
            const auto blue = callsOf(g, DrawCall::Line, Blue);
            // Segment s − 1 ends at sol s.
            EXPECT_EQ(red.at(size_t(s - 2)).coords[3], std::trunc(595 - values[r.mode] * ppu)) << "sol " << s;
            EXPECT_EQ(blue.at(size_t(s - 2)).coords[3], std::trunc(595 - values[4 + r.mode] * ppu)) << "sol " << s;
            // Segment ends are truncated one pixel left of the sol: sol 172 gives 172 × 680/364 +
            // 79 = 400.32, drawn at 400.
            EXPECT_EQ(red.at(size_t(s - 2)).coords[2], std::trunc(s * (680.0 / 364) + 80 - 1));
        }
    }
}

TEST_F(YearlyDiagramTest, NoChosenGraphAndGraphsBeyondTheList)
{
    // No item chosen: the frame, no title, both curves along the bottom.
    const RecordingContext none = draw(800, 700, -1);
    EXPECT_TRUE(none.findText("Sols from Beginning of Year (Earth's Months Shown by Color Blocks)"));
    EXPECT_FALSE(none.findText("Hours of Daylight During Year"));
    for (Rgb color : {Red, Blue}) {
        const auto curve = callsOf(none, DrawCall::Line, color);
        ASSERT_EQ(curve.size(), 364u);
        for (const DrawCall& c : curve)
            ASSERT_EQ(c.coords[3], 595);
    }

    // Mode 9 lies past the list of graphs, and the only call made is the white ground.
    const RecordingContext beyond = draw(800, 700, 9);
    ASSERT_EQ(beyond.calls().size(), 1u);
    EXPECT_EQ(beyond.calls()[0].color, White);
}

} // namespace
} // namespace orbilux
