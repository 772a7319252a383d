// The north/south, east/west and map views: legends, horizon names, hourly
// suns and their labels, and the map view's flags.
#include "DailyTestSupport.h"

#include <string>

namespace orbilux {
namespace {

// Collects the filled ovals, in drawing order, whose colour is any of colors; with distinct
// colours each call appears once.
std::vector<DrawCall> sunDiscs(const RecordingContext& g, std::initializer_list<Rgb> colors)
{
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.callsOfKind(DrawCall::FilledOval))
        for (Rgb color : colors)
            if (c.color == color)
                out.push_back(c);
    return out;
}

// The horizon names are the two texts drawn just before "Z", left then right. Z sits 12 above the
// circle's top, 342 − r, at x 344.
TEST_F(DailyDiagramTest, SideViewLegendsAndHorizonNames)
{
    struct Row {
        const char* why;
        int view;
        double latitude;
        const char* first;
        const char* second;
        const char* left;
        const char* right;
    };
    const Row rows[] = {
        {"north/south", NorthSouthView, 45, "Looking into diagram is East,", "out of diagram is West.", "N", "S"},
        {"east/west", EastWestView, 45, "Looking into diagram is North,", "out of diagram is South.", "W", "E"},
        {"east/west at the north pole", EastWestView, 90, "Looking into diagram is North,",
         "out of diagram is South.", "S", "S"},
        {"north/south at the south pole", NorthSouthView, -90, "Looking into diagram is East,",
         "out of diagram is West.", "N", "N"},
    };
    // r ≈ 299.1, the canvas's sky radius.
    const double r = 685.0 * 300 / 687;
    for (const Row& row : rows) {
        options.viewMode = row.view;
        setLatitude(row.latitude);
        const RecordingContext g = draw();
        expectTextAt(g, row.first, 480, 30, PanelGrey, 16, row.why);
        expectTextAt(g, row.second, 500, 50, PanelGrey, 16, row.why);
        expectTextAt(g, "Green is the horizon, light blue is sky above horizon, and brown is below horizon.", 20,
                     670, PanelGrey, 16, row.why);
        expectTextAt(g, "Z", 344, 342 - r - 12, PanelGrey, 16, row.why);
        const std::vector<std::string> texts = g.texts();
        const auto z = std::find(texts.begin(), texts.end(), "Z");
        ASSERT_GE(z - texts.begin(), 2) << row.why;
        EXPECT_EQ(*(z - 2), row.left) << row.why;
        EXPECT_EQ(*(z - 1), row.right) << row.why;
    }
}

TEST_F(DailyDiagramTest, NoHourlySunsAndNoLabelsWithTheSliderAtNone)
{
    options.sunSize = 0;
    options.showTime = true;
    for (int view : {NorthSouthView, EastWestView, MapViewFromAbove}) {
        options.viewMode = view;
        // SunSolNight is filled with 7 first, so an unchanged array shows the flags were not
        // recomputed with sunSize 0.
        state.SunSolNight.fill(7);
        const RecordingContext g = draw();
        EXPECT_TRUE(sunDiscs(g, {SunUp, NorthSouthGrey, EastWestGrey}).empty()) << view;
        EXPECT_FALSE(g.findText("12")) << view;
        EXPECT_FALSE(g.findText("6")) << view;
        EXPECT_EQ(state.SunSolNight[0], 7) << view << ": the flags are not worked out";
    }
    options.viewMode = NorthSouthView;
    // Without suns, the north/south view's only black line is the line itself, and the east/west
    // view draws its path as 360 black lines.
    EXPECT_EQ(callsOf(draw(), DrawCall::Line, Black).size(), 1u) << "the line alone";
    options.viewMode = EastWestView;
    EXPECT_EQ(callsOf(draw(), DrawCall::Line, Black).size(), 360u) << "the ellipse alone";
}

TEST_F(DailyDiagramTest, NorthSouthSunsAndTheirHourLabels)
{
    struct Row {
        const char* why;
        double latitude;
        double p, q;
    };
    // p = Int((90 - |L|) / 5) and q = Int(|L| / 5).
    const Row rows[] = {
        {"equator: labels beside the sun", 0, 18, 0},
        {"45N", 45, 9, 9},
        {"45S: noon and midnight labels swap sides", -45, 9, 9},
        {"north pole: labels above and below", 90, 0, 18},
    };
    // At 45N, p = q = 9. "17" goes 9 left and 6.75 up of the 7 o'clock sun, and "7" goes 9 right
    // and 13.5 down. At the equator q = 0, which puts the pair level beside the sun.
    options.showTime = true;
    options.sunSize = 9;
    for (const Row& row : rows) {
        setLatitude(row.latitude);
        const RecordingContext g = draw();
        const NorthSouthSuns suns =
            northSouthSuns(canvasValues(), row.latitude, state.Declination, state.DtR, 685);
        const auto discs = sunDiscs(g, {SunUp, NorthSouthGrey});
        // The two sides are interleaved. discs[2k] is noon-side step k and discs[2k + 1] is
        // midnight-side step k, so discs[2] is step 1 and discs[13] is the midnight sun.
        ASSERT_EQ(discs.size(), 14u) << row.why;
        // Noon side first, then midnight side, step by step; odd sizes sit on half pixels.
        EXPECT_EQ(discs[2].coords, (std::vector<double>{suns.noonSide[1].at.x - 3.5, suns.noonSide[1].at.y - 3.5, 9, 9}))
            << row.why;
        EXPECT_EQ(discs[13].coords[0], suns.midnightSide[6].at.x - 3.5) << row.why;

        // Each sun between the line's ends carries two hours, one on either side. Noon-side step 1
        // holds 7 and 17; midnight-side step 3 holds 3 and 21.
        const PointD seven = suns.noonSide[1].at;
        expectTextAt(g, "17", seven.x - row.p, seven.y - 0.75 * row.q, Black, 16, row.why);
        expectTextAt(g, "7", seven.x + row.p, seven.y + 1.5 * row.q, Black, 16, row.why);
        const PointD three = suns.midnightSide[3].at;
        expectTextAt(g, "21", three.x - row.p, three.y - 0.75 * row.q, Black, 16, row.why);
        expectTextAt(g, "3", three.x + row.p, three.y + 1.5 * row.q, Black, 16, row.why);
        const PointD noon = suns.noonSide[6].at;
        const PointD midnight = suns.midnightSide[6].at;
        // South of the equator, noon's label moves q the other way and midnight's moves with it.
        const double side = row.latitude >= 0 ? 1 : -1;
        expectTextAt(g, "12", noon.x + side * row.q, noon.y - row.p, Black, 16, row.why);
        expectTextAt(g, "0", midnight.x - side * row.q, midnight.y + 1.5 * row.p, Black, 16, row.why);
        EXPECT_EQ(callsOf(g, DrawCall::Text, Black).size(), 24u) << row.why << ": one label an hour";
    }
}

TEST_F(DailyDiagramTest, EastWestHourLabelsBesideTheirSuns)
{
    options.viewMode = EastWestView;
    options.showTime = true;
    const RecordingContext g = draw();
    const EastWestSuns suns = eastWestSuns(canvasValues(), 45, state.Declination, state.DtR, 685);
    struct Row {
        const char* text;
        int k, dx, dy;
    };
    // Sun k stands for hour (6 − k) mod 24, so k 7 is 23. The east end's label goes 12 right and
    // the west end's 15 left. Labels below the horizon go 22 down and those above it 10 up, each
    // moving back 3 per digit.
    const Row rows[] = {{"6", 0, 12, 6}, {"5", 1, -3, 22}, {"0", 6, -3, 22}, {"23", 7, -6, 22},
                        {"18", 12, -15, 6}, {"12", 18, -6, -10}, {"10", 20, -6, -10}, {"9", 21, -3, -10},
                        {"7", 23, -3, -10}};
    for (const Row& r : rows) {
        const PointD at = suns.suns[size_t(r.k)].at;
        expectTextAt(g, r.text, at.x + r.dx, at.y + r.dy, Black, 16, r.text);
    }
    // Each sun is followed by its own label.
    const auto& calls = g.calls();
    // Disc and label alternate, so the second sun's disc is firstDisc + 2 and its label "5" is
    // firstDisc + 3.
    const auto firstDisc = std::find_if(calls.begin(), calls.end(), [](const DrawCall& c) {
        return c.kind == DrawCall::FilledOval && (c.color == SunUp || c.color == EastWestGrey);
    });
    ASSERT_NE(firstDisc, calls.end());
    EXPECT_EQ((firstDisc + 1)->text, "6");
    EXPECT_EQ((firstDisc + 3)->text, "5");
}

TEST_F(DailyDiagramTest, MapViewCompassGridAndPath)
{
    options.viewMode = MapViewFromAbove;
    options.directionGrid = true;
    struct Row {
        const char* why;
        double latitude;
        std::vector<std::string> letters; // in drawing order
    };
    const Row rows[] = {
        {"45N", 45, {"N", "E", "S", "W"}},
        {"north pole: south every way", 90, {"S", "S", "S", "S"}},
        {"south pole: north every way", -90, {"N", "N", "N", "N"}},
    };
    for (const Row& row : rows) {
        setLatitude(row.latitude);
        const RecordingContext g = draw();
        std::vector<std::string> letters;
        // Single-character grey texts are the compass letters. At either pole every direction
        // reads S or N, as on the side views.
        for (const DrawCall& c : callsOf(g, DrawCall::Text, PanelGrey))
            if (c.text.size() == 1)
                letters.push_back(c.text);
        EXPECT_EQ(letters, row.letters) << row.why;
        EXPECT_TRUE(g.findText("Looking down from zenith.")) << row.why;
        ASSERT_TRUE(g.findText("Use to navigate by sun and shadow.")) << row.why;
        EXPECT_EQ(g.findText("Use to navigate by sun and shadow.")->coords, (std::vector<double>{440, 50}));
        // There are 2 + 8 × 360 + 17 = 2899 white lines; the black lines are the path's 360
        // segments.
        EXPECT_EQ(callsOf(g, DrawCall::Line, White).size(), 2u + 8u * 360u + 17u) << row.why;
        EXPECT_EQ(callsOf(g, DrawCall::Line, Black).size(), 360u) << row.why;
        const auto disc = callsOf(g, DrawCall::Arc, MapGreen);
        ASSERT_EQ(disc.size(), 1u);
        // The full turn is given as 6.283. 342.5 is 685 / 2 kept as a fraction, unlike the sky
        // views' truncated 342.
        EXPECT_EQ(disc[0].arc.arcAngle, 6.283);
        EXPECT_EQ(disc[0].coords[0], 350);
        EXPECT_EQ(disc[0].coords[1], 342.5);
    }
}

TEST_F(DailyDiagramTest, MapViewSunsTakeTheFlagsOfTheSky)
{
    options.viewMode = MapViewFromAbove;
    options.showTime = true;
    struct Row {
        const char* why;
        double latitude, obliquity;
        int sol;
        int yellow;
    };
    // Sun k is yellow exactly when SunSolNight[k] is 1. At 45N on sol 1 that gives 9 suns up,
    // hours 8 to 16 inclusive.
    const Row rows[] = {
        {"45N in winter: up from 8 to 16", 45, 23.5, 1, 9},
        {"north pole in summer: up all day", 90, 23.5, 172, 24},
        {"north pole in winter: down all day", 90, 23.5, 1, 0},
        {"south pole in winter of the north: up all day", -90, 23.5, 1, 24},
        {"equator: every sun drawn as up", 0, 23.5, 1, 24},
    };
    for (const Row& row : rows) {
        setLatitude(row.latitude);
        setObliquity(row.obliquity);
        options.sol = row.sol;
        const RecordingContext g = draw();
        const auto discs = sunDiscs(g, {SunUp, EastWestGrey});
        ASSERT_EQ(discs.size(), 24u) << row.why;
        int yellow = 0;
        for (size_t k = 0; k < 24; ++k) {
            yellow += discs[k].color == SunUp;
            // At latitude 0 every sun is drawn up whatever the flags, so the flag check is skipped
            // there.
            if (row.latitude != 0) {
                EXPECT_EQ(discs[k].color == SunUp, state.SunSolNight[k] == 1) << row.why << ", sun " << k;
            }
        }
        EXPECT_EQ(yellow, row.yellow) << row.why;
    }
    // In the south midnight reads "00" at the bottom of the path.
    setLatitude(-30);
    const RecordingContext south = draw();
    EXPECT_TRUE(south.findText("00"));
    // No plain "0" is drawn at all: in the south midnight appears only as "00".
    EXPECT_FALSE(south.findText("0"));
}

// The flags come from the on-screen canvas's pixels even when the drawing
// goes to the 800 × 700 picture. At the pole with the star on the horizon
// all day they come out of rounding alone and differ between some widths.
TEST_F(DailyDiagramTest, ExportedMapTakesItsFlagsFromTheCanvasWidth)
{
    // At the pole with obliquity 0 and declination 0, the star stays on the horizon all day.
    setLatitude(90);
    setObliquity(0);
    // Works out the flags on a copy for a given canvas width and leaves the fixture's state
    // untouched.
    const auto flagsOf = [&](int width) {
        SimulationState s = state;
        s.Declination = 0;
        s.SunAboveBelowHorizon(DailyTrendsTab, width);
        return s.SunSolNight;
    };
    // Searches upward from 701 for the first width whose flags differ from 700's. The assert fails
    // the test if no width below 2000 does.
    int otherWidth = 701;
    while (otherWidth < 2000 && flagsOf(otherWidth) == flagsOf(700))
        ++otherWidth;
    ASSERT_LT(otherWidth, 2000) << "the case must tell two widths apart";

    options.viewMode = MapViewFromAbove;
    for (int width : {700, otherWidth}) {
        // canvasWidth stands for the on-screen canvas while the drawing itself is 800 × 700. Both
        // the state's flags and the disc colours must follow that width.
        options.canvasWidth = width;
        const RecordingContext g = draw(800, 700);
        const auto flags = flagsOf(width);
        EXPECT_EQ(state.SunSolNight, flags) << width;
        const auto discs = sunDiscs(g, {SunUp, EastWestGrey});
        ASSERT_EQ(discs.size(), 24u);
        for (size_t k = 0; k < 24; ++k)
            EXPECT_EQ(discs[k].color == SunUp, flags[k] == 1) << "canvas width " << width << ", sun " << k;
    }
}

} // namespace
} // namespace orbilux
