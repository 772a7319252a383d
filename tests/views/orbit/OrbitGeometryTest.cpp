// Pure geometry of the orbit diagram: layout, latitude circles, arcs, axes.
#include "views/orbit/LatitudeCircle.h"
#include "views/orbit/OrbitViewSteps.h"
#include "views/orbit/OrbitWorkingValues.h"
#include "views/orbit/SideView.h"
#include "views/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbilux {
namespace {

// Tests the diagram's geometry helpers one by one, without drawing. They cover the layout's scales
// and centre, the orbit angle of a sol and the truncation to int. They also cover the three
// latitude-circle steps run in order on a SimulationState, the clockwise angle from +y, and the
// walk along an arc. The last ones are the pole and axis of each view, the dark half and the side
// view's drawing order. Pi and DtR are the rounded values the helpers take as parameters, so the
// expected numbers share their rounding.
constexpr double Pi = RoundedPi;
constexpr double DtR = RoundedDtR;

// One window size and the layout expected for it; why is printed when a check fails.
struct LayoutCase {
    const char* why;
    int width;
    int height;
    double orbitScale;
    double starSize;
    double planetSize;
    int xOrbitCenter;
    int yOrbitCenter;
};

class OrbitLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(OrbitLayoutTest, ScalesAndCentres)
{
    const LayoutCase& c = GetParam();
    const OrbitLayout layout = orbitLayout(c.width, c.height);
    EXPECT_DOUBLE_EQ(layout.orbitScale, c.orbitScale) << c.why;
    EXPECT_DOUBLE_EQ(layout.starSize, c.starSize) << c.why;
    EXPECT_DOUBLE_EQ(layout.planetSize, c.planetSize) << c.why;
    EXPECT_EQ(layout.xOrbitCenter, c.xOrbitCenter) << c.why;
    EXPECT_EQ(layout.yOrbitCenter, c.yOrbitCenter) << c.why;
}

// The scale is 210 times the smaller of width / 800 and height / 685. The centre's x is width / 2
// truncated, and its y fits height / 2 − 50 truncated toward zero. So 685 gives 292.5, shown as
// 292, 1370 gives 635, and 99 gives −0.5, shown as 0.
INSTANTIATE_TEST_SUITE_P(
    Sizes, OrbitLayoutTest,
    testing::Values(
        LayoutCase{"design size", 800, 685, 210, 50, 75, 400, 292},
        LayoutCase{"export picture: the width decides", 800, 700, 210, 50, 75, 400, 300},
        LayoutCase{"wide: the height decides, centred", 1600, 685, 210, 50, 75, 800, 292},
        LayoutCase{"tall: the width decides", 400, 1370, 105, 25, 37.5, 200, 635},
        LayoutCase{"odd width truncated", 801, 685, 210, 50, 75, 400, 292},
        LayoutCase{"centre above the top truncates toward zero", 800, 99, 99 * 210.0 / 685,
                   99 * 50.0 / 685, 99 * 75.0 / 685, 400, 0}));

TEST(OrbitAngleTest, EverySolLiesInOneTurnStartingAtPerihelion)
{
    // Perihelion is angle 0; every other sol of the year falls in [0, 2π).
    EXPECT_EQ(planetOrbitAngle(PerihelionSol, Pi), 0);
    for (int sol = 1; sol <= SolsPerYear; ++sol) {
        const double angle = planetOrbitAngle(sol, Pi);
        EXPECT_GE(angle, 0) << sol;
        EXPECT_LT(angle, 2 * Pi) << sol;
    }
    EXPECT_GT(planetOrbitAngle(1, Pi), planetOrbitAngle(365, Pi)); // sols 1..3 close the year
}

TEST(TruncToIntTest, TowardZeroAndNeverUndefined)
{
    // Values are truncated toward zero. NaN and infinity give 0, while finite values beyond int
    // are clamped: 1e300 gives the maximum, not 0.
    EXPECT_EQ(truncToInt(2.9), 2);
    EXPECT_EQ(truncToInt(-2.9), -2);
    EXPECT_EQ(truncToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(truncToInt(INFINITY), 0);
    EXPECT_EQ(truncToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(truncToInt(-1e300), std::numeric_limits<int>::min());
}

// The latitude-circle operations, on a state opened like the window's.
class LatitudeCircleTest : public testing::Test {
protected:
    // The state starts as the window opens it, so the tab's other values are the usual ones.
    LatitudeCircleTest() : state(openedState()) {}
    // The steps run in the drawing's order: the parameters set radii, centre and amount,
    // CalculateEllipse fills the unturned points and RotateEllipse turns them for the view. The
    // radius 75 is the planet size at the design size.
    void compute(int view, double obliquity, double precession, double latitude,
                 double radius = 75)
    {
        state.Obliquity[PlanetOrbitTab] = obliquity;
        state.Precession[PlanetOrbitTab] = precession;
        CalculateLatidueCircleParameters(state, PlanetOrbitTab, radius, latitude, view);
        CalculateEllipse(state);
        RotateEllipse(state, PlanetOrbitTab, view);
    }
    SimulationState state;
};

struct AmountCase {
    const char* why;
    int view;
    double obliquity;
    double precession;
    double latitude;
    int amount;
};

class CircleAmountTest : public LatitudeCircleTest, public testing::WithParamInterface<AmountCase> {};

TEST_P(CircleAmountTest, DecidesHowMuchIsDrawn)
{
    const AmountCase& c = GetParam();
    compute(c.view, c.obliquity, c.precession, c.latitude);
    EXPECT_EQ(state.AmountLatitudeCircleToDraw, c.amount) << c.why;
}

// Neighbouring cases pin each boundary. From above at 23.5 a circle is whole from 43.5 (obliquity
// + 20) and shows arcs at 43. It is hidden at −7.5 but shows arcs at −7. From below the signs
// mirror. From the side a circle beyond 66.5 is hidden at precession 0 and 360; at 180 only the
// south is hidden.
INSTANTIATE_TEST_SUITE_P(
    Rules, CircleAmountTest,
    testing::Values(
        AmountCase{"above: equator tilted is half", ViewFromAbove, 23.5, 256, 0, HalfCircle},
        AmountCase{"above: equator upright is whole", ViewFromAbove, 0, 256, 0, WholeCircle},
        AmountCase{"above: obliquity + 20 is whole", ViewFromAbove, 23.5, 256, 43.5, WholeCircle},
        AmountCase{"above: just below it are arcs", ViewFromAbove, 23.5, 256, 43, PartialArcs},
        AmountCase{"above: far south is hidden", ViewFromAbove, 23.5, 256, -7.5, NoCircle},
        AmountCase{"above: near south are arcs", ViewFromAbove, 23.5, 256, -7, PartialArcs},
        AmountCase{"above, upright: any south is hidden", ViewFromAbove, 0, 0, -0.5, NoCircle},
        AmountCase{"above, upright: 20 north is whole", ViewFromAbove, 0, 0, 20, WholeCircle},
        AmountCase{"above, upright: 19.5 north are arcs", ViewFromAbove, 0, 0, 19.5, PartialArcs},
        AmountCase{"below: mirror of whole", ViewFromBelow, 23.5, 256, -43.5, WholeCircle},
        AmountCase{"below: mirror of arcs", ViewFromBelow, 23.5, 256, -43, PartialArcs},
        AmountCase{"below: far north is hidden", ViewFromBelow, 23.5, 256, 7.5, NoCircle},
        AmountCase{"below: near north are arcs", ViewFromBelow, 23.5, 256, 7, PartialArcs},
        AmountCase{"below: equator tilted is half", ViewFromBelow, 23.5, 256, 0, HalfCircle},
        AmountCase{"side, upright: arcs", ViewFromSide, 0, 0, 80, PartialArcs},
        AmountCase{"side, precession 90: arcs", ViewFromSide, 23.5, 90, 80, PartialArcs},
        AmountCase{"side, precession 270: arcs", ViewFromSide, 23.5, 270, -80, PartialArcs},
        AmountCase{"side: equator always", ViewFromSide, 45, 0, 0, PartialArcs},
        AmountCase{"side: beyond the apparent tilt", ViewFromSide, 23.5, 0, 66.5, NoCircle},
        AmountCase{"side: within it", ViewFromSide, 23.5, 0, 66, PartialArcs},
        AmountCase{"side: precession 360 as 0", ViewFromSide, 23.5, 360, 66.5, NoCircle},
        AmountCase{"side: south hidden facing away", ViewFromSide, 23.5, 180, -66.5, NoCircle},
        AmountCase{"side: south within", ViewFromSide, 23.5, 180, -66, PartialArcs},
        AmountCase{"side: north never hidden at 180", ViewFromSide, 23.5, 180, 80, PartialArcs}));

TEST_F(LatitudeCircleTest, EllipseOfALatitudeFromAbove)
{
    // From above the long radius is 75 cos L and the short one is flattened by cos O. The centre
    // moves sin O × 75 sin L toward the precession.
    compute(ViewFromAbove, 23.5, 256, 45);
    const double r = 75 * std::cos(45 * DtR);
    EXPECT_NEAR(state.rLong, r, 1e-12);
    EXPECT_NEAR(state.rShort, r * std::cos(23.5 * DtR), 1e-12);
    const double shift = std::sin(23.5 * DtR) * 75 * std::sin(45 * DtR);
    EXPECT_NEAR(state.xEllCenter, std::sin(256 * DtR) * shift, 1e-12);
    EXPECT_NEAR(state.yEllCenter, std::cos(256 * DtR) * shift, 1e-12);

    // The quadrant rule is a plain rotation by the precession.
    const double e = 256 * DtR;
    for (int j = 0; j <= 360; ++j) {
        const double x = std::sin(j * DtR) * state.rLong;
        const double y = std::cos(j * DtR) * state.rShort;
        EXPECT_NEAR(state.EllipseX[size_t(j)], x * std::cos(e) + y * std::sin(e), 1e-6) << j;
        EXPECT_NEAR(state.EllipseY[size_t(j)], y * std::cos(e) - x * std::sin(e), 1e-6) << j;
    }
}

// Ellipses worked out from the geometry rather than from the formulas: from
// the side the circle is flattened to |sin O cos P| of its width (the axis's
// tilt toward the viewer) and turned by atan(sin P tan O); from above and
// below it is flattened to cos O and turned by the precession.
struct EllipseCase {
    const char* why;
    int view;
    double obliquity;
    double precession;
    double latitude;
    double rShort;     // as a fraction of rLong = 75 cos L
    double xEllCenter; // in units of 75 sin L
    double yEllCenter; // in units of 75 sin L
    double turn;       // degrees, clockwise on screen
};

class LatitudeEllipseTest : public LatitudeCircleTest,
                            public testing::WithParamInterface<EllipseCase> {};

TEST_P(LatitudeEllipseTest, RadiiCentreAndTurn)
{
    const EllipseCase& c = GetParam();
    SCOPED_TRACE(c.why);
    compute(c.view, c.obliquity, c.precession, c.latitude);
    // The expected radii and centre are rebuilt from the case's fractions; rShort gets a looser
    // tolerance than rLong.
    const double rLong = 75 * std::cos(c.latitude * DtR);
    const double rShort = c.rShort * rLong;
    const double shift = 75 * std::sin(c.latitude * DtR);
    EXPECT_NEAR(state.rLong, rLong, 1e-9);
    EXPECT_NEAR(state.rShort, rShort, 1e-5);
    EXPECT_NEAR(state.xEllCenter, c.xEllCenter * shift, 1e-6);
    EXPECT_NEAR(state.yEllCenter, c.yEllCenter * shift, 1e-6);

    // Each point must equal the unturned ellipse point rotated clockwise by the case's turn, the
    // same rule the test from above checks.
    const double e = c.turn * DtR;
    for (int j = 0; j <= 360; ++j) {
        const double x = std::sin(j * DtR) * rLong;
        const double y = std::cos(j * DtR) * rShort;
        EXPECT_NEAR(state.EllipseX[size_t(j)], x * std::cos(e) + y * std::sin(e), 1e-5) << j;
        EXPECT_NEAR(state.EllipseY[size_t(j)], y * std::cos(e) - x * std::sin(e), 1e-5) << j;
    }
}

const double sin235 = std::sin(23.5 * DtR);
const double cos235 = std::cos(23.5 * DtR);

// For the side-view Earth case the flattening is |sin 23.5° cos 256°| ≈ 0.399 × 0.242 ≈ 0.0965.
// The turn is atan(sin 256° tan 23.5°) = atan(−0.970 × 0.435) ≈ −22.9°.
INSTANTIATE_TEST_SUITE_P(
    Views, LatitudeEllipseTest,
    testing::Values(
        EllipseCase{"side, precession 0: the axis leans straight away", ViewFromSide, 23.5, 0, 45,
                    sin235, 0, cos235, 0},
        EllipseCase{"side, precession 90: seen edge-on, turned by the obliquity", ViewFromSide,
                    23.5, 90, 45, 0, sin235, cos235, 23.5},
        EllipseCase{"side, precession 180: leaning toward the viewer", ViewFromSide, 23.5, 180,
                    -30, sin235, 0, cos235, 0},
        EllipseCase{"side, precession 270: edge-on, turned the other way", ViewFromSide, 40, 270,
                    10, 0, -std::sin(40 * DtR), std::cos(40 * DtR), -40},
        EllipseCase{"side, Earth", ViewFromSide, 23.5, 256, 45,
                    std::fabs(sin235 * std::cos(256 * DtR)), std::sin(256 * DtR) * sin235, cos235,
                    std::atan(std::sin(256 * DtR) * std::tan(23.5 * DtR)) / DtR},
        EllipseCase{"side, upright: every circle edge-on", ViewFromSide, 0, 256, 60, 0, 0, 1, 0},
        EllipseCase{"below, Earth, a southern circle", ViewFromBelow, 23.5, 256, -45, cos235,
                    std::sin(256 * DtR) * sin235, std::cos(256 * DtR) * sin235, 256},
        EllipseCase{"above, upright: a round circle about the centre", ViewFromAbove, 0, 100, 60,
                    1, 0, 0, 100}));

TEST_F(LatitudeCircleTest, SideViewAtObliquity90TurnsAQuarter)
{
    compute(ViewFromSide, 90, 45, 30);
    // Point 0 starts at (0, rShort) and ends up on +x.
    CalculateEllipse(state);
    // compute already rotated the points, so CalculateEllipse is run again to get back the
    // unturned point 0, whose y is rShort, before turning once more.
    const double rShort = state.EllipseY[0];
    RotateEllipse(state, PlanetOrbitTab, ViewFromSide);
    EXPECT_NEAR(state.EllipseX[0], rShort, 1e-7); // by the stored Pi / 2, a hair past a quarter
    EXPECT_NEAR(state.EllipseY[0], 0, 1e-7);
}

TEST_F(LatitudeCircleTest, PolesShrinkToAPointWithoutLosingTheirWay)
{
    // At ±90 latitude the long radius 75 cos L is about 0. In every view each point must stay
    // finite and within 1e-6 of the centre.
    for (int view : {ViewFromAbove, ViewFromSide, ViewFromBelow}) {
        for (double latitude : {-90.0, 90.0}) {
            compute(view, 23.5, 256, latitude);
            for (size_t j = 0; j <= 360; ++j) {
                ASSERT_TRUE(std::isfinite(state.EllipseX[j]) && std::isfinite(state.EllipseY[j]))
                    << view << " " << latitude << " " << j;
                EXPECT_LT(std::fabs(state.EllipseX[j]) + std::fabs(state.EllipseY[j]), 1e-6);
            }
        }
    }
}

// The apparent axis length can round above the radius at precession 90 and
// 270; its arc sine must not turn the circles into nothing.
TEST_F(LatitudeCircleTest, SideViewCirclesStayDefinedAtEveryObliquity)
{
    // The radii cover the design size, the export size (75 × 700 / 685) and small planets.
    // Obliquity runs from 0 to 90 in half-degree steps, and every case must give arcs of finite
    // points.
    for (double radius : {75.0, 75.0 * 700 / 685, 37.5, 1.0}) {
        for (int precession : {90, 270}) {
            for (int units = 0; units <= 180; ++units) {
                compute(ViewFromSide, units / 2.0, precession, 45, radius);
                ASSERT_EQ(state.AmountLatitudeCircleToDraw, PartialArcs);
                for (size_t j = 0; j <= 360; ++j)
                    ASSERT_TRUE(std::isfinite(state.EllipseX[j]) && std::isfinite(state.EllipseY[j]))
                        << "radius " << radius << " precession " << precession << " obliquity "
                        << units / 2.0 << " point " << j;
            }
        }
    }
}

TEST(AngleFromPlusYTest, QuadrantsAndDegenerateInputs)
{
    // The angle runs clockwise from +y through four quadrants, so (1, 1) is π/4 and (−1, 1) is 2π
    // − π/4.
    EXPECT_DOUBLE_EQ(angleFromPlusY(0, 1, Pi), 0);
    EXPECT_DOUBLE_EQ(angleFromPlusY(1, 1, Pi), std::atan(1.0));
    EXPECT_DOUBLE_EQ(angleFromPlusY(1, -1, Pi), Pi - std::atan(1.0));
    EXPECT_DOUBLE_EQ(angleFromPlusY(-1, -1, Pi), std::atan(1.0) + Pi);
    EXPECT_DOUBLE_EQ(angleFromPlusY(-1, 1, Pi), 2 * Pi - std::atan(1.0));
    // On the x axis the quotient is infinite: a quarter turn either way.
    const double quarter = std::atan(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(angleFromPlusY(1, 0, Pi), quarter);
    EXPECT_DOUBLE_EQ(angleFromPlusY(-1, 0, Pi), 2 * Pi - quarter);
    // The origin and a NaN coordinate both give 0 rather than an undefined angle.
    EXPECT_EQ(angleFromPlusY(0, 0, Pi), 0);
    EXPECT_EQ(angleFromPlusY(std::numeric_limits<double>::quiet_NaN(), 1, Pi), 0);
}

// Points on a circle of radius 50 around the planet's centre, some moved out.
std::array<PointD, 361> ring(double radius = 50)
{
    // Point j lies j degrees clockwise from +y, so points 0 and 360 coincide.
    std::array<PointD, 361> points;
    for (size_t j = 0; j <= 360; ++j)
        points[j] = {radius * std::sin(double(j) * DtR), radius * std::cos(double(j) * DtR)};
    return points;
}

TEST(ArcWalkTest, InsideTheDiscRunsToItsEnd)
{
    const auto points = ring();
    // With every point at 50, inside the limit 74, the count is the number of steps from start to
    // end: 359 − 180 = 179 going up, 180 − 0 = 180 from 0.
    EXPECT_EQ(arcSegmentCount(points, 180, 1, 359, 74), 179);
    EXPECT_EQ(arcSegmentCount(points, 180, -1, 1, 74), 179);
    EXPECT_EQ(arcSegmentCount(points, 0, 1, 180, 74), 180);
    EXPECT_EQ(arcSegmentCount(points, 360, -1, 180, 74), 180);
}

TEST(ArcWalkTest, StartOutsideTheDiscDrawsNothing)
{
    // At radius 100 the first point is already outside the limit, so no segment counts in either
    // direction.
    EXPECT_EQ(arcSegmentCount(ring(100), 180, 1, 359, 74), 0);
    EXPECT_EQ(arcSegmentCount(ring(100), 180, -1, 1, 74), 0);
}

TEST(ArcWalkTest, StopsForGoodAtTheFirstPointOutside)
{
    auto points = ring();
    for (size_t j = 200; j <= 205; ++j)
        points[j] = {100, 0};
    // 180..199 start inside; the segment from 199 ends outside and is drawn;
    // the walk never comes back for 206 onward.
    EXPECT_EQ(arcSegmentCount(points, 180, 1, 359, 74), 20);
    // Walking down from 180 never reaches the moved points 200 to 205, so all 179 segments count.
    EXPECT_EQ(arcSegmentCount(points, 180, -1, 1, 74), 179);

    // A NaN point stops the walk like an outside one: the segments from 180 to 184 give 5.
    points[185] = {std::numeric_limits<double>::quiet_NaN(), 0};
    EXPECT_EQ(arcSegmentCount(points, 180, 1, 359, 74), 5);
}

struct PoleCase {
    const char* why;
    bool fromBelow;
    double obliquity;
    double precession;
    double poleX; // offset from the planet's centre
    double poleY;
    bool farPartDrawn;
};

class PoleAndAxisTest : public testing::TestWithParam<PoleCase> {};

TEST_P(PoleAndAxisTest, PoleDotAndAxisParts)
{
    const PoleCase& c = GetParam();
    // Only offsets from this centre are checked, so its value is arbitrary.
    const PointD centre{600, 300};
    const PoleAndAxis p = c.fromBelow
        ? poleAndAxisFromBelow(centre, 75, c.obliquity * DtR, c.precession * DtR)
        : poleAndAxisFromAbove(centre, 75, c.obliquity * DtR, c.precession * DtR);
    EXPECT_NEAR(p.pole.x - centre.x, c.poleX, 1e-6) << c.why;
    EXPECT_NEAR(p.pole.y - centre.y, c.poleY, 1e-6) << c.why;
    EXPECT_EQ(p.farDrawn, c.farPartDrawn) << c.why;
    // The near part points away from the centre, 125 × sin O long from it.
    EXPECT_NEAR(std::hypot(p.nearEnd.x - centre.x, p.nearEnd.y - centre.y),
                125 * std::sin(c.obliquity * DtR), 1e-6) << c.why;
}

const double s23 = 75 * std::sin(23.5 * DtR);

// Seen from above, the pole lies 75 sin O from the centre, pointing up at precession 0 and left at
// 90. Seen from below, 90 points right instead. The far part of the axis is drawn from obliquity
// 37 but not at 36.5.
INSTANTIATE_TEST_SUITE_P(
    Views, PoleAndAxisTest,
    testing::Values(
        PoleCase{"above, precession 0: straight up", false, 23.5, 0, 0, -s23, false},
        PoleCase{"above, precession 90: to the left", false, 23.5, 90, -s23, 0, false},
        PoleCase{"above, precession 180: straight down", false, 23.5, 180, 0, s23, false},
        PoleCase{"above, upright: at the centre", false, 0, 256, 0, 0, false},
        PoleCase{"above: far part shows at 37", false, 37, 0, 0, -75 * std::sin(37 * DtR), true},
        PoleCase{"above: not at 36.5", false, 36.5, 0, 0, -75 * std::sin(36.5 * DtR), false},
        PoleCase{"below, precession 0: straight up", true, 23.5, 0, 0, -s23, false},
        PoleCase{"below, precession 90: to the right", true, 23.5, 90, s23, 0, false},
        PoleCase{"below: far part shows at 37", true, 37, 0, 0, -75 * std::sin(37 * DtR), true},
        PoleCase{"below: on the rim at 90", true, 90, 0, 0, -75 * std::sin(90 * DtR), true}));

TEST(SideAxisTest, EarthAtTheDesignSize)
{
    // At Earth's values the pole sits near (29, −69) from the centre and the north end of the axis
    // near (48, −115), about 125 out. The south side mirrors both, and the projected length
    // exceeds the radius 75.
    const PointD c{400, 292};
    const SideAxis axis = sideAxis(c, 75, 23.5, 256, DtR);
    EXPECT_NEAR(axis.northPole.x - c.x, 29, 0.5);
    EXPECT_NEAR(axis.northPole.y - c.y, -69, 0.5);
    EXPECT_NEAR(axis.north.x - c.x, 48, 0.5);
    EXPECT_NEAR(axis.north.y - c.y, -115, 0.5);
    EXPECT_NEAR(axis.southRim.x - c.x, -29, 0.5);
    EXPECT_NEAR(axis.southRim.y - c.y, 69, 0.5);
    EXPECT_NEAR(axis.south.x - c.x, -48, 0.5);
    EXPECT_NEAR(axis.south.y - c.y, 115, 0.5);
    EXPECT_GT(axis.projectedLength, 75);
}

TEST(SideAxisTest, ObliquityNinetyTakesTheRimOnTheOrbitLine)
{
    const PointD c{400, 292};
    // At obliquity 90 the rims lie on the orbit line at the centre ± 75. Precession 256 puts the
    // north rim on the right, 180 puts it on the left.
    const SideAxis after180 = sideAxis(c, 75, 90, 256, DtR);
    EXPECT_EQ(after180.northRim.x, 475);
    EXPECT_EQ(after180.southRim.x, 325);
    const SideAxis upTo180 = sideAxis(c, 75, 90, 180, DtR);
    EXPECT_EQ(upTo180.northRim.x, 325);
    EXPECT_EQ(upTo180.southRim.x, 475);
    EXPECT_EQ(upTo180.northRim.y, 292);
    // Seen end-on the axis has practically no length.
    EXPECT_LT(upTo180.projectedLength, 1e-6);
}

// The dark part over the orbit's centre: the whole disc but a rim pixel when
// the planet is in front, a sliver when it is behind.
TEST(DarkHalfTest, TerminatorBulgesByTheDrawingOrder)
{
    // The working values are set by hand to the design layout, with the planet at the orbit
    // centre's x.
    OrbitWorkingValues w;
    w.orbitScale = 210;
    w.planetSize = 75;
    w.xOrbitCenter = 400;
    w.yOrbitCenter = 292;
    w.xPlanet = 0;

    const auto xRange = [](const std::vector<IntPoint>& points) {
        const auto [lo, hi] = std::minmax_element(
            points.begin(), points.end(),
            [](const IntPoint& a, const IntPoint& b) { return a.x < b.x; });
        return std::pair{lo->x, hi->x};
    };

    // With the planet in front there are 180 points spanning x 325 to 474, the disc less one rim
    // pixel. The first and last entries of darkHalfPoints stay 0.
    const std::vector<IntPoint> front = computeDarkHalfPoints(w, PlanetInFrontOrder, Pi, DtR);
    ASSERT_EQ(front.size(), 180u);
    EXPECT_EQ(xRange(front), std::pair(325, 474));
    EXPECT_EQ(w.darkHalfPoints[0], 0);
    EXPECT_EQ(w.darkHalfPoints[361], 0);

    // cos(90 × DtR) is a hair below 0, so the terminator's ends truncate to 399.
    const std::vector<IntPoint> behind = computeDarkHalfPoints(w, PlanetBehindOrder, Pi, DtR);
    EXPECT_EQ(xRange(behind), std::pair(399, 475));

    // At an end of the orbit line the dark part is the half on the far side.
    w.xPlanet = -210;
    // The planet moves to x 400 − 210 = 190, and the dark part spans from 116 up to that centre.
    const std::vector<IntPoint> end = computeDarkHalfPoints(w, PlanetBehindOrder, Pi, DtR);
    EXPECT_EQ(xRange(end), std::pair(116, 190));
}

TEST(SideOrderTest, PlanetInFrontFromHalfAnOrbit)
{
    // The planet is behind at sols 4 and 186 and in front at 187 and 3. So it is in front from
    // half an orbit after perihelion until the sol before it.
    EXPECT_EQ(sideDrawingOrder(planetOrbitAngle(186, Pi), Pi), PlanetBehindOrder);
    EXPECT_EQ(sideDrawingOrder(planetOrbitAngle(187, Pi), Pi), PlanetInFrontOrder);
    EXPECT_EQ(sideDrawingOrder(planetOrbitAngle(4, Pi), Pi), PlanetBehindOrder);
    EXPECT_EQ(sideDrawingOrder(planetOrbitAngle(3, Pi), Pi), PlanetInFrontOrder);
}

} // namespace
} // namespace orbilux
