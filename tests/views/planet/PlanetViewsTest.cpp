// The two viewpoints through the recording: where the location, its beam
// and its horizon go, and what is drawn where no sunrise or sunset exists.
#include "PlanetTestSupport.h"

#include "model/NumberFormat.h"

#include <cmath>
#include <string>

namespace orbilux {
namespace {

const std::string Deg = DegreeSign;
constexpr Rgb Beam{240, 240, 0};
constexpr Rgb Green{0, 200, 0};
constexpr Rgb Orange{255, 120, 0};
constexpr Rgb PolarBlue{150, 150, 255};

// At 700 × 687 the disc has radius 215 around (350, 343).
constexpr double R = 215;
constexpr double Xc = 350;
constexpr double Yc = 343;

void expectLine(const DrawCall& line, double x1, double y1, double x2, double y2, const char* what)
{
    ASSERT_EQ(line.coords.size(), 4u) << what;
    EXPECT_NEAR(line.coords[0], x1, 1e-9) << what;
    EXPECT_NEAR(line.coords[1], y1, 1e-9) << what;
    EXPECT_NEAR(line.coords[2], x2, 1e-9) << what;
    EXPECT_NEAR(line.coords[3], y2, 1e-9) << what;
}

// From the equator at noon the location sits on the right-hand rim at its
// latitude's height, the horizon tangent there, the zenith outward and the
// beam toward the star, raised by the declination.
TEST_F(PlanetViewTest, NoonLocationHorizonZenithAndBeamNorthAndSouth)
{
    const double d = RoundedDtR;
    for (double latitude : {45.0, -30.0}) {
        setLatitude(latitude);
        const RecordingContext g = draw(700, 687);
        const double phi = latitude * d;
        const double delta = state.Declination * d;
        const double px = Xc + R * std::cos(phi);
        const double py = Yc - R * std::sin(phi);
        const double hx = 60 * std::cos((latitude + 90) * d);
        const double hy = 60 * std::sin((latitude + 90) * d);
        expectLine(onlyCall(g, DrawCall::Line, Green), px + hx + 1, py - hy + 1, px - hx + 1, py + hy + 1,
                   "horizon");
        expectLine(onlyCall(g, DrawCall::Line, Magenta), px, py, px + 60 * std::cos(phi),
                   py - 60 * std::sin(phi), "zenith");
        const DrawCall beam = onlyCall(g, DrawCall::Line, Beam);
        expectLine(beam, px, py, px + 500 * std::cos(delta), py - 500 * std::sin(delta), "beam");
        EXPECT_EQ(beam.penWidth, 6);
        // North of the equator the location is above the centre, south below.
        EXPECT_EQ(py < Yc, latitude > 0) << latitude;
        const DrawCall chord = callsOf(g, DrawCall::Line, Orange).at(0);
        expectLine(chord, Xc - R * std::cos(phi), py, px, py, "selected latitude");
        EXPECT_TRUE(callsOf(g, DrawCall::FilledOval, Magenta).empty()) << "no dot at noon";
    }
}

TEST_F(PlanetViewTest, ShadedModesShowTheValueTwiceAndColourEveryStep)
{
    options.mode = HoursDaylight;
    const RecordingContext g = draw(700, 687);
    std::vector<DrawCall> texts;
    for (const DrawCall& c : g.callsOfKind(DrawCall::Text))
        if (c.text == "8.6 hr")
            texts.push_back(c);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].coords, (std::vector<double>{10, 170}));
    EXPECT_EQ(texts[0].color, Grey);
    EXPECT_EQ(texts[1].color, Orange);
    const double phi = 45 * RoundedDtR;
    EXPECT_NEAR(texts[1].coords[0], Xc + R * std::cos(phi) + 60 * std::cos(phi) + 8, 1e-9);

    // 361 lines from the south pole up, each a little above its latitude, in
    // the frame's pen (over the same lines in a wider pen).
    const double pw = 2.15;
    std::vector<DrawCall> lines;
    for (const DrawCall& c : g.callsOfKind(DrawCall::Line))
        if (c.penWidth == pw)
            lines.push_back(c);
    ASSERT_EQ(lines.size(), 361u);
    EXPECT_EQ(g.callsOfKind(DrawCall::Line).at(361).penWidth, pw);
    expectLine(lines[180], Xc - R + pw / 4, Yc - pw / 3, Xc + R - pw / 2, Yc - pw / 3, "equator");
    EXPECT_EQ(lines[0].color, White);   // the south pole in its polar day on sol 1
    EXPECT_EQ(lines[360].color, Black); // the north pole in its night
    EXPECT_EQ(lines[180].color, (Rgb{127, 127, 127}));
}

struct TerminatorCase {
    const char* why;
    int mode;
    double obliquity;
    int precession;
    int sol;
    double latitude;
    double declination; // the star's, which the case is about (to 0.05º)
    bool dot;
};

void PrintTo(const TerminatorCase& c, std::ostream* os)
{
    *os << c.why;
}

class TerminatorTest : public PlanetViewTest, public testing::WithParamInterface<TerminatorCase> {};

// Sunrise and sunset from the equator: the dot where the terminator crosses
// the latitude's height with its beam toward the star, or the note there.
TEST_P(TerminatorTest, DotAndBeamOrNote)
{
    const TerminatorCase& c = GetParam();
    options.mode = c.mode;
    setObliquity(c.obliquity);
    setPrecession(c.precession);
    options.sol = c.sol;
    setLatitude(c.latitude);
    const RecordingContext g = draw(700, 687);
    EXPECT_NEAR(state.Declination, c.declination, 0.05);
    const double delta = state.Declination * RoundedDtR;
    const double ys = -R * std::sin(c.latitude * RoundedDtR);
    const double sunward = c.mode == IlluminationAtSunrise ? 1 : -1;
    const double xs = delta == 0 ? 0 : sunward * ys * std::tan(delta);
    const std::vector<DrawCall> dots = callsOf(g, DrawCall::FilledOval, Magenta);
    const std::vector<DrawCall> beams = callsOf(g, DrawCall::Line, Beam);
    const std::optional<DrawCall> note =
        g.findText(c.mode == IlluminationAtSunrise ? "No Sunrise" : "No Sunset");
    if (!c.dot) {
        EXPECT_TRUE(dots.empty());
        EXPECT_TRUE(beams.empty());
        ASSERT_TRUE(note);
        EXPECT_EQ(note->coords, (std::vector<double>{Xc - 30, Yc + ys - 4}));
        EXPECT_EQ(note->color, Black);
        return;
    }
    EXPECT_FALSE(note);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots[0].coords[0], Xc + xs - 4, 1e-6);
    EXPECT_NEAR(dots[0].coords[1], Yc + ys - 4, 1e-9);
    ASSERT_EQ(beams.size(), 1u);
    expectLine(beams[0], Xc + xs, Yc + ys, Xc + xs + sunward * 500 * std::cos(delta),
               Yc + ys - 500 * std::sin(delta), c.why);
    EXPECT_TRUE(callsOf(g, DrawCall::Line, Green).empty()) << "no horizon at sunrise or sunset";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminatorTest,
    testing::Values(
        TerminatorCase{"sunrise, star on the equator: on the vertical", IlluminationAtSunrise, 0, 256, 1, 60, 0, true},
        TerminatorCase{"sunset, star on the equator: mirrored", IlluminationAtSunset, 0, 256, 1, -89.5, 0, true},
        TerminatorCase{"sunrise, 45N in northern winter", IlluminationAtSunrise, 23.5, 256, 1, 45, -23.07, true},
        TerminatorCase{"sunset, 45S in northern winter", IlluminationAtSunset, 23.5, 256, 1, -45, -23.07, true},
        TerminatorCase{"sunrise, polar night at 80N", IlluminationAtSunrise, 23.5, 256, 1, 80, -23.07, false},
        TerminatorCase{"sunset, polar day at 80S", IlluminationAtSunset, 23.5, 256, 1, -80, -23.07, false},
        TerminatorCase{"sunrise, star over the north pole", IlluminationAtSunrise, 90, 90, 4, 10, 90, false},
        TerminatorCase{"sunset, star over the south pole", IlluminationAtSunset, 90, 270, 4, -10, -90, false}));

TEST(PlanetTerminator, UprightTerminatorOnTheVerticalAndSunsetMirrorsSunrise)
{
    const TerminatorCrossing upright = terminatorCrossing(IlluminationAtSunrise, 200, 0, 0.5);
    EXPECT_EQ(upright.xs, 0);
    EXPECT_TRUE(upright.visible);
    const TerminatorCrossing rise = terminatorCrossing(IlluminationAtSunrise, 200, 0.3, 0.6);
    const TerminatorCrossing set = terminatorCrossing(IlluminationAtSunset, 200, 0.3, 0.6);
    EXPECT_DOUBLE_EQ(set.xs, -rise.xs);
    EXPECT_EQ(set.ys, rise.ys);
    const TerminatorCrossing none = terminatorCrossing(IlluminationAtSunrise, 0, 0, 0.5);
    EXPECT_TRUE(std::isfinite(none.xs) && std::isfinite(none.ys));
}

// Above a pole: the day-night boundary bulges R |sin δ| to the side the
// star's hemisphere gives, and the polygon closes along the left rim.
TEST(PlanetNightPolygon, BoundaryBulgeAndLeftRim)
{
    std::array<int, 362> points{};
    const double sin10 = std::sin(10 * RoundedDtR);
    fillNightPolygon(points, R, 350, 343, sin10, -1, RoundedDtR);
    const std::vector<IntPoint> v = polygonVertices(points);
    ASSERT_EQ(v.size(), 180u);
    EXPECT_EQ(v[0], (IntPoint{350, 128}));                           // top of the disc
    EXPECT_EQ(v[45], (IntPoint{int(std::trunc(350 - R * sin10)), 343})); // bulge at the middle
    EXPECT_EQ(v[90].x, 350);                                         // bottom of the disc
    // The left end of the rim: cos 90º through the rounded DtR is a hair
    // below 0, so the truncated y is one pixel up.
    EXPECT_EQ(v[91 + 44], (IntPoint{135, 342}));
    EXPECT_EQ(points[0], 0);
    EXPECT_EQ(points[361], 0);

    fillNightPolygon(points, R, 350, 343, sin10, 1, RoundedDtR);
    EXPECT_EQ(polygonVertices(points)[45].x, int(std::trunc(350 + R * sin10)));
}

struct PoleCase {
    const char* why;
    int mode;
    double latitude;
    double declination;
    bool found;
    bool leftOfCentre;
    bool belowCentre;
};

TEST(PlanetSunriseAbovePole, SideAndHalfOrNothing)
{
    const PoleCase cases[] = {
        {"north, star north: sunrise left and below", IlluminationAtSunrise, 40, 10, true, true, true},
        {"north, star north: sunset left and above", IlluminationAtSunset, 40, 10, true, true, false},
        {"south, star north: right", IlluminationAtSunrise, -40, 10, true, false, true},
        {"north, star south: right", IlluminationAtSunset, 40, -10, true, false, false},
        {"south, star south: left", IlluminationAtSunrise, -40, -10, true, true, true},
        {"midnight sun at 70N on the solstice", IlluminationAtSunrise, 70, 23.44, false, false, false},
        {"midnight sun at 70N at sunset", IlluminationAtSunset, 70, 23.44, false, false, false},
        {"star straight over the pole", IlluminationAtSunrise, 45, 90, false, false, false},
    };
    for (const PoleCase& c : cases) {
        const std::optional<PointD> p =
            sunriseSunsetAbovePole(c.mode, R, 350, 343, c.latitude, c.declination, RoundedDtR);
        ASSERT_EQ(p.has_value(), c.found) << c.why;
        if (!p)
            continue;
        EXPECT_EQ(p->x < 350, c.leftOfCentre) << c.why;
        EXPECT_EQ(p->y > 343, c.belowCentre) << c.why;
        // The point lies on the location's circle.
        EXPECT_NEAR(std::hypot(p->x - 350, p->y - 343), R * std::cos(c.latitude * RoundedDtR), 1e-9) << c.why;
    }
    const std::optional<PointD> equator =
        sunriseSunsetAbovePole(IlluminationAtSunset, R, 350, 343, 0, 23.5, RoundedDtR);
    ASSERT_TRUE(equator);
    EXPECT_EQ(equator->x, 350);
    EXPECT_EQ(equator->y, 343 - R);
}

TEST_F(PlanetViewTest, AbovePoleNoonDotOrNoDaylight)
{
    options.viewpoint = ViewFromPole;
    struct Case {
        double latitude;
        bool daylight;
    };
    // Sol 1: the star at -23.07. 66.9N still sees it at noon, 80N does not.
    for (const Case c : {Case{45, true}, Case{66.5, true}, Case{80, false}, Case{-80, true}}) {
        setLatitude(c.latitude);
        const RecordingContext g = draw(700, 687);
        const double rho = R * std::cos(c.latitude * RoundedDtR);
        const std::vector<DrawCall> dots = callsOf(g, DrawCall::FilledOval, Magenta);
        const std::optional<DrawCall> note = g.findText("No Daylight");
        if (c.daylight) {
            ASSERT_EQ(dots.size(), 1u) << c.latitude;
            EXPECT_NEAR(dots[0].coords[0], Xc + rho - 4, 1e-9);
            EXPECT_EQ(dots[0].coords[1], Yc - 4);
            expectLine(onlyCall(g, DrawCall::Line, Beam), Xc + rho, Yc, Xc + rho + 500, Yc, "beam");
            EXPECT_FALSE(note) << c.latitude;
        } else {
            EXPECT_TRUE(dots.empty()) << c.latitude;
            ASSERT_TRUE(note) << c.latitude;
            EXPECT_NEAR(note->coords[0], Xc + rho + 6, 1e-9);
            EXPECT_EQ(note->coords[1], Yc + 12);
        }
        // The orange circle and its text are drawn either way.
        EXPECT_FALSE(callsOf(g, DrawCall::Oval, Orange).empty()) << c.latitude;
        EXPECT_TRUE(g.findText(latitudeText(c.latitude))) << c.latitude;
    }
}

TEST_F(PlanetViewTest, AbovePoleMidnightSunAndStarOverThePoleDrawNoBeam)
{
    options.viewpoint = ViewFromPole;
    for (int mode : {1, 2}) {
        options.mode = mode;
        // Midsummer at 70N: the star never sets.
        options.sol = 172;
        setLatitude(70);
        RecordingContext g = draw();
        EXPECT_TRUE(callsOf(g, DrawCall::Line, Beam).empty()) << mode;
        EXPECT_TRUE(callsOf(g, DrawCall::FilledOval, Magenta).empty()) << mode;
        EXPECT_FALSE(g.findText("No Daylight"));
        // Obliquity 90, precession 90, perihelion: the star straight over the north pole.
        setObliquity(90);
        setPrecession(90);
        options.sol = PerihelionSol;
        setLatitude(45);
        g = draw();
        EXPECT_EQ(state.Declination, 90);
        EXPECT_TRUE(callsOf(g, DrawCall::Line, Beam).empty()) << mode;
        EXPECT_TRUE(g.nonFiniteCalls().empty());
        state = openedState();
    }
}

TEST_F(PlanetViewTest, AbovePoleLabelsNameTheSeenHemisphereAndPointCirclesAreLeftOut)
{
    options.viewpoint = ViewFromPole;
    options.referenceLatitudes = true;
    options.longitudes = true;
    setObliquity(0);
    setLatitude(-90);
    const RecordingContext g = draw(700, 687);
    EXPECT_TRUE(g.findText("0.0" + Deg + "S"));  // the tropic on the equator
    ASSERT_TRUE(g.findText("90.0" + Deg + "S")); // the polar circle at the pole
    EXPECT_TRUE(g.findText("90.0" + Deg + "S")->color == PolarBlue);
    EXPECT_EQ(callsOf(g, DrawCall::Line, PolarBlue).size(), 13u);
    // The polar circle and the selected latitude at the pole have no size.
    for (const DrawCall& c : g.callsOfKind(DrawCall::Oval))
        EXPECT_GT(c.coords[2], 0) << c.color.r << "," << c.color.g << "," << c.color.b;
    EXPECT_TRUE(callsOf(g, DrawCall::Oval, Orange).empty());
    EXPECT_TRUE(g.findText("Illuminated Planet Viewed Above South Pole"));
}

// On a high-resolution screen the rings are made in its own pixels, not
// made at 1× and scaled up into a blur: the picture covers the same place
// with twice the pixels.
TEST_F(PlanetViewTest, AbovePoleTheRingsAreMadeAtTheDevicesPixelRatio)
{
    options.viewpoint = ViewFromPole;
    options.mode = HoursDaylight;
    const double ratios[] = {1.0, 2.0, 1.5};
    std::vector<DrawCall> pictures;
    for (double ratio : ratios) {
        RecordingContext g(700, 687);
        g.setDevicePixelRatio(ratio);
        DrawPlanetViewDiagram(g, state, options);
        const std::vector<DrawCall> drawn = g.callsOfKind(DrawCall::Picture);
        ASSERT_EQ(drawn.size(), 1u) << ratio;
        pictures.push_back(drawn.front());
    }
    const DrawCall& once = pictures[0];
    const DrawCall& twice = pictures[1];
    EXPECT_EQ(once.pictureWidth, once.coords[2]);
    EXPECT_EQ(twice.pictureWidth, 2 * once.pictureWidth);
    EXPECT_EQ(twice.pictureHeight, 2 * once.pictureHeight);
    EXPECT_EQ(twice.coords, once.coords); // the same place on the canvas
    for (size_t k = 0; k < pictures.size(); ++k) {
        const DrawCall& p = pictures[k];
        EXPECT_EQ(p.pictureWidth % 2, 0) << "an even size keeps the centre on a pixel corner";
        EXPECT_NEAR(p.pictureWidth / p.coords[2], ratios[k], 1e-9) << "one picture pixel a device pixel";
        EXPECT_EQ(p.coords[0] + p.coords[2] / 2, once.coords[0] + once.coords[2] / 2) << "centred on the planet";
    }
    EXPECT_GE(pictures[2].pictureWidth, 1.5 * once.coords[2]);
}

// The shaded hemisphere is laid from the equator inward above the north
// pole: where two strokes overlap, the inner, later circle shows.
TEST(PlanetShadedHemisphere, LaterCircleShowsWhereStrokesOverlap)
{
    LatitudeTables t;
    for (int i = 0; i < LatitudeStepCount; ++i)
        t.LatitudeShadeTable[size_t(i)] = i % 256;
    const HemisphereRings north = hemisphereRings(t, R, 2.15, true, RoundedDtR);
    EXPECT_EQ(north.radius.front(), R);
    EXPECT_EQ(north.shade.front(), 180);
    // Near the equator the circles crowd: only the outermost reaches this far.
    EXPECT_EQ(hemisphereShadeAt(north, R + 1.07), 180);
    EXPECT_EQ(hemisphereShadeAt(north, R + 1), 183);
    EXPECT_EQ(hemisphereShadeAt(north, R + 1.2), -1);
    const double r300 = R * std::cos(60 * RoundedDtR);
    EXPECT_EQ(hemisphereShadeAt(north, r300), 300 % 256);
    EXPECT_EQ(hemisphereShadeAt(north, r300 + 1.5), 299 % 256);
    EXPECT_EQ(hemisphereShadeAt(north, 0.1), -1); // the pole is a dot of its own

    const HemisphereRings south = hemisphereRings(t, R, 2.15, false, RoundedDtR);
    EXPECT_EQ(south.shade.back(), 180);
    EXPECT_EQ(hemisphereShadeAt(south, r300), 60);
    EXPECT_EQ(hemisphereShadeAt(south, r300 + 1.5), 61);
}

} // namespace
} // namespace orbilux
