// The frames, axes and legends of the nine graphs, through the recording.
#include "views/earth/EarthComparisonTestSupport.h"

#include "views/shared/SolAxis.h"

#include <cmath>
#include <string>
#include <vector>

namespace orbilux {
namespace {


// One legend line expected by expectTextAt: its text, the point it is drawn at and its colour,
// always checked at text size 16.
struct TextAt {
    std::string text;
    double x;
    double y;
    Rgb color;
};

// The legend of every graph at both sizes the diagram is drawn at: the two
// bodies in their colours, then the grey parameter lines; the range graphs,
// which do not depend on the latitude, leave out its line.
TEST_F(EarthComparisonTest, LegendAtTheCanvasAndPictureSizes)
{
    for (const auto& size : {std::pair{700, 685}, std::pair{800, 700}})
        for (int mode = 0; mode <= 8; ++mode) {
            options.mode = mode;
            const RecordingContext g = draw(size.first, size.second);
            // At 800 × 700 this gives x = 0.95 × 800 − 100 = 660 and top = 0.1 × 700 = 70, so
            // "Planet" is expected at (660, 90) and "Earth" at (660, 110).
            const double x = 0.95 * size.first - 100;
            const double top = 0.1 * size.second;
            std::vector<TextAt> legend{{"Planet", x, top + 20, PlanetRed}, {"Earth", x, top + 40, EarthBlue}};
            // Modes 4 to 7 are the range graphs, so only they lose the latitude line; the distance
            // graph (mode 8) keeps it.
            const bool ranges = mode >= 4 && mode <= 7;
            double y = top + 60;
            // With the latitude line present, every later grey line moves down by 20, so the
            // obliquity line lands at top + 80 instead of top + 60.
            if (!ranges) {
                legend.push_back({"Lat = 45.0\u00baN", x, y, Grey});
                y += 20;
            }
            legend.push_back({"Obl = 23.5\u00ba", x, y, Grey});
            legend.push_back({"Ecc = 0.017", x, y + 20, Grey});
            legend.push_back({"Pre = 256\u00ba", x, y + 40, Grey});
            const std::string where = std::to_string(size.first) + " mode " + std::to_string(mode);
            for (const TextAt& t : legend)
                expectTextAt(g, t.text, t.x, t.y, t.color, 16, where);
            // The position checks cannot show that the latitude line is absent, so its absence in
            // the range graphs is checked here.
            EXPECT_EQ(g.findText("Lat = 45.0\u00baN").has_value(), !ranges) << where;
            // The two bodies' seasons differ, so no season lines or labels.
            EXPECT_TRUE(callsOf(g, DrawCall::Line, SeasonColor).empty()) << where;
            // Only the value axis label is drawn rotated, so exactly one rotated text is expected.
            EXPECT_TRUE(g.callsOfKind(DrawCall::RotatedText).size() == 1) << where;
        }
}

// The expected x of the tick for each of the twelve month-start sols at one context size.
struct SolAxisCase {
    int width;
    int height;
    std::vector<double> tickX;
};

// The sol axis of the four yearly graphs and of the distance graph.
TEST_F(EarthComparisonTest, SolAxisTicksAndMonthBlocks)
{
    // At 800 wide the box spans 80..760, so the first tick is at 81 and the last at 705.
    const SolAxisCase cases[] = {
        {800, 700, {81, 139, 192, 250, 306, 363, 420, 477, 535, 591, 649, 705}},
        {700, 685, {71, 122, 168, 218, 267, 318, 367, 418, 468, 517, 568, 617}},
    };
    for (const SolAxisCase& c : cases)
        for (int mode : {0, 3, 8}) {
            options.mode = mode;
            const RecordingContext g = draw(c.width, c.height);
            const double bottom = 0.85 * c.height;
            for (size_t i = 0; i < 12; ++i) {
                const auto label = g.findText(std::to_string(MonthStartSols[i]));
                ASSERT_TRUE(label.has_value());
                // Each label starts 3 pixels left of its tick and sits at 1.05 × bottom; at 700
                // high that is 1.05 × 595 = 624.75.
                EXPECT_EQ(label->coords[0], c.tickX[i] - 3) << c.width << " mode " << mode;
                EXPECT_DOUBLE_EQ(label->coords[1], 1.05 * bottom);
            }
            const auto blocks = callsOf(g, DrawCall::FilledRect, MonthBlockColor);
            // There is one colour block for every second month, and each starts on an even-indexed
            // tick (0, 2, …, 10).
            ASSERT_EQ(blocks.size(), 6u);
            for (size_t i = 0; i < 6; ++i)
                EXPECT_EQ(blocks[i].coords[0], c.tickX[2 * i]) << c.width << " mode " << mode;
            const auto title = g.findText("Sols from Beginning of Year (Earth's Months Shown by Color Blocks)");
            ASSERT_TRUE(title.has_value());
            // The axis title is centred on the box and then moved 250 to the left: at 800 wide,
            // (80 + 760) / 2 − 250 = 170.
            EXPECT_DOUBLE_EQ(title->coords[0], (0.1 * c.width + 0.95 * c.width) / 2 - 250);
        }
}

// An empty marksY means that graph's tick positions are not compared.
struct AxisCase {
    const char* why;
    int mode;
    const char* title;
    double titleX;
    std::vector<double> marksY; // from 0 up
};

// Each graph's title and value axis on the 800 × 700 picture.
TEST_F(EarthComparisonTest, TitlesAndValueAxesOnThePicture)
{
    // Five marks spread over the 525-pixel box height, one every 131.25 pixels, with each value
    // rounded down: for example, 595 − 131.25 = 463.75 becomes 463.
    const std::vector<double> daylightMarks{595, 463, 332, 201, 70};
    // Fifteen marks one every 37.5 pixels, so 595 − 37.5 = 557.5 becomes 557.
    const std::vector<double> energyMarks{595, 557, 520, 482, 445, 407, 370, 332,
                                          295, 257, 220, 182, 145, 107, 70};
    const AxisCase cases[] = {
        {"hours", 0, "Hours of Daylight During Year", 260, daylightMarks},
        {"noon angle", 1, "Local Noon Sun Angle During Year", 245, {}},
        {"noon energy", 2, "Local Noon Solar Energy During Year", 245, {}},
        {"daily energy", 3, "Total Daily Solar Energy During Year", 245, energyMarks},
        {"daylight range", 4, "Range of Hours of Daylight During Year", 190, daylightMarks},
        {"noon angle range", 5, "Range of Local Noon Sun Angle During Year", 185, {}},
        {"noon energy range", 6, "Range of Local Noon Solar Energy During Year", 180, {}},
        {"daily energy range", 7, "Range of Total Daily Solar Energy During Year", 185, energyMarks},
        {"distance", 8, "Distance to Star", 320,
         {595, 529, 463, 398, 332, 266, 201, 135, 70}},
    };
    for (const AxisCase& c : cases) {
        options.mode = c.mode;
        const RecordingContext g = draw(800, 700);
        const auto title = g.findText(c.title);
        ASSERT_TRUE(title.has_value()) << c.why;
        EXPECT_EQ(title->coords[0], c.titleX) << c.why;
        EXPECT_EQ(title->coords[1], 40) << c.why;
        EXPECT_EQ(title->textSize, 24) << c.why;
        EXPECT_EQ(title->color, Black) << c.why;

        // Ticks hang left of the box; their labels stand 25 pixels left of it.
        std::vector<double> ticksY;
        // A tick is recognised as a horizontal line running from the box's left edge at x 80 to x
        // 75.
        for (const DrawCall& line : g.callsOfKind(DrawCall::Line))
            if (line.coords[0] == 80 && line.coords[2] == 75 && line.coords[1] == line.coords[3])
                ticksY.push_back(line.coords[1]);
        // The noon-angle and noon-energy graphs (modes 1, 2, 5 and 6) leave their ticks unchecked.
        if (!c.marksY.empty()) {
            EXPECT_EQ(ticksY, c.marksY) << c.why;
        }

        const auto rotated = g.callsOfKind(DrawCall::RotatedText);
        ASSERT_EQ(rotated.size(), 1u) << c.why;
        EXPECT_EQ(rotated[0].coords[0], 40) << c.why;
        // The vertical axis label is centred on the box height 70..595, which gives y = 332.5, and
        // is turned by −1.57 radians.
        EXPECT_EQ(rotated[0].coords[1], (70 + 595) / 2.0) << c.why;
        EXPECT_EQ(rotated[0].rotation, -1.57) << c.why;
    }
}

// The range graphs put latitude -90 to 90 along the bottom, every 10 degrees.
TEST_F(EarthComparisonTest, LatitudeAxisOfTheRangeGraphs)
{
    // Latitude ticks are 680 / 18 ≈ 37.78 apart from x 80, each rounded down: 80 + 37.78 = 117.78
    // becomes 117.
    const double tickX[] = {80, 117, 155, 193, 231, 268, 306, 344, 382, 420,
                            457, 495, 533, 571, 608, 646, 684, 722, 760};
    options.mode = DaylightRangeMode;
    const RecordingContext g = draw(800, 700);
    for (int i = 0; i <= 18; ++i) {
        const auto label = g.findText(std::to_string(i * 10 - 90));
        ASSERT_TRUE(label.has_value()) << i;
        EXPECT_EQ(label->coords[0], tickX[i] - 3) << i;
        EXPECT_DOUBLE_EQ(label->coords[1], 1.05 * 595) << i;
    }
    const auto latitude = g.findText("Latitude");
    ASSERT_TRUE(latitude.has_value());
    // 760 / 2.05 ≈ 370.7, which places the word left of the box's middle.
    EXPECT_DOUBLE_EQ(latitude->coords[0], 760 / 2.05);
    // The range graphs have no sol axis, so they draw no month blocks.
    EXPECT_TRUE(callsOf(g, DrawCall::FilledRect, MonthBlockColor).empty());
}

struct RowCase {
    const char* why;
    int mode;
    std::vector<bool> switches;
};

// The latitude row shows for the four yearly curves and hides for the
// graphs that do not use it; a graph outside the menu leaves it alone.
TEST_F(EarthComparisonTest, LatitudeRowShownOnlyWhereTheLatitudeCounts)
{
    // Each case lists, in order, every value passed to showLatitudeRow during one drawing. With
    // mode −1 the row is shown, while mode 9 makes no call at all.
    const RowCase cases[] = {
        {"no item chosen: the frame shows it", -1, {true}},
        {"hours", 0, {true}},
        {"noon angle", 1, {true}},
        {"noon energy", 2, {true}},
        {"daily energy", 3, {true}},
        {"daylight range", 4, {false}},
        {"noon angle range", 5, {false}},
        {"noon energy range", 6, {false}},
        {"daily energy range", 7, {false}},
        {"distance", 8, {false}},
        {"beyond the menu", 9, {}},
    };
    for (const RowCase& c : cases) {
        // The fixture keeps appending to rowSwitches on every draw, so the list is cleared before
        // each case.
        rowSwitches.clear();
        options.mode = c.mode;
        draw(700, 685);
        EXPECT_EQ(rowSwitches, c.switches) << c.why;
    }
}

TEST_F(EarthComparisonTest, WithoutAChosenGraphBothCurvesLieAlongTheBottom)
{
    options.mode = -1;
    const RecordingContext g = draw(700, 685);
    for (Rgb color : {PlanetRed, EarthBlue}) {
        const auto curve = curveOf(g, color);
        // 365 sols joined point to point give 364 segments per body.
        ASSERT_EQ(curve.size(), 364u);
        for (const DrawCall& c : curve) {
            // Both ends of every segment lie on the box bottom: trunc(0.85 × 685) = trunc(582.25)
            // = 582.
            EXPECT_EQ(c.coords[1], std::trunc(0.85 * 685));
            EXPECT_EQ(c.coords[3], std::trunc(0.85 * 685));
        }
    }
    // With no graph chosen there is no value axis, so no rotated label is drawn.
    EXPECT_TRUE(g.callsOfKind(DrawCall::RotatedText).empty());
}

TEST_F(EarthComparisonTest, BeyondTheMenuOnlyTheWhiteGround)
{
    options.mode = 9;
    const RecordingContext g = draw(700, 685);
    // Mode 9 records nothing but the white fill over the whole 700 × 685 context.
    ASSERT_EQ(g.calls().size(), 1u);
    EXPECT_EQ(g.calls()[0].kind, DrawCall::FilledRect);
    EXPECT_EQ(g.calls()[0].color, White);
    EXPECT_EQ(g.calls()[0].coords, (std::vector<double>{0, 0, 700, 685}));
}

} // namespace
} // namespace orbilux
