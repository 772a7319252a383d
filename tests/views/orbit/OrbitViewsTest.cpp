// The three views of the orbit diagram, through the recording context.
#include "OrbitTestSupport.h"

#include "model/NumberFormat.h"

#include <cmath>
#include <ostream>
#include <string>

namespace orbilux {
namespace {

const std::string Deg = DegreeSign;

PointD lineStart(const DrawCall& line)
{
    return {line.coords[0], line.coords[1]};
}

PointD lineEnd(const DrawCall& line)
{
    return {line.coords[2], line.coords[3]};
}

TEST_F(OrbitDiagramTest, FromAboveAtTheStart)
{
    const RecordingContext g = draw();
    // Star at the focus, Int(400 + 210 × 0.017).
    const auto star = callsOf(g, DrawCall::FilledOval, StarYellow);
    ASSERT_EQ(star.size(), 1u);
    EXPECT_EQ(star[0].coords, (std::vector<double>{353, 242, 100, 100}));

    const auto halves = g.callsOfKind(DrawCall::Arc);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0].color, LitColor);
    EXPECT_EQ(halves[1].color, DarkColor);
    EXPECT_DOUBLE_EQ(halves[0].arc.startAngle, state.Pi / 2 - state.ThetaFocus[PlanetOrbitTab]);
    EXPECT_DOUBLE_EQ(halves[1].arc.startAngle, halves[0].arc.startAngle + state.Pi);
    EXPECT_EQ(halves[0].arc.width, 150);

    // 45ºN is whole (45 >= 23.5 + 20), labelled at its point 180.
    const auto orange = callsOf(g, DrawCall::Line, SelectedOrange);
    ASSERT_EQ(orange.size(), 360u);
    const PointD q180 = lineStart(orange[180]);
    expectTextAt(g, "45.0" + Deg + "N", q180.x - 12, q180.y - 6, SelectedOrange);

    EXPECT_TRUE(callsOf(g, DrawCall::Line, SpecialBlue).empty());
    EXPECT_EQ(callsOf(g, DrawCall::Line, MarkerCyan).size(), 2u);
    EXPECT_EQ(callsOf(g, DrawCall::FilledOval, PoleBlue).size(), 1u);
    EXPECT_EQ(callsOf(g, DrawCall::Line, Red).size(), 1u); // 125 sin 23.5 < 75: no far part
    EXPECT_FALSE(g.findText("the other is the Arctic Circle (90" + Deg + " - obliquity)."));
}

TEST_F(OrbitDiagramTest, FromAboveWithSpecialLatitudes)
{
    options.showSpecialLatitudes = true;
    const RecordingContext g = draw();
    const auto blue = callsOf(g, DrawCall::Line, SpecialBlue);
    // The equator's half (points 90..270), then the whole polar circle at 66.5.
    ASSERT_EQ(blue.size(), 180u + 360u);
    EXPECT_EQ(callsOf(g, DrawCall::Line, SelectedOrange).size(), 360u);

    const PointD q221 = lineEnd(blue[220 - 90]);
    expectTextAt(g, "0" + Deg, q221.x - 12, q221.y - 6, SpecialBlue);
    // The polar label stands beside the point opposite its point 240.
    const DrawCall marker = callsOf(g, DrawCall::Line, MarkerCyan).front();
    const PointD centre{marker.coords[0] - 4, marker.coords[1] + 4};
    const PointD q240 = lineStart(blue[180 + 240]);
    expectTextAt(g, "66.5" + Deg + "N", 2 * centre.x - q240.x - 6, 2 * centre.y - q240.y - 3, SpecialBlue);

    const std::optional<DrawCall> legend =
        g.findText("the other is the Arctic Circle (90" + Deg + " - obliquity).");
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->coords, (std::vector<double>{400, 625}));
    EXPECT_EQ(legend->textSize, 18);
    EXPECT_TRUE(g.findText("Blue half circle represents the Equator (0" + Deg + "),"));
}

TEST_F(OrbitDiagramTest, FromAboveTheSelectedArcsLabelTheirStartEvenOutsideTheDisc)
{
    setLatitude(30); // below 23.5 + 20: two partial arcs
    const RecordingContext g = draw();
    const auto orange = callsOf(g, DrawCall::Line, SelectedOrange);
    ASSERT_FALSE(orange.empty());
    EXPECT_LT(orange.size(), 359u);
    // Both arcs start at point 180; the label comes before either is walked.
    const std::optional<DrawCall> label = g.findText("30.0" + Deg + "N");
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->coords[0], orange[0].coords[0] - 12, 1e-9);
    EXPECT_NEAR(label->coords[1], orange[0].coords[1] - 6, 1e-9);
}

TEST_F(OrbitDiagramTest, FromBelowAtTheStart)
{
    options.viewMode = ViewFromBelow;
    options.showSpecialLatitudes = true;
    const RecordingContext g = draw();
    // 45ºN lies beyond 90 (1 - cos 23.5) and is hidden from below.
    EXPECT_TRUE(callsOf(g, DrawCall::Line, SelectedOrange).empty());
    EXPECT_FALSE(g.findText("45.0" + Deg + "N"));

    const auto blue = callsOf(g, DrawCall::Line, SpecialBlue);
    ASSERT_EQ(blue.size(), 180u + 360u);
    expectTextAt(g, "0" + Deg, lineStart(blue[200 - 90]).x - 12, lineStart(blue[200 - 90]).y - 6, SpecialBlue);
    const PointD q20 = lineStart(blue[180 + 20]);
    expectTextAt(g, "66.5" + Deg + "S", q20.x - 12, q20.y - 6, SpecialBlue);
    EXPECT_TRUE(g.findText("the other is the Antarctic Circle (90" + Deg + " - obliquity)."));

    const auto halves = g.callsOfKind(DrawCall::Arc);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_DOUBLE_EQ(halves[0].arc.startAngle, state.ThetaFocus[PlanetOrbitTab] + state.Pi / 2);
}

// At obliquity 90 the polar circle is the equator, a half circle: from below
// it is drawn again over the equator's, from above it is left out.
TEST_F(OrbitDiagramTest, AtObliquity90ThePolarCircleIsTheEquator)
{
    struct Case {
        int view;
        size_t halves;
    };
    for (const Case c : {Case{ViewFromBelow, 2}, Case{ViewFromAbove, 1}}) {
        options.viewMode = c.view;
        options.showSpecialLatitudes = true;
        setObliquity(90);
        const RecordingContext g = draw();
        const auto blue = callsOf(g, DrawCall::Line, SpecialBlue);
        ASSERT_EQ(blue.size(), 180 * c.halves) << c.view;
        for (size_t i = 0; c.halves == 2 && i < 180; ++i)
            EXPECT_EQ(blue[i].coords, blue[180 + i].coords) << i;
        size_t zeros = 0;
        for (const std::string& text : g.texts())
            zeros += text == "0" + Deg;
        EXPECT_EQ(zeros, c.halves) << c.view;
        EXPECT_EQ(callsOf(g, DrawCall::Line, Red).size(), 2u); // the far part reaches past the disc
    }
}

TEST_F(OrbitDiagramTest, FromBelowASouthernSelectedLatitudeNamedFromItsNumber)
{
    options.viewMode = ViewFromBelow;
    setLatitude(-66.5); // whole: at or below -(23.5 + 20)
    const RecordingContext g = draw();
    const auto orange = callsOf(g, DrawCall::Line, SelectedOrange);
    ASSERT_EQ(orange.size(), 360u);
    const PointD q20 = lineStart(orange[20]);
    expectTextAt(g, "66.5" + Deg + "S", q20.x - 12, q20.y - 6, SelectedOrange);
}

// Where each view labels the selected latitude, worked out from the circle
// that the state keeps after the drawing (the selected one is drawn last):
// the label stands 12 left of and 6 above a point of that circle.
struct SelectedLabelCase {
    const char* why;
    int view;
    double obliquity;
    int precession;
    double latitude;
    const char* text;
    int point;
    enum Form { Q, BelowWhole, BelowHalf, BelowArc } form; // how the view places point k
};

class SelectedLabelTest : public OrbitDiagramTest,
                          public testing::WithParamInterface<SelectedLabelCase> {};

TEST_P(SelectedLabelTest, StandsBesideItsPoint)
{
    const SelectedLabelCase& c = GetParam();
    SCOPED_TRACE(c.why);
    options.viewMode = c.view;
    setObliquity(c.obliquity);
    setPrecession(c.precession);
    setLatitude(c.latitude);
    const RecordingContext g = draw();

    const double angle = planetOrbitAngle(options.sol, state.Pi);
    const double xPlanet = state.MajorEllipticalAxis[PlanetOrbitTab] * std::cos(angle);
    const double yPlanet = state.MinorEllipticalAxis[PlanetOrbitTab] * std::sin(angle);
    const double cy = c.view == ViewFromAbove ? 292 - yPlanet
        : c.view == ViewFromBelow             ? 292 + yPlanet
                                              : 292;
    const PointD centre{400 + xPlanet, cy};
    const double xE = state.xEllCenter;
    const double yE = state.yEllCenter;
    const double ex = state.EllipseX[size_t(c.point)];
    const double ey = state.EllipseY[size_t(c.point)];
    PointD at;
    switch (c.form) {
    case SelectedLabelCase::Q: at = {centre.x - (xE + ex), centre.y - (yE + ey)}; break;
    case SelectedLabelCase::BelowWhole: at = {centre.x - xE - ex, centre.y + yE + ey}; break;
    case SelectedLabelCase::BelowHalf: at = {centre.x - xE + ex, centre.y - yE - ey}; break;
    case SelectedLabelCase::BelowArc: at = {centre.x + (ex - xE), centre.y - (ey - yE)}; break;
    }
    expectTextAt(g, c.text, at.x - 12, at.y - 6, c.view == ViewFromSide ? SideOrange : SelectedOrange);
}

INSTANTIATE_TEST_SUITE_P(
    Views, SelectedLabelTest,
    testing::Values(
        SelectedLabelCase{"above, half: after the segment from 180, at its end", ViewFromAbove,
                          23.5, 256, 0, "0\u00BA", 181, SelectedLabelCase::Q},
        SelectedLabelCase{"below, half: after the segment from 200, at its end", ViewFromBelow,
                          23.5, 256, 0, "0\u00BA", 201, SelectedLabelCase::BelowHalf},
        SelectedLabelCase{"below, arcs of the south: after the segment from 200", ViewFromBelow,
                          23.5, 256, -30, "30\u00BAS", 201, SelectedLabelCase::BelowArc},
        SelectedLabelCase{"below, arcs of the north: named from the number", ViewFromBelow, 23.5,
                          256, 5, "5\u00BAN", 201, SelectedLabelCase::BelowArc},
        SelectedLabelCase{"side, precession 90 to 270: the first arc, past 240", ViewFromSide,
                          23.5, 256, 45, "45.0\u00BAN", 241, SelectedLabelCase::Q},
        SelectedLabelCase{"side, precession exactly 90 starts at 180 too", ViewFromSide, 29.5, 90,
                          45, "45.0\u00BAN", 241, SelectedLabelCase::Q},
        SelectedLabelCase{"side, other precessions: the second arc, down past 240", ViewFromSide,
                          23.5, 0, -70, "70.0\u00BAS", 239, SelectedLabelCase::Q}));

// Side view

int sideCircleLines(const RecordingContext& g, Rgb color)
{
    return int(callsOf(g, DrawCall::Line, color).size());
}

struct ClampCase {
    double obliquity;
    int precession;
};

void PrintTo(const ClampCase& c, std::ostream* out)
{
    *out << "obliquity " << c.obliquity << ", precession " << c.precession;
}

class SideViewClampTest : public OrbitDiagramTest, public testing::WithParamInterface<ClampCase> {};

// Obliquities where the apparent axis length rounds above the radius at the
// design size: the circles must still be drawn.
TEST_P(SideViewClampTest, LatitudeCirclesAtPrecession90And270)
{
    options.viewMode = ViewFromSide;
    options.showSpecialLatitudes = true;
    setObliquity(GetParam().obliquity);
    setPrecession(GetParam().precession);
    const RecordingContext g = draw();
    EXPECT_GT(sideCircleLines(g, {0, 0, 255}), 0);
    EXPECT_GT(sideCircleLines(g, SideOrange), 0);
    EXPECT_TRUE(g.findText("45.0" + Deg + "N"));
}

INSTANTIATE_TEST_SUITE_P(RoundedAboveOne, SideViewClampTest,
                         testing::Values(ClampCase{29.5, 90}, ClampCase{39, 90},
                                         ClampCase{75.5, 270}, ClampCase{79.5, 90},
                                         ClampCase{80.5, 270}, ClampCase{86, 90}));

TEST_F(OrbitDiagramTest, SideViewComputesCirclesAt89Point9AndKeepsTheUsersNinety)
{
    options.viewMode = ViewFromSide;
    setObliquity(90);
    setPrecession(45);
    setLatitude(30);
    options.orbitPerpendicular = false;
    options.sol = 100; // planet behind the star: the axis comes after the circles
    const RecordingContext g = draw();
    EXPECT_EQ(state.Obliquity[PlanetOrbitTab], 90);
    EXPECT_EQ(state.ObliquityOut[PlanetOrbitTab], "90.0" + Deg);
    EXPECT_GT(sideCircleLines(g, SideOrange), 0);

    // The axis lies in the orbit's plane: from the rim out on the left, from
    // the pole out on the right.
    const auto red = callsOf(g, DrawCall::Line, Red);
    ASSERT_EQ(red.size(), 2u);
    const double xc = 400 + state.MajorEllipticalAxis[PlanetOrbitTab] * std::cos(
                                    planetOrbitAngle(100, state.Pi));
    const double s45 = std::sin(45 * state.DtR);
    const double expected[2][4] = {{xc - 75, 292, xc - 125 * s45, 292},
                                   {xc + 75 * s45, 292, xc + 125 * s45, 292}};
    for (size_t i = 0; i < 2; ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(red[i].coords[k], expected[i][k], 1e-6) << i << " " << k;

    setObliquity(89.5);
    draw();
    EXPECT_EQ(state.Obliquity[PlanetOrbitTab], 89.5);
}

TEST_F(OrbitDiagramTest, SideViewStarCoversThePlanetOnlyWhileBehind)
{
    options.viewMode = ViewFromSide;
    for (const auto& [sol, starLast] : {std::pair{186, true}, std::pair{187, false},
                                       std::pair{4, true}, std::pair{3, false}}) {
        options.sol = sol;
        const RecordingContext g = draw();
        const int star = indexOf(g, DrawCall::FilledOval, StarYellow);
        const int planet = indexOf(g, DrawCall::FilledOval, LitColor);
        const int circle = indexOf(g, DrawCall::Line, SideOrange);
        const int outline = indexOf(g, DrawCall::Oval, Black);
        ASSERT_GE(star, 0);
        ASSERT_GE(planet, 0);
        EXPECT_EQ(star > planet, starLast) << sol;
        // Behind the star the circles lie under the outline; in front, over it.
        if (circle >= 0) {
            EXPECT_EQ(circle < outline, starLast) << sol;
        }
        ASSERT_EQ(callsOf(g, DrawCall::FilledPolygon, DarkColor).size(), 1u);
        EXPECT_EQ(callsOf(g, DrawCall::FilledPolygon, DarkColor)[0].points.size(), 180u);
    }
}

// Looking down an axis tilted a full 90 degrees, the circles are computed at
// 89.9: turned by atan(sin 0 tan 89.9) = 0, so the arc starts at the top of
// the disc; at 90 itself it would start a quarter turn away, on the left.
TEST_F(OrbitDiagramTest, SideViewAtObliquity90KeepsTheCirclesUnturned)
{
    options.viewMode = ViewFromSide;
    setObliquity(90);
    setPrecession(0);
    setLatitude(-30);
    const RecordingContext g = draw();
    const auto orange = callsOf(g, DrawCall::Line, SideOrange);
    ASSERT_FALSE(orange.empty());
    const double xc =
        400 + state.MajorEllipticalAxis[PlanetOrbitTab] * std::cos(planetOrbitAngle(1, state.Pi));
    EXPECT_NEAR(orange[0].coords[0], xc, 0.5);
    EXPECT_NEAR(orange[0].coords[1], 292 - 75 * std::cos(30 * state.DtR), 0.5);
    EXPECT_EQ(state.Obliquity[PlanetOrbitTab], 90);
    // The state keeps the circle drawn last, the selected one.
    EXPECT_NEAR(state.rLong, 75 * std::cos(30 * state.DtR), 1e-9);
}

// Each layer of the side view, by the first call that draws it, with its pen.
struct SideLayer {
    const char* name;
    DrawCall::Kind kind;
    Rgb color;
    double penWidth; // 0: a fill or text, whose pen does not matter
};

const SideLayer OrbitLine{"orbit line", DrawCall::Line, {150, 255, 150}, 2};
const SideLayer Star{"star", DrawCall::FilledOval, StarYellow, 0};
const SideLayer Lit{"lit disc", DrawCall::FilledOval, LitColor, 0};
const SideLayer Dark{"dark part", DrawCall::FilledPolygon, DarkColor, 0};
const SideLayer Outline{"outline", DrawCall::Oval, Black, 1};
const SideLayer Perpendicular{"perpendicular", DrawCall::Line, SideCyan, 2};
const SideLayer Axis{"axis", DrawCall::Line, Red, 2};
const SideLayer Equator{"equator", DrawCall::Line, {0, 0, 255}, 1};
const SideLayer Declination{"declination", DrawCall::Line, Magenta, 1};
const SideLayer Selected{"selected latitude", DrawCall::Line, SideOrange, 1};
const SideLayer Legend{"legend's equator line", DrawCall::Text, SpecialBlue, 0};

TEST_F(OrbitDiagramTest, SideViewDrawsItsLayersInTheOrderOfTheOrbitAngle)
{
    options.viewMode = ViewFromSide;
    options.showSpecialLatitudes = true;
    struct Case {
        int sol;
        std::vector<SideLayer> layers;
    };
    const Case cases[] = {
        {1, {OrbitLine, Star, Lit, Dark, Outline, Perpendicular, Axis, Equator, Declination,
             Selected, Legend}},
        {100, {OrbitLine, Lit, Dark, Equator, Declination, Selected, Outline, Perpendicular, Axis,
               Star, Legend}},
    };
    for (const Case& c : cases) {
        options.sol = c.sol;
        const RecordingContext g = draw();
        int previous = -1;
        for (const SideLayer& layer : c.layers) {
            const int at = indexOf(g, layer.kind, layer.color);
            ASSERT_GT(at, previous) << "sol " << c.sol << ": " << layer.name;
            for (const DrawCall& call : callsOf(g, layer.kind, layer.color)) {
                if (layer.penWidth > 0) {
                    EXPECT_EQ(call.penWidth, layer.penWidth) << "sol " << c.sol << ": " << layer.name;
                }
            }
            previous = at;
        }
        EXPECT_EQ(g.calls()[size_t(previous)].text,
                  "Blue line represents the Equator (0" + Deg + ").");
    }
}

// Outside precessions 90 to 270 the label waits for point 240 on the second
// arc, which a wide circle leaves the disc before reaching.
TEST_F(OrbitDiagramTest, SideViewArcLeavingTheDiscBeforeItsLabelPointDrawsNoLabel)
{
    options.viewMode = ViewFromSide;
    options.showSpecialLatitudes = true;
    setPrecession(0);
    const RecordingContext g = draw();
    EXPECT_GT(callsOf(g, DrawCall::Line, Blue).size(), 100u);
    EXPECT_TRUE(callsOf(g, DrawCall::Text, Blue).empty());
}

TEST_F(OrbitDiagramTest, SideViewPerpendicularIsDrawnAgainAroundATiltedAxis)
{
    options.viewMode = ViewFromSide;
    EXPECT_EQ(callsOf(draw(), DrawCall::Line, SideCyan).size(), 4u);
    setObliquity(0); // the upright axis covers the perpendicular
    EXPECT_EQ(callsOf(draw(), DrawCall::Line, SideCyan).size(), 2u);
    options.orbitPerpendicular = false;
    EXPECT_TRUE(callsOf(draw(), DrawCall::Line, SideCyan).empty());
}

TEST_F(OrbitDiagramTest, SideViewDeclinationCircleLabelAndLegend)
{
    options.viewMode = ViewFromSide;
    options.showSpecialLatitudes = true;
    options.sol = 172;
    RecordingContext g = draw();
    const std::optional<DrawCall> declination = g.findText("23.5" + Deg + "N");
    ASSERT_TRUE(declination);
    EXPECT_EQ(declination->color, Magenta);
    ASSERT_TRUE(g.findText("0" + Deg));
    EXPECT_EQ(g.findText("0" + Deg)->color, Blue);
    const std::optional<DrawCall> legend = g.findText("Blue line represents the Equator (0" + Deg + ").");
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->coords, (std::vector<double>{380, 525}));
    EXPECT_TRUE(g.findText("Magenta line represents the declination - the latitude"));

    options.sol = 1; // declination -23.07: named south, without its sign
    g = draw();
    ASSERT_TRUE(g.findText("23.1" + Deg + "S"));
    EXPECT_EQ(g.findText("23.1" + Deg + "S")->color, Magenta);

    setObliquity(0); // declination exactly 0
    setPrecession(90);
    g = draw();
    int zeros = 0;
    for (const DrawCall& text : g.callsOfKind(DrawCall::Text))
        zeros += text.text == "0" + Deg && text.color == Magenta;
    EXPECT_EQ(zeros, 1);
}

} // namespace
} // namespace orbilux
