// The frame of the orbit diagram: ground, value texts, season labels, notes.
#include "OrbitTestSupport.h"

#include "model/NumberFormat.h"

#include <string>

namespace orbilux {
namespace {

// Draws the orbit diagram through the fixture's draw() into a RecordingContext and checks the
// recorded calls: the ground comes first, then a column of value texts, yellow season labels, a
// green orbit note and white notes at the foot. draw() also runs the model, so fields of state
// such as DateOut can be checked after it. Deg is joined onto the expected texts wherever a value
// is shown in degrees.
const std::string Deg = DegreeSign;

TEST_F(OrbitDiagramTest, BlackGroundAndValueTextsAtTheStart)
{
    // With the fixture's default options the column starts at y 30 and steps 20 pixels per line,
    // down to the distance at y 150.
    const RecordingContext g = draw();
    expectGroundFirst(g, Black);

    expectTextAt(g, "Sol = 1", 20, 30, White);
    expectTextAt(g, "Dec = -23.07" + Deg, 20, 50, White);
    expectTextAt(g, "Lat = 45.0" + Deg + "N", 20, 70, White);
    expectTextAt(g, "Obl = 23.5" + Deg, 20, 90, White);
    expectTextAt(g, "Ecc = 0.017", 20, 110, White);
    expectTextAt(g, "Pre = 256" + Deg, 20, 130, White);
    expectTextAt(g, "Dis = 0.983 AU", 20, 150, White);
    // DateOut holds the drawn sol as text, so this shows draw() ran the model for sol 1.
    EXPECT_EQ(state.DateOut, "1");
}

TEST_F(OrbitDiagramTest, DistanceAtPerihelionIsOneMinusTheEccentricity)
{
    // At perihelion the distance is 1 − e, so e = 0.3 gives 0.700 AU. The sizes keep the 800:685
    // shape: 400 draws at 467 × 400 (400 × 800 / 685 = 467.15, truncated), 685 at 800 × 685 and
    // 1370 at 1600 × 1370.
    setEccentricity(0.3);
    options.sol = PerihelionSol;
    for (int size : {400, 685, 1370}) {
        const RecordingContext g = draw(size * 800 / 685, size);
        EXPECT_TRUE(g.findText("Dis = 0.700 AU")) << size;
    }
}

TEST_F(OrbitDiagramTest, DeclinationIsMagentaOnlyBesideTheSideViewsCircles)
{
    struct Case {
        bool special;
        int view;
        Rgb color;
    };
    // Only special latitudes in the side view turn the declination magenta; every other pairing,
    // and the latitude text in every case, stays white.
    for (const Case c : {Case{true, ViewFromSide, Magenta}, Case{true, ViewFromAbove, White},
                         Case{true, ViewFromBelow, White}, Case{false, ViewFromSide, White}}) {
        options.showSpecialLatitudes = c.special;
        options.viewMode = c.view;
        const RecordingContext g = draw();
        const std::optional<DrawCall> dec = g.findText("Dec = -23.07" + Deg);
        ASSERT_TRUE(dec);
        EXPECT_EQ(dec->color, c.color) << c.special << " " << c.view;
        ASSERT_TRUE(g.findText("Lat = 45.0" + Deg + "N"));
        EXPECT_EQ(g.findText("Lat = 45.0" + Deg + "N")->color, White);
    }
}

TEST_F(OrbitDiagramTest, EachSolsticeAndEquinoxNamesItsPair)
{
    // A copy works out the year's solstice and equinox sols, leaving the fixture's state as it was
    // for draw().
    SimulationState year = state;
    year.CalculateYearOfDeclinations(PlanetOrbitTab);
    struct Case {
        int sol;
        const char* northern;
        const char* southern;
    };
    const Case cases[] = {
        {year.solSummerSolistice, "N. Hemisphere Summer Solstice", "S. Hemisphere Winter Solistice"},
        {year.SolWinterSolstice, "N. Hemisphere Winter Solstice", "S. Hemisphere Summer Solistice"},
        {year.solSpringEquinox, "N. Hemisphere Spring Equinox", "S. Hemisphere Fall Equinox"},
        {year.solFallEquinox, "N. Hemisphere Fall Equinox", "S. Hemisphere Spring Equinox"},
    };
    for (const Case& c : cases) {
        options.sol = c.sol;
        const RecordingContext g = draw();
        expectTextAt(g, c.northern, 560, 30, Yellow);
        expectTextAt(g, c.southern, 560, 50, Yellow);
        // Counting every text that holds "Hemisphere" proves the pair is the only season label
        // drawn.
        int labels = 0;
        for (const std::string& text : g.texts())
            labels += text.find("Hemisphere") != std::string::npos;
        EXPECT_EQ(labels, 2) << c.sol;
    }
    // The sol after a solstice has no label, so labels need the exact sol.
    options.sol = year.solSummerSolistice + 1;
    EXPECT_FALSE(draw().findText("N. Hemisphere Summer Solstice"));
}

TEST_F(OrbitDiagramTest, UprightPlanetHasNoSeasonsWhateverTheTablesHold)
{
    setObliquity(0);
    // With a flat year of declinations the tables name sols 1 and 365.
    for (int sol : {1, 80, 172, 365}) {
        options.sol = sol;
        for (const std::string& text : draw().texts())
            EXPECT_EQ(text.find("Hemisphere"), std::string::npos) << sol << ": " << text;
    }
}

TEST_F(OrbitDiagramTest, PerihelionAndAphelionNotesNeedAnEccentricOrbit)
{
    struct Case {
        int sol;
        double eccentricity;
        const char* note; // nullptr: none
    };
    // At e 0.017 sols 4 and 186 carry the notes; a round orbit shows neither, and at e 0.3 sol 5
    // shows none. The note sits at y 685 − 120 = 565 in light green.
    const Case cases[] = {
        {4, 0.017, "At perihelion (closest to star)."},
        {186, 0.017, "At aphelion (farthest from star)."},
        {4, 0, nullptr},
        {186, 0, nullptr},
        {5, 0.3, nullptr},
    };
    for (const Case& c : cases) {
        setEccentricity(c.eccentricity);
        options.sol = c.sol;
        const RecordingContext g = draw();
        // Both lookups run before the branch so the empty case can reject either note.
        const bool perihelion = bool(g.findText("At perihelion (closest to star)."));
        const bool aphelion = bool(g.findText("At aphelion (farthest from star)."));
        if (c.note)
            expectTextAt(g, c.note, 20, 685 - 120, {150, 255, 150});
        else
            EXPECT_FALSE(perihelion || aphelion) << c.sol << " " << c.eccentricity;
    }
}

TEST_F(OrbitDiagramTest, TailNotesAndThePerpendicularLineOfEachView)
{
    const char* cross = "Cyan 'X' located over Planet-centered perpendicular line to Planet's orbit.";
    const char* line = "Cyan line is Planet-centered perpendicular line to Planet's orbit.";
    struct Case {
        bool perpendicular;
        int view;
        const char* last; // nullptr: no last line
    };
    // View 3 gets the cross note like the views from above and below. Without the perpendicular
    // neither note appears at all.
    const Case cases[] = {
        {true, ViewFromAbove, cross}, {true, ViewFromSide, line}, {true, ViewFromBelow, cross},
        {true, 3, cross},             {false, ViewFromAbove, nullptr}, {false, ViewFromSide, nullptr},
    };
    for (const Case& c : cases) {
        options.orbitPerpendicular = c.perpendicular;
        options.viewMode = c.view;
        const RecordingContext g = draw();
        // The four fixed notes step 20 pixels from y 585 to 645; the perpendicular note follows at
        // 665 and must be the last text drawn.
        expectTextAt(g, "Sizes and distances not to scale.", 20, 585, White);
        expectTextAt(g, "Blue dot is the North Pole (90" + Deg + "N).", 20, 605, White);
        expectTextAt(g, "Red line is Planet's axis of rotation.", 20, 625, White);
        expectTextAt(g, "Orange circle is the selected latitude.", 20, 645, White);
        if (c.last) {
            expectTextAt(g, c.last, 20, 665, White);
            EXPECT_EQ(g.texts().back(), c.last);
        } else {
            EXPECT_FALSE(g.findText(cross) || g.findText(line)) << c.view;
        }
    }
}

TEST_F(OrbitDiagramTest, NoItemSelectedDrawsTheFrameButNoView)
{
    // View modes −1 and 3 record no star, arc or line, yet the value texts and notes are still
    // drawn.
    for (int view : {-1, 3}) {
        options.viewMode = view;
        const RecordingContext g = draw();
        EXPECT_TRUE(callsOf(g, DrawCall::FilledOval, StarYellow).empty()) << view;
        EXPECT_TRUE(g.callsOfKind(DrawCall::Arc).empty()) << view;
        EXPECT_TRUE(g.callsOfKind(DrawCall::Line).empty()) << view;
        EXPECT_TRUE(g.findText("Sol = 1"));
        EXPECT_TRUE(g.findText("Sizes and distances not to scale."));
    }
}

TEST_F(OrbitDiagramTest, RunsTheModelForTheShownTab)
{
    // Sol 172 is the summer solstice here: the model gives a major axis of 210 and a declination
    // equal to the obliquity, 23.5.
    options.sol = 172;
    draw();
    EXPECT_EQ(state.DateOut, "172");
    EXPECT_EQ(state.MajorEllipticalAxis[PlanetOrbitTab], 210);
    EXPECT_NEAR(state.Declination, 23.5, 0.01);
    EXPECT_EQ(state.solSummerSolistice, 172);
}

TEST_F(OrbitDiagramTest, NoAreaDrawsNothingAndAnUnknownTabOnlyTheGround)
{
    // A zero width or height records no call at all. Tab 7 records one call, the ground's filled
    // rectangle.
    EXPECT_TRUE(draw(0, 685).calls().empty());
    EXPECT_TRUE(draw(800, 0).calls().empty());
    options.tab = 7;
    const RecordingContext g = draw();
    ASSERT_EQ(g.calls().size(), 1u);
    EXPECT_EQ(g.calls().front().kind, DrawCall::FilledRect);
}

} // namespace
} // namespace orbilux
