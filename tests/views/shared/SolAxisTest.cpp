// The sol axis shared by the year graphs: box, months, seasons.
#include "views/ViewTestSupport.h"
#include "views/shared/SolAxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orbilux {
namespace {

// The expected mids fit halving the longer piece and truncating: 266 to 355 gives 310.5, so 310;
// for 340 to 20 the sols from 340 to 365 outnumber the 20 after the start, giving (340 + 365) / 2
// = 352.5, so 352; for 355 to 79 the 79 sols after the start win, giving 39.
TEST(SolAxis, SeasonMidSolTakesTheLongerPieceOfAWrappingSeason)
{
    struct Row {
        const char* why;
        int start, end, mid;
    };
    const Row rows[] = {
        {"inside the year", 266, 355, 310},
        {"wraps, longer piece after the year's start", 355, 79, 39},
        {"wraps, a tie goes after the year's start", 300, 65, 32},
        {"wraps, longer piece before the year's end", 340, 20, 352},
        {"wraps, longer piece before the year's end (2)", 300, 20, 332},
    };
    for (const Row& r : rows)
        EXPECT_EQ(seasonMidSol(r.start, r.end), r.mid) << r.why;
}

std::vector<double> lineXs(const RecordingContext& g, Rgb color)
{
    std::vector<double> xs;
    for (const DrawCall& c : callsOf(g, DrawCall::Line, color))
        xs.push_back(c.coords[0]);
    return xs;
}

TEST(SolAxis, MonthTicksAndBlocksOnTheExportPicture)
{
    // The box takes 0.1 and 0.95 of the width and 0.1 and 0.85 of the height: 80 and 760 of 800,
    // 70 and 595 of 700.
    const SolAxisBox box = solAxisBox(800, 700);
    EXPECT_EQ(box.left, 80);
    EXPECT_EQ(box.right, 760);
    EXPECT_EQ(box.top, 70);
    EXPECT_EQ(box.bottom, 595);

    RecordingContext g(800, 700);
    // Ticks are sol positions truncated to whole pixels: at 680/364 pixels per sol, sol 1 falls at
    // 81.87 and is drawn at 81, and sol 32 falls at 139.78 and is drawn at 139.
    drawMonthTicks(g, box, 5);
    EXPECT_EQ(lineXs(g, Black),
              (std::vector<double>{81, 139, 192, 250, 306, 363, 420, 477, 535, 591, 649, 705}));
    const auto label = g.findText("32");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->coords, (std::vector<double>{136, 1.05 * 595}));
    EXPECT_EQ(label->textSize, 14);

    RecordingContext blocks(800, 700);
    // With the flag true, blocks start at every other whole-pixel tick, run 525 pixels down from
    // the top at 70, and are as wide as the gap to the next tick, 139 - 81 = 58.
    drawMonthBlocks(blocks, box, true);
    std::vector<double> lefts, widths;
    for (const DrawCall& c : callsOf(blocks, DrawCall::FilledRect, MonthBlockColor)) {
        lefts.push_back(c.coords[0]);
        widths.push_back(c.coords[2]);
        EXPECT_EQ(c.coords[1], 70);
        EXPECT_EQ(c.coords[3], 525);
    }
    EXPECT_EQ(lefts, (std::vector<double>{81, 192, 306, 420, 535, 649}));
    EXPECT_EQ(widths, (std::vector<double>{58, 58, 57, 57, 56, 56}));
}

TEST(SolAxis, BlocksOffWholePixelsStartWhereTheirSolsFall)
{
    const SolAxisBox box = solAxisBox(700, 685);
    RecordingContext g(700, 685);
    // With the flag false the block keeps its unrounded sol positions, here at 595/364 pixels per
    // sol on a box from 70 to 665.
    drawMonthBlocks(g, box, false);
    const auto blocks = callsOf(g, DrawCall::FilledRect, MonthBlockColor);
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_EQ(blocks[0].coords[0], 1 * (595.0 / 364) + 70);
    EXPECT_EQ(blocks[0].coords[2], (32 * (595.0 / 364) + 70) - (1 * (595.0 / 364) + 70));
}

TEST(SolAxis, TicksOnTheStartingCanvas)
{
    RecordingContext g(700, 687);
    drawMonthTicks(g, solAxisBox(700, 687), 5);
    EXPECT_EQ(lineXs(g, Black),
              (std::vector<double>{71, 122, 168, 218, 267, 318, 367, 418, 468, 517, 568, 617}));
}

TEST(SolAxis, SeasonsAtEarthsValuesAndOnAFlatPlanet)
{
    SimulationState state = openedState();
    state.CalculateYearOfDeclinations(YearlyTrendsTab);
    const SolAxisBox box = solAxisBox(800, 700);

    RecordingContext g(800, 700);
    TextShape shape;
    // Each label is followed by its season's length: 265 to 355 is 90 sols, 80 to 172 is 92, 172
    // to 265 is 93, and the winter wraps from 355 past the year's end to 80, again 90.
    drawSeasonLines(g, state, box);
    drawSeasonLabels(g, state, YearlyTrendsTab, box, shape);
    EXPECT_EQ(lineXs(g, SeasonColor),
              (std::vector<double>{box.solX(355), box.solX(80), box.solX(172), box.solX(265)}));
    const std::vector<std::string> texts{"NH Fall / SH Spring", "90 Sols", "NH Spring / SH Fall", "92 Sols",
                                         "NH Summer / SH Winter", "93 Sols", "NH Winter / SH Summer",
                                         "90 Sols"};
    EXPECT_EQ(g.texts(), texts);
    const auto fall = g.findText("NH Fall / SH Spring");
    ASSERT_TRUE(fall);
    EXPECT_EQ(fall->coords[0], box.solX(310) - 20);
    EXPECT_EQ(fall->coords[1], (70 + 595) / 2.0);
    EXPECT_EQ(fall->rotation, -1.57);
    EXPECT_EQ(fall->textSize, 30);

    // With no tilt the lines fall at sols 1, -999, 1 and 365, and no label is drawn.
    setTabObliquity(state, YearlyTrendsTab, 0);
    state.CalculateYearOfDeclinations(YearlyTrendsTab);
    RecordingContext flat(800, 700);
    drawSeasonLines(flat, state, box);
    drawSeasonLabels(flat, state, YearlyTrendsTab, box, shape);
    EXPECT_EQ(lineXs(flat, SeasonColor),
              (std::vector<double>{box.solX(1), box.solX(-999), box.solX(1), box.solX(365)}));
    EXPECT_TRUE(flat.texts().empty());
}

} // namespace
} // namespace orbilux
