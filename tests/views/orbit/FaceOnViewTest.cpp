// The views from above and from below: their layers, pens and the places
// that follow the context's size, through the recording context.
#include "OrbitTestSupport.h"

#include "model/NumberFormat.h"

#include <cmath>
#include <ostream>
#include <string>

namespace orbilux {
namespace {

const std::string Deg = DegreeSign;
constexpr Rgb OrbitGreen{150, 255, 150};

// The planet's centre, from the cyan cross drawn over it.
PointD crossCentre(const RecordingContext& g)
{
    const auto cross = callsOf(g, DrawCall::Line, MarkerCyan);
    EXPECT_EQ(cross.size(), 2u);
    if (cross.empty())
        return {};
    return {cross[0].coords[0] - 4, cross[0].coords[1] + 4};
}

void expectAt(const DrawCall& call, PointD at, const std::string& what)
{
    ASSERT_GE(call.coords.size(), 2u) << what;
    EXPECT_NEAR(call.coords[0], at.x, 1e-6) << what;
    EXPECT_NEAR(call.coords[1], at.y, 1e-6) << what;
}

struct Layer {
    const char* name;
    DrawCall::Kind kind;
    Rgb color;
    double penWidth; // 0: a fill or a text, whose pen does not matter
    int textSize = 0;

    bool is(const DrawCall& c) const
    {
        return c.kind == kind && c.color == color && (textSize == 0 || c.textSize == textSize);
    }
};

// Each layer is drawn whole before the next, each outline with its own pen.
class FaceOnLayerTest : public OrbitDiagramTest, public testing::WithParamInterface<int> {};

TEST_P(FaceOnLayerTest, LayersInTheirOrderWithTheirPens)
{
    options.viewMode = GetParam();
    options.showSpecialLatitudes = true;
    setLatitude(0);   // a half circle in both views, so the orange layer is there
    setObliquity(40); // the axis reaches past the disc: both red parts
    const RecordingContext g = draw();

    const Layer layers[] = {
        {"star", DrawCall::FilledOval, StarYellow, 0},
        {"orbit", DrawCall::Oval, OrbitGreen, 2},
        {"lit half", DrawCall::Arc, LitColor, 0},
        {"dark half", DrawCall::Arc, DarkColor, 0},
        {"special circles", DrawCall::Line, SpecialBlue, 1},
        {"selected circle", DrawCall::Line, SelectedOrange, 1},
        {"outline", DrawCall::Oval, Black, 1},
        {"cross", DrawCall::Line, MarkerCyan, 1},
        {"pole dot", DrawCall::FilledOval, PoleBlue, 0},
        {"axis", DrawCall::Line, Red, 2},
        {"legend", DrawCall::Text, SpecialBlue, 0, 18},
    };
    const auto& calls = g.calls();
    int previousLast = -1;
    for (const Layer& layer : layers) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < int(calls.size()); ++i) {
            if (!layer.is(calls[size_t(i)]))
                continue;
            first = first < 0 ? i : first;
            last = i;
            if (layer.penWidth > 0) {
                EXPECT_EQ(calls[size_t(i)].penWidth, layer.penWidth) << layer.name;
            }
        }
        ASSERT_GE(first, 0) << layer.name << " missing";
        EXPECT_GT(first, previousLast) << layer.name << " starts before the layer under it ends";
        previousLast = last;
    }
    EXPECT_EQ(callsOf(g, DrawCall::Line, Red).size(), 2u);
    // Two circle labels and two legend lines.
    EXPECT_EQ(callsOf(g, DrawCall::Text, SpecialBlue).size(), 2u + 2u);

    // Circle labels in the frame's font; the legend in its own larger one.
    for (const Rgb color : {SpecialBlue, SelectedOrange})
        for (const DrawCall& text : callsOf(g, DrawCall::Text, color)) {
            EXPECT_EQ(text.font, "Helvetica") << text.text;
            const bool legend = text.text.rfind("Blue half", 0) == 0
                || text.text.rfind("the other", 0) == 0;
            EXPECT_EQ(text.textSize, legend ? 18 : 16) << text.text;
        }
}

INSTANTIATE_TEST_SUITE_P(Views, FaceOnLayerTest, testing::Values(ViewFromAbove, ViewFromBelow));

// The positions taken from the context's size, at the export's size and at
// sizes where the height or the width decides the scale (the scales
// themselves are checked with the layout).
struct SizeCase {
    const char* why;
    int width;
    int height;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.why;
}

class FrameSizeTest : public OrbitDiagramTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(FrameSizeTest, EverythingIsPlacedFromTheContextsSize)
{
    const int w = GetParam().width;
    const int h = GetParam().height;
    const OrbitLayout c = orbitLayout(w, h);
    options.showSpecialLatitudes = true;
    options.sol = PerihelionSol;
    RecordingContext g = draw(w, h);

    EXPECT_EQ(g.calls().front().coords, (std::vector<double>{0, 0, double(w), double(h)}));
    const double a = state.MajorEllipticalAxis[PlanetOrbitTab];
    const double b = state.MinorEllipticalAxis[PlanetOrbitTab];
    EXPECT_DOUBLE_EQ(a, c.orbitScale);
    const int xStar = int(c.xOrbitCenter + state.cFocus[PlanetOrbitTab]);
    const auto star = callsOf(g, DrawCall::FilledOval, StarYellow);
    ASSERT_EQ(star.size(), 1u);
    EXPECT_EQ(star[0].coords, (std::vector<double>{xStar - c.starSize, c.yOrbitCenter - c.starSize,
                                                   2 * c.starSize, 2 * c.starSize}));
    const auto orbit = callsOf(g, DrawCall::Oval, OrbitGreen);
    ASSERT_EQ(orbit.size(), 1u);
    EXPECT_EQ(orbit[0].coords,
              (std::vector<double>{c.xOrbitCenter - a, c.yOrbitCenter - b, 2 * a, 2 * b}));
    // At perihelion the planet stands on the major axis, on the star's side.
    const auto outline = callsOf(g, DrawCall::Oval, Black);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].coords,
              (std::vector<double>{c.xOrbitCenter + a - c.planetSize, c.yOrbitCenter - c.planetSize,
                                   2 * c.planetSize, 2 * c.planetSize}));

    ASSERT_TRUE(g.findText("At perihelion (closest to star)."));
    EXPECT_EQ(g.findText("At perihelion (closest to star).")->coords,
              (std::vector<double>{20, double(h - 120)}));
    const char* notes[] = {"Sizes and distances not to scale.",
                           "Red line is Planet's axis of rotation.",
                           "Orange circle is the selected latitude."};
    const int noteY[] = {h - 100, h - 60, h - 40};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(g.findText(notes[i])) << notes[i];
        EXPECT_EQ(g.findText(notes[i])->coords, (std::vector<double>{20, double(noteY[i])}));
    }
    const char* cross =
        "Cyan 'X' located over Planet-centered perpendicular line to Planet's orbit.";
    ASSERT_TRUE(g.findText(cross)) << cross;
    EXPECT_EQ(g.findText(cross)->coords, (std::vector<double>{20, double(h - 20)}));
    ASSERT_TRUE(g.findText("Blue half circle represents the Equator (0" + Deg + "),"));
    EXPECT_EQ(g.findText("Blue half circle represents the Equator (0" + Deg + "),")->coords,
              (std::vector<double>{double(w - 400), double(h - 80)}));
    ASSERT_TRUE(g.findText("the other is the Arctic Circle (90" + Deg + " - obliquity)."));
    EXPECT_EQ(g.findText("the other is the Arctic Circle (90" + Deg + " - obliquity).")->coords,
              (std::vector<double>{double(w - 400), double(h - 60)}));

    SimulationState year = state;
    year.CalculateYearOfDeclinations(PlanetOrbitTab);
    options.sol = year.solSummerSolistice;
    g = draw(w, h);
    ASSERT_TRUE(g.findText("N. Hemisphere Summer Solstice"));
    EXPECT_EQ(g.findText("N. Hemisphere Summer Solstice")->coords,
              (std::vector<double>{double(w - 240), 30}));
    ASSERT_TRUE(g.findText("S. Hemisphere Winter Solistice"));
    EXPECT_EQ(g.findText("S. Hemisphere Winter Solistice")->coords,
              (std::vector<double>{double(w - 240), 50}));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FrameSizeTest,
    testing::Values(SizeCase{"export picture", 800, 700},
                    SizeCase{"wide: the height decides", 1200, 900},
                    SizeCase{"tall and odd: the width decides", 641, 1001}));

// The planet at perihelion, (610, 292) at the design size, with the special
// latitudes shown.
class FaceOnAtPerihelion : public OrbitDiagramTest {
protected:
    FaceOnAtPerihelion()
    {
        options.showSpecialLatitudes = true;
        options.sol = PerihelionSol;
    }
};

// The axis beyond the south pole comes out from behind the rim opposite the
// pole dot and is drawn only where it reaches past the disc.
TEST_F(FaceOnAtPerihelion, AxisPartsAndPoleDotOfBothViews)
{
    struct Case {
        const char* why;
        int view;
        int precession;
        PointD pole;     // offset of the pole from the planet's centre
        PointD nearEnd;  // of the axis beyond the pole
        PointD farStart; // on the rim
        PointD farEnd;
    };
    setObliquity(40);
    const double s = 75 * std::sin(40 * state.DtR);
    const double l = 125 * std::sin(40 * state.DtR);
    const Case cases[] = {
        {"above, precession 0: pole up, far part down", ViewFromAbove, 0,
         {0, -s}, {0, -l}, {0, 75}, {0, l}},
        {"below, precession 90: pole right, far part left", ViewFromBelow, 90,
         {s, 0}, {l, 0}, {-75, 0}, {-l, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        options.viewMode = c.view;
        setPrecession(c.precession);
        const RecordingContext g = draw();
        const PointD centre = crossCentre(g);
        EXPECT_NEAR(centre.x, 610, 1e-9);
        EXPECT_NEAR(centre.y, 292, 1e-9);

        const auto dot = callsOf(g, DrawCall::FilledOval, PoleBlue);
        ASSERT_EQ(dot.size(), 1u);
        expectAt(dot[0], {centre.x + c.pole.x - 2, centre.y + c.pole.y - 2}, "dot");
        EXPECT_EQ(dot[0].coords[2], 6);
        EXPECT_EQ(dot[0].coords[3], 6);

        const auto red = callsOf(g, DrawCall::Line, Red);
        ASSERT_EQ(red.size(), 2u);
        const double expected[2][4] = {
            {c.pole.x, c.pole.y, c.nearEnd.x, c.nearEnd.y},
            {c.farStart.x, c.farStart.y, c.farEnd.x, c.farEnd.y},
        };
        for (size_t i = 0; i < 2; ++i)
            for (size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(red[i].coords[k] - (k % 2 ? centre.y : centre.x), expected[i][k], 1e-6)
                    << "line " << i << " coordinate " << k;
    }
}

// An upright planet: the pole dot over the centre, the axis of length 0, and
// the polar circle shrunk to a point labelled 90 beside it.
TEST_F(FaceOnAtPerihelion, UprightPlanetFromAboveAndBelow)
{
    setObliquity(0);
    setLatitude(0);
    struct Case {
        int view;
        const char* polarText;
        PointD polarLabelOffset; // from the centre
    };
    for (const Case& c : {Case{ViewFromAbove, "90\u00BAN", {-6, -3}},
                          Case{ViewFromBelow, "90\u00BAS", {-12, -6}}}) {
        SCOPED_TRACE(c.view);
        options.viewMode = c.view;
        const RecordingContext g = draw();
        const PointD centre = crossCentre(g);
        // Equator and polar circle whole, then the selected equator whole.
        EXPECT_EQ(callsOf(g, DrawCall::Line, SpecialBlue).size(), 720u);
        EXPECT_EQ(callsOf(g, DrawCall::Line, SelectedOrange).size(), 360u);
        const std::optional<DrawCall> polar = g.findText(c.polarText);
        ASSERT_TRUE(polar);
        expectAt(*polar, {centre.x + c.polarLabelOffset.x, centre.y + c.polarLabelOffset.y},
                 c.polarText);

        const auto dot = callsOf(g, DrawCall::FilledOval, PoleBlue);
        ASSERT_EQ(dot.size(), 1u);
        expectAt(dot[0], {centre.x - 2, centre.y - 2}, "dot");
        const auto red = callsOf(g, DrawCall::Line, Red);
        ASSERT_EQ(red.size(), 1u);
        expectAt(red[0], centre, "axis start");
        EXPECT_NEAR(red[0].coords[2], centre.x, 1e-9);
        EXPECT_NEAR(red[0].coords[3], centre.y, 1e-9);
    }
}

// Past an obliquity of 35 the polar circle is two arcs from point 180. From
// above it is labelled beside the reflection of point 241, from below on the
// circle at point 201; both after the first arc's segment from point 240 or 200.
TEST_F(FaceOnAtPerihelion, PolarCircleDrawnAsArcsIsLabelledWhereItsViewSays)
{
    setObliquity(40);
    struct Case {
        int view;
        const char* text;
        int labelPoint;
        bool reflected;
        PointD shift;
    };
    for (const Case& c : {Case{ViewFromAbove, "50\u00BAN", 241, true, {6, 3}},
                          Case{ViewFromBelow, "50\u00BAS", 201, false, {12, 6}}}) {
        SCOPED_TRACE(c.view);
        options.viewMode = c.view;
        const RecordingContext g = draw();
        const PointD centre = crossCentre(g);
        const auto blue = callsOf(g, DrawCall::Line, SpecialBlue);
        // The equator's half circle (180 lines), then the arcs, the first from point 180 upward.
        const size_t segment = 180 + size_t(c.labelPoint - 1 - 180);
        ASSERT_GT(blue.size(), segment);
        const PointD end{blue[segment].coords[2], blue[segment].coords[3]};
        EXPECT_NEAR(blue[segment].coords[0], blue[segment - 1].coords[2], 1e-9); // one walk
        const PointD at = c.reflected ? PointD{2 * centre.x - end.x, 2 * centre.y - end.y} : end;
        const std::optional<DrawCall> label = g.findText(c.text);
        ASSERT_TRUE(label);
        expectAt(*label, {at.x - c.shift.x, at.y - c.shift.y}, c.text);
        EXPECT_EQ(label->color, SpecialBlue);
    }
}

} // namespace
} // namespace orbilux
