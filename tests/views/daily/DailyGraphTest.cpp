// The year's declination graph: box, axes, seasons, dots, the current sol.
#include "DailyTestSupport.h"

#include "model/NumberFormat.h"
#include "views/shared/SolAxis.h"

#include <cmath>
#include <string>

namespace orbilux {
namespace {

constexpr Rgb DotBlue = Blue;
constexpr Rgb DotRed = Red;

// Every test in this fixture draws the declination graph.
class DailyGraphTest : public DailyDiagramTest {
protected:
    DailyGraphTest() { options.viewMode = DailySolarDeclinationGraph; }
};

// The side panel's x is width − 150 (550 and 650), and its five lines sit 20 apart starting at
// box.top + 30. The title sits 100 left of the middle and 30 above the box.
TEST_F(DailyGraphTest, TitleTicksAndTextsOnTheCanvasAndOnThePicture)
{
    struct Case {
        int width, height;
        double textX;
    };
    for (const Case c : {Case{700, 685, 550}, Case{800, 700, 650}}) {
        const RecordingContext g = draw(c.width, c.height);
        const SolAxisBox box = solAxisBox(c.width, c.height);
        const std::string size = std::to_string(c.width);
        expectTextAt(g, "Daily Solar Declination", c.width / 2.0 - 100, box.top - 30, Black, 24, size);

        const std::string texts[] = {"Sol = 1", "Dec = -23.07" + std::string(DegreeSign),
                                     "Obl = 23.5" + std::string(DegreeSign), "Ecc = 0.017",
                                     "Pre = 256" + std::string(DegreeSign)};
        for (int i = 0; i < 5; ++i)
            expectTextAt(g, texts[i], c.textX, box.top + 30 + 20 * i, PanelGrey, 16, size);
        EXPECT_FALSE(g.findText("Lat = 45.0" + std::string(DegreeSign) + "N")) << "no latitude, no distance";

        const auto title2 = g.findText("Declination (Degrees)");
        ASSERT_TRUE(title2);
        EXPECT_EQ(title2->kind, DrawCall::RotatedText);
        EXPECT_EQ(title2->coords[0], 0.5 * box.left);
        EXPECT_EQ(title2->coords[1], (box.top + box.bottom) / 2);
        EXPECT_EQ(title2->color, SeasonColor) << "the season lines' green, as always";
        EXPECT_EQ(title2->textSize, 16);
        // The rotation is compared exactly with −1.57, not with −π/2.
        EXPECT_EQ(title2->rotation, -1.57);
    }

    // On 700 × 685 the box spans x 70 to 665 and y 68.5 to 582.25, which are 0.1 and 0.85 of the
    // height. Its four edges are the first black lines, in the order bottom, left, top, right.
    const RecordingContext g = draw(700, 685);
    const auto black = callsOf(g, DrawCall::Line, Black);
    ASSERT_GE(black.size(), 4u);
    const double top = 0.1 * 685;
    const double bottom = 0.85 * 685;
    EXPECT_EQ(black[0].coords, (std::vector<double>{70, bottom, 665, bottom})) << "box bottom";
    EXPECT_EQ(black[1].coords, (std::vector<double>{70, top, 70, bottom})) << "box left";
    EXPECT_EQ(black[2].coords, (std::vector<double>{70, top, 665, top})) << "box top";
    EXPECT_EQ(black[3].coords, (std::vector<double>{665, top, 665, bottom})) << "box right";
    // black[4] is not pinned. black[5] is the 5-pixel tick below sol 32, whose label starts 3
    // pixels left of it at 1.05 × bottom.
    EXPECT_EQ(black[5].coords, (std::vector<double>{122, bottom, 122, bottom + 5})) << "tick of sol 32";
    const auto thirtyTwo = g.findText("32");
    ASSERT_TRUE(thirtyTwo);
    EXPECT_EQ(thirtyTwo->coords, (std::vector<double>{119, 1.05 * (0.85 * 685)}));
    // Declination 0: its tick, its label and a line across the box.
    const auto zero = g.findText("0");
    ASSERT_TRUE(zero);
    // The label sits 5 below the zero line at y 330, left of the box at x 45. The line itself is
    // at 325 rather than at the box's exact middle, 325.375.
    EXPECT_EQ(zero->coords, (std::vector<double>{45, 330}));
    // Exactly one black line must cross the whole box on that row.
    int across = 0;
    for (const DrawCall& line : callsOf(g, DrawCall::Line, Black))
        across += line.coords == std::vector<double>{70, 325, 665, 325};
    EXPECT_EQ(across, 1);
    EXPECT_TRUE(g.findText("-90") && g.findText("90") && g.findText("-45"));
}

// There are 36 red dots for sols 10, 20, … 360 and 329 blue ones for the rest of the 365. On 800 ×
// 700 the y scale spreads 180° over rows 595 to 70, so −90° maps to 595. Blue dots are 2 × 2 and
// red 4 × 4, each given by its top-left corner.
TEST_F(DailyGraphTest, OneDotASolRedEveryTenth)
{
    const RecordingContext g = draw(800, 700);
    const SolAxisBox box = solAxisBox(800, 700);
    const auto red = callsOf(g, DrawCall::FilledOval, DotRed);
    const auto blue = callsOf(g, DrawCall::FilledOval, DotBlue);
    ASSERT_EQ(red.size(), 36u);
    ASSERT_EQ(blue.size(), 329u);
    const double perDegree = (595.0 - 70.0) / 180;
    const auto y = [&](int sol) { return 595 - (state.yDec[size_t(sol)] + 90) * perDegree; };
    EXPECT_EQ(blue[0].coords, (std::vector<double>{box.solX(1) - 1, y(1) - 1, 2, 2})) << "sol 1";
    EXPECT_EQ(red[0].coords, (std::vector<double>{box.solX(10) - 2, y(10) - 2, 4, 4})) << "sol 10";
    // solX(365) therefore equals box.right + pixelsPerSol, one sol step past the right edge.
    EXPECT_EQ(blue.back().coords[0], box.right + box.pixelsPerSol - 1) << "sol 365 just outside the box";
    EXPECT_LT(indexOf(g, DrawCall::RotatedText, SeasonColor), indexOf(g, DrawCall::FilledOval, DotBlue))
        << "the dots lie over the season labels";
}

TEST_F(DailyGraphTest, SeasonsOnATiltedAndOnAFlatPlanet)
{
    const SolAxisBox box = solAxisBox(700, 685);
    const auto lineXs = [](const RecordingContext& g) {
        std::vector<double> xs;
        for (const DrawCall& c : callsOf(g, DrawCall::Line, SeasonColor))
            xs.push_back(c.coords[0]);
        return xs;
    };
    // On a tilted planet the lines come in this order: winter solstice, spring equinox, summer
    // solstice and fall equinox, at sols 355, 80, 172 and 265.
    const RecordingContext tilted = draw();
    EXPECT_EQ(lineXs(tilted), (std::vector<double>{box.solX(355), box.solX(80), box.solX(172), box.solX(265)}));
    for (const char* text : {"NH Fall / SH Spring", "NH Spring / SH Fall", "NH Summer / SH Winter",
                             "NH Winter / SH Summer", "90 Sols", "92 Sols", "93 Sols"})
        EXPECT_TRUE(tilted.findText(text)) << text;

    // A flat year: the solstices fall on sol 1 (the first of equal extremes),
    // there is no spring equinox (-999, off the box) and the last zero, sol
    // 365, is the fall equinox; the four lines are still drawn, in the same
    // order.
    setObliquity(0);
    const RecordingContext flat = draw();
    EXPECT_EQ(lineXs(flat), (std::vector<double>{box.solX(1), box.solX(-999), box.solX(1), box.solX(365)}));
    for (const char* text : {"NH Fall / SH Spring", "90 Sols"})
        EXPECT_FALSE(flat.findText(text)) << text;
    EXPECT_TRUE(flat.findText("Declination (Degrees)"));
    // A dot's top edge sits 1 above its centre, so each centre lies at the box's exact middle,
    // 325.375, where declination 0 maps.
    for (const DrawCall& dot : callsOf(flat, DrawCall::FilledOval, DotBlue))
        EXPECT_NEAR(dot.coords[1], (0.1 * 685 + 0.85 * 685) / 2 - 1, 1e-9) << "every dot on the 0 line";
}

// There are two magenta lines. One rises from the box bottom at 595 to the sol's dot; the other
// runs from x 80 across to the sol's x. The draw also leaves the sol's number in DateOut.
TEST_F(DailyGraphTest, MarkerMeetsTheDotOfTheSol)
{
    for (int sol : {1, 172, 365}) {
        options.sol = sol;
        const RecordingContext g = draw(800, 700);
        const SolAxisBox box = solAxisBox(800, 700);
        const auto marker = callsOf(g, DrawCall::Line, Magenta);
        ASSERT_EQ(marker.size(), 2u) << sol;
        const double xs = box.solX(sol);
        const double dotY = 595 - (state.yDec[size_t(sol)] + 90) * ((595.0 - 70.0) / 180);
        EXPECT_EQ(marker[0].coords[0], xs) << sol;
        EXPECT_EQ(marker[0].coords[1], 595) << sol;
        EXPECT_NEAR(marker[0].coords[3], dotY, 1e-9) << sol;
        EXPECT_EQ(marker[1].coords[0], 80) << sol;
        EXPECT_EQ(marker[1].coords[2], xs) << sol;
        EXPECT_EQ(state.DateOut, std::to_string(sol));
    }
}

// Sun size, time labels, the direction grid and the latitude bar must leave the graph's calls and
// texts unchanged.
TEST_F(DailyGraphTest, TheSunOptionsDoNotChangeTheGraph)
{
    const RecordingContext plain = draw();
    options.sunSize = 0;
    options.showTime = true;
    options.directionGrid = true;
    options.latitudePosition = 0;
    const RecordingContext changed = draw();
    EXPECT_EQ(plain.calls().size(), changed.calls().size());
    EXPECT_EQ(plain.texts(), changed.texts());
}

} // namespace
} // namespace orbilux
