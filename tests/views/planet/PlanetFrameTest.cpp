// The frame of the planet view: ground, value texts, layout, state, title.
#include "PlanetTestSupport.h"

#include "model/NumberFormat.h"
#include "views/planet/PlanetWorkingValues.h"

#include <string>

namespace orbilux {
namespace {

// Kept as a std::string so that string literals can be joined to it with + when the expected texts
// are built.
const std::string Deg = DegreeSign;

TEST_F(PlanetViewTest, WhiteGroundValueTextsAndTheTitleLast)
{
    // draw() records a 700 × 685 context unless a size is given.
    const RecordingContext g = draw();
    expectGroundFirst(g, White);

    // These are the opened state's values on sol 1, in drawing order. The latitude is 45 north,
    // the star's declination is -23.07 and the distance is 0.983 AU.
    const std::string texts[] = {"Sol = 1", "Dec = -23.07" + Deg, "Lat = 45.0" + Deg + "N",
                                 "Obl = 23.5" + Deg, "Ecc = 0.017", "Pre = 256" + Deg,
                                 "Dis = 0.983 AU"};
    // The value texts form a column at x 10, starting at y 30 and stepping 20. The seventh text,
    // the distance, lands at y 150.
    double y = 30;
    for (const std::string& text : texts) {
        expectTextAt(g, text, 10, y, Grey);
        y += 20;
    }

    // The title is the last call, so it is drawn over everything else.
    const DrawCall& title = g.calls().back();
    EXPECT_EQ(title.kind, DrawCall::Text);
    EXPECT_EQ(title.text, "Illuminated Planet at Local Noon");
    // The title is centred by subtracting an offset that depends on the title from half the width:
    // 700 / 2 - 110 = 240. It sits on the first text row, y 30.
    EXPECT_EQ(title.coords, (std::vector<double>{350 - 110, 30}));
    EXPECT_EQ(title.color, Black);
    EXPECT_EQ(title.textSize, 20);
}

TEST_F(PlanetViewTest, DrawingWritesTheTabsLatitudeOrbitDeclinationAndSol)
{
    // Sol 172 is near the northern solstice, so the declination comes out above 23.4 with the
    // opened obliquity of 23.5.
    options.sol = 172;
    // This gives the scroll step (-40 + 90) × 2 = 100, which the drawing turns back into -40.
    setLatitude(-40);
    draw();
    EXPECT_EQ(state.Latitude[PlanetViewTab], -40);
    EXPECT_EQ(state.LatitudeOut[PlanetViewTab], "40.0" + Deg + "S");
    EXPECT_EQ(state.MajorEllipticalAxis[PlanetViewTab], 1000);
    // The focus distance is 17, which matches 0.017 × 1000: the opened eccentricity times the
    // major axis written just above.
    EXPECT_DOUBLE_EQ(state.cFocus[PlanetViewTab], 17);
    EXPECT_GT(state.Declination, 23.4);
    EXPECT_EQ(state.DateOut, "172");
    // Another tab's parameters stay as they were.
    EXPECT_EQ(state.Latitude[PlanetOrbitTab], 45);
    // Only the planet view's index is written. The orbit tab keeps its opened latitude of 45 and
    // its zero axis.
    EXPECT_EQ(state.MajorEllipticalAxis[PlanetOrbitTab], 0);
}

TEST_F(PlanetViewTest, DistanceIsOneMinusTheEccentricityAtPerihelionAndOneOnACircle)
{
    struct Case {
        double eccentricity;
        int sol;
        const char* text;
    };
    // At perihelion the distance is 1 - e, here 0.700, and on sol 186 it is 1 + e. A circular
    // orbit gives 1.000 on any sol, and sol 2 still rounds to 0.983 at three decimals.
    for (const Case c : {Case{0.3, PerihelionSol, "Dis = 0.700 AU"}, Case{0.3, 186, "Dis = 1.300 AU"},
                         Case{0, 100, "Dis = 1.000 AU"}, Case{0.017, 2, "Dis = 0.983 AU"}}) {
        setEccentricity(c.eccentricity);
        options.sol = c.sol;
        // Streaming the expected text into the failure message names the case that failed.
        EXPECT_TRUE(draw().findText(c.text)) << c.text;
    }
}

TEST(PlanetViewLayout, RadiusFromTheSmallerScaleAndCentreTruncated)
{
    struct Case {
        int width;
        int height;
        double radius;
        int x;
        int y;
    };
    // The radius is 215 times the smaller of width / 700 and height / 687, and the centre is each
    // half truncated to an integer. For example, 701 × 687 keeps radius 215 and x 350, 685 gives y
    // 342, and 350 × 1000 halves the radius to 107.5.
    for (const Case c : {Case{700, 687, 215, 350, 343}, Case{700, 685, 215.0 * 685 / 687, 350, 342},
                         Case{800, 700, 700.0 * 215 / 687, 400, 350}, Case{701, 687, 215, 350, 343},
                         Case{350, 1000, 107.5, 175, 500}}) {
        const PlanetLayout l = planetViewLayout(c.width, c.height);
        EXPECT_DOUBLE_EQ(l.planetRadius, c.radius) << c.width << " x " << c.height;
        EXPECT_EQ(l.xPlanetCenter, c.x) << c.width << " x " << c.height;
        EXPECT_EQ(l.yPlanetCenter, c.y) << c.width << " x " << c.height;
    }
}

// At 701 × 687 the radius is 215, so the pen is 2.15. The odd width makes the truncated centre
// (350) differ from the true half (350.5).
TEST_F(PlanetViewTest, PenOfAHundredthOfTheRadiusAndTheOutlineOnTheUntruncatedHalves)
{
    options.mode = HoursDaylight;
    const RecordingContext g = draw(701, 687);
    int framePen = 0;
    for (const DrawCall& line : g.callsOfKind(DrawCall::Line))
        framePen += line.penWidth == 2.15;
    // One line per latitude step is drawn in the frame's pen.
    EXPECT_EQ(framePen, 361);
    const DrawCall outline = onlyCall(g, DrawCall::Oval, Black);
    // The outline is placed from the untruncated half, 350.5 - 215, not from the truncated centre
    // used for the disc.
    EXPECT_EQ(outline.coords, (std::vector<double>{701 / 2.0 - 215, 687 / 2.0 - 215, 431, 431}));
    // The title centres on the untruncated half as well.
    ASSERT_TRUE(g.findText("Hours of Daylight"));
    EXPECT_EQ(g.findText("Hours of Daylight")->coords, (std::vector<double>{701 / 2.0 - 80, 30}));
}

// why is only what PrintTo shows for a case. offset is subtracted from half the width, and y is
// the title's row.
struct TitleCase {
    const char* why;
    int mode;
    int viewpoint;
    double latitude;
    const char* title;
    double offset;
    int y;
};

// Lets gtest label each parameterised case by its why rather than by raw bytes.
void PrintTo(const TitleCase& c, std::ostream* os)
{
    *os << c.why;
}

class PlanetTitleTest : public PlanetViewTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(PlanetTitleTest, TitleByModeViewpointAndHemisphere)
{
    const TitleCase& c = GetParam();
    options.mode = c.mode;
    options.viewpoint = c.viewpoint;
    setLatitude(c.latitude);
    // The width of 800 puts the title's centre line at x 400.
    const RecordingContext g = draw(800, 700);
    const DrawCall& title = g.calls().back();
    EXPECT_EQ(title.text, c.title);
    EXPECT_EQ(title.coords, (std::vector<double>{400 - c.offset, double(c.y)}));
    EXPECT_EQ(title.color, Black);
    EXPECT_EQ(title.textSize, 20);
}

// Seen from the equator, each title sits at y 30 with its own offset. Above a pole, the shaded
// modes name the hemisphere and take offset 200 at y 60. Latitude -0.5 reads as southern, 0 as
// northern, and viewpoint 5 behaves like the pole, while the illumination modes keep their title.
INSTANTIATE_TEST_SUITE_P(
    Titles, PlanetTitleTest,
    testing::Values(
        TitleCase{"noon", IlluminationAtLocalNoon, ViewFromEquator, 45, "Illuminated Planet at Local Noon", 110, 30},
        TitleCase{"sunrise above a pole keeps its title", IlluminationAtSunrise, ViewFromPole, -45,
                  "Illuminated Planet at Sunrise", 95, 30},
        TitleCase{"sunset", IlluminationAtSunset, ViewFromEquator, 45, "Illuminated Planet at Sunset", 95, 30},
        TitleCase{"daylight from the equator", HoursDaylight, ViewFromEquator, -45, "Hours of Daylight", 80, 30},
        TitleCase{"noon angle from the equator", LocalNoonSunAngle, ViewFromEquator, 45, "Local Noon Sun Angle", 100, 30},
        TitleCase{"peak energy from the equator", PeakSolarEnergy, ViewFromEquator, 45, "Solar Energy at Local Noon", 120, 30},
        TitleCase{"daily energy from the equator", TotalDailySolarEnergy, ViewFromEquator, 45, "Total Daily Solar Energy", 110, 30},
        TitleCase{"daylight above the south pole", HoursDaylight, ViewFromPole, -0.5,
                  "Hours of Daylight in Southern Hemisphere", 200, 60},
        TitleCase{"the equator is seen from the north", LocalNoonSunAngle, ViewFromPole, 0,
                  "Local Noon Sun Angle in Northern Hemisphere", 200, 60},
        TitleCase{"peak energy above the north pole", PeakSolarEnergy, ViewFromPole, 90,
                  "Local Noon Solar Energy in Northern Hemisphere", 200, 60},
        TitleCase{"daily energy above the south pole", TotalDailySolarEnergy, ViewFromPole, -90,
                  "Total Solar Energy in Southern Hemisphere", 200, 60},
        TitleCase{"any other viewpoint looks down on a pole", TotalDailySolarEnergy, 5, 45,
                  "Total Solar Energy in Northern Hemisphere", 200, 60}));

TEST_F(PlanetViewTest, AModeOutsideTheMenuComputesNothingAndDrawsNoTitle)
{
    // Modes 0 to 6 carry titles in these tests, so 7 falls past the menu.
    options.mode = 7;
    const RecordingContext g = draw();
    for (const char* title : {"Illuminated Planet at Local Noon", "Hours of Daylight", "Total Daily Solar Energy"})
        EXPECT_FALSE(g.findText(title)) << title;
    EXPECT_EQ(g.calls().back().kind, DrawCall::Line); // the selected latitude ends the view
}

TEST_F(PlanetViewTest, ATabOutsideTheStateDrawsOnlyTheGround)
{
    // Tab 9 is past the state's per-tab arrays. Only the ground fill is recorded, with nothing
    // after it.
    options.tab = 9;
    const RecordingContext g = draw();
    ASSERT_EQ(g.calls().size(), 1u);
    EXPECT_EQ(g.calls().front().kind, DrawCall::FilledRect);
}

} // namespace
} // namespace orbilux
