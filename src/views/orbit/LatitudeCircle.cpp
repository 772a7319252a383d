/*
 * Projects a latitude circle onto the planet's disc in the orbit views. DrawLatitudeCircle runs
 * three steps in a required order through shared state fields: CalculateLatidueCircleParameters
 * sets rLong, rShort, the ellipse centre and how much of the circle to draw. CalculateEllipse then
 * samples 361 points, and RotateEllipse turns them by the precession or by the side-view tilt.
 * circlePointOffsets maps the points to screen offsets for the view and amount. The result is
 * drawn as a whole run, a half run, or two partial arcs cut where they leave the planet disc.
 * Because the steps share state, each call overwrites the previous circle's values.
 */
#include "views/orbit/LatitudeCircle.h"

#include "views/orbit/PlanetOrbitDiagram.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbilux {
namespace {

bool isOrbitView(int view)
{
    return view == ViewFromAbove || view == ViewFromSide || view == ViewFromBelow;
}

// n / d as IEEE arithmetic gives it, without dividing by zero (which the
// sanitizer build traps): ±infinity for a non-zero n, NaN for 0 / 0.
double quotient(double n, double d)
{
    // For example, quotient(1, -0.0) reaches the sign test. The sign bits differ, so it returns
    // −infinity.
    if (d != 0 || std::isnan(d))
        return n / d;
    if (n == 0 || std::isnan(n))
        return std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    return std::signbit(n) != std::signbit(d) ? -inf : inf;
}

// For l > 0 the circle is whole once l ≥ o + 20; for example, o = 23.5 needs 43.5. Otherwise it
// shows as arcs. The equator is a half circle when tilted. A southern latitude vanishes at or
// below −90·(1 − cos o). A NaN latitude fails every test and gets NoCircle.
int amountFromAbove(double o, double cosO, double l)
{
    if (l > 0)
        return l >= o + 20 ? WholeCircle : PartialArcs;
    if (l == 0)
        return o > 0 ? HalfCircle : WholeCircle;
    if (l < 0)
        return l <= -90 * (1 - cosO) ? NoCircle : PartialArcs;
    return NoCircle;
}

// Mirrors amountFromAbove with the hemispheres swapped: southern latitudes become whole, and
// northern ones vanish past 90·(1 − cos o).
int amountFromBelow(double o, double cosO, double l)
{
    if (l < 0)
        return l <= -(o + 20) ? WholeCircle : PartialArcs;
    if (l == 0)
        return o > 0 ? HalfCircle : WholeCircle;
    if (l > 0)
        return l >= 90 * (1 - cosO) ? NoCircle : PartialArcs;
    return NoCircle;
}

PointD plus(PointD c, PointD d)
{
    return {c.x + d.x, c.y + d.y};
}

PointD minus(PointD c, PointD d)
{
    return {c.x - d.x, c.y - d.y};
}

void drawSegment(GraphicsContext& g, PointD c, const std::array<PointD, 361>& offsets, int from,
                 int to)
{
    const PointD a = plus(c, offsets[size_t(from)]);
    const PointD b = plus(c, offsets[size_t(to)]);
    g.drawLine(a.x, a.y, b.x, b.y);
}

void drawLabel(GraphicsContext& g, PointD c, const std::array<PointD, 361>& offsets, int first,
               int last, const CircleLabel& label)
{
    PointD at;
    // The Reflected anchors mirror the point's offset through the centre. The text is placed at
    // the anchor minus (dx, dy).
    switch (label.anchor) {
    case CircleLabel::SegmentStart: at = plus(c, offsets[size_t(first)]); break;
    case CircleLabel::SegmentEnd: at = plus(c, offsets[size_t(last)]); break;
    case CircleLabel::ReflectedStart: at = minus(c, offsets[size_t(first)]); break;
    case CircleLabel::ReflectedEnd: at = minus(c, offsets[size_t(last)]); break;
    }
    g.drawText(label.text, at.x - label.dx, at.y - label.dy);
}

// Segments from point `from` to point `to`, the label after its segment.
void drawRun(GraphicsContext& g, PointD c, const std::array<PointD, 361>& offsets, int from,
             int to, const CircleLabel& label)
{
    for (int j = from; j < to; ++j) {
        drawSegment(g, c, offsets, j, j + 1);
        // The label appears only after the segment whose start index equals label.index. An index
        // outside from..to−1 draws no label.
        if (j == label.index)
            drawLabel(g, c, offsets, j, j + 1, label);
    }
}

void drawPartialArcs(GraphicsContext& g, const SimulationState& state, OrbitWorkingValues& w,
                     int view, double latitude, PointD c, const CircleLabel& label)
{
    // Index 0 is unused; entries 1 and 2 are the two arcs.
    std::array<int, 3> start{0, 180, 180};
    if (view == ViewFromSide) {
        const double p = state.Precession[PlanetOrbitTab];
        // With precession from 90 to 270, both side-view arcs start at 180 and end at 359 and 1.
        // Otherwise they start at 0 and 360 and both end at 180.
        if (p >= 90 && p <= 270) {
            w.arcStart = {0, 180, 180};
            w.arcEnd = {0, 359, 1};
        } else {
            w.arcStart = {0, 0, 360};
            w.arcEnd = {0, 180, 180};
        }
        start = w.arcStart;
    } else {
        // Each view walks the half of the ellipse that faces its viewer.
        const bool farHalf = view == ViewFromAbove ? latitude < 0 : latitude >= 0;
        w.arcEnd = farHalf ? std::array<int, 3>{0, 269, 91} : std::array<int, 3>{0, 359, 1};
    }

    const std::array<PointD, 361> offsets = circlePointOffsets(state, view, PartialArcs);
    if (label.beforeWalk)
        drawLabel(g, c, offsets, start[1], start[1], label);
    // An arc stops once it passes a point farther than the planet radius minus the margin from the
    // centre.
    const double limit = w.planetSize - w.edgeMargin;
    for (size_t k = 1; k <= 2; ++k) {
        const int step = w.arcStep[k];
        const int count = arcSegmentCount(offsets, start[k], step, w.arcEnd[k], limit);
        for (int m = 0; m < count; ++m) {
            const int i = start[k] + m * step;
            drawSegment(g, c, offsets, i, i + step);
            if (!label.beforeWalk && i == label.index)
                drawLabel(g, c, offsets, i, i + step, label);
        }
    }
}

} // namespace

// Invalid tabs and non-orbit views return with state untouched. rLong = b·cos(l); for example,
// radius 50 at latitude 60 gives 25. Face-on, the short radius shrinks by cos(o), and the centre
// shifts with sin(l) along the precession direction.
void CalculateLatidueCircleParameters(SimulationState& state, int tab, double radius,
                                      double latitude, int view)
{
    if (!SimulationState::isValidTab(tab) || !isOrbitView(view))
        return;
    const double dtr = state.DtR;
    const double b = radius;
    const double l = latitude;
    const double o = state.Obliquity[size_t(tab)];
    const double p = state.Precession[size_t(tab)];
    const double sinO = std::sin(o * dtr);
    const double cosO = std::cos(o * dtr);
    const double sinP = std::sin(p * dtr);
    const double sinL = std::sin(l * dtr);

    state.rLong = b * std::cos(l * dtr);
    if (view != ViewFromSide) {
        state.rShort = cosO * state.rLong;
        state.xEllCenter = sinP * sinO * b * sinL;
        state.yEllCenter = std::cos(p * dtr) * sinO * b * sinL;
        state.AmountLatitudeCircleToDraw = view == ViewFromAbove ? amountFromAbove(o, cosO, l)
                                                                 : amountFromBelow(o, cosO, l);
        return;
    }

    // (x0, y0) is the axis's apparent projection. Its length over b gives the tilt a, and the side
    // view's short radius is rLong·cos(a).
    const double x0 = sinP * sinO * b;
    const double y0 = b * cosO;
    // The apparent length of the axis never exceeds the radius, but at
    // precession 90 or 270 it can round to a hair above it, and the arc sine
    // of that would wipe out every circle of the side view.
    const double ratio = b > 0 ? std::min(1.0, std::sqrt(x0 * x0 + y0 * y0) / b) : 1.0;
    const double a = std::asin(ratio);
    state.rShort = std::cos(a) * state.rLong;
    const double aDegrees = a / dtr;
    state.xEllCenter = sinP * sinO * b * sinL;
    state.yEllCenter = cosO * b * sinL;

    int& amount = state.AmountLatitudeCircleToDraw;
    // A precession outside 0..360 matches no branch and leaves the amount from the previous call.
    if (o == 0 || p == 90 || p == 270)
        amount = PartialArcs;
    else if ((p >= 0 && p < 90) || (p > 270 && p <= 360))
        amount = l >= 0 && l > aDegrees ? NoCircle : PartialArcs;
    else if (p > 90 && p < 270)
        amount = l < 0 && l <= -aDegrees ? NoCircle : PartialArcs;
}

void CalculateEllipse(SimulationState& state)
{
    // Point j has X = sin(j°)·rLong and Y = cos(j°)·rShort, so point 0 and point 360 coincide at
    // (0, rShort).
    for (size_t j = 0; j <= 360; ++j) {
        const double angle = double(j) * state.DtR;
        state.EllipseX[j] = std::sin(angle) * state.rLong;
        state.EllipseY[j] = std::cos(angle) * state.rShort;
    }
}

// Measures the angle clockwise from +y, in the range 0 to 2π. For example, (1, 0) gives atan(∞) =
// π/2, (0, −1) gives π, and (−1, 0) gives 3π/2. quotient keeps x/0 defined where y may be zero.
double angleFromPlusY(double x, double y, double pi)
{
    double a = 0; // no row applies to a coordinate that is not a number
    if (x >= 0 && y >= 0)
        a = std::atan(quotient(x, y));
    else if (x >= 0 && y < 0)
        a = pi - std::atan(x / -y);
    else if (x < 0 && y >= 0)
        a = 2 * pi - std::atan(quotient(-x, y));
    else if (x < 0 && y < 0)
        a = std::atan(x / y) + pi;
    return std::isnan(a) ? 0 : a; // the origin has no direction
}

// Each point keeps its distance from the centre and turns by e. Face on, e is the precession; from
// the side it is atan(sin p · tan o). At o = 90 that is set to π/2 directly, because tan 90° has
// no finite value.
void RotateEllipse(SimulationState& state, int tab, int view)
{
    if (!SimulationState::isValidTab(tab))
        return;
    const double o = state.Obliquity[size_t(tab)];
    const double p = state.Precession[size_t(tab)];
    double e = p * state.DtR;
    if (view == ViewFromSide)
        e = o == 90 ? state.Pi / 2 : std::atan(std::sin(p * state.DtR) * std::tan(o * state.DtR));

    for (size_t j = 0; j <= 360; ++j) {
        const double x = state.EllipseX[j];
        const double y = state.EllipseY[j];
        const double r = std::sqrt(y * y + x * x);
        const double a = angleFromPlusY(x, y, state.Pi);
        state.EllipseX[j] = std::sin(a + e) * r;
        state.EllipseY[j] = std::cos(a + e) * r;
    }
}

// All views offset by the negated ellipse centre. The below view flips the signs of the centre and
// point components differently for each amount.
std::array<PointD, 361> circlePointOffsets(const SimulationState& state, int view, int amount)
{
    const double xE = state.xEllCenter;
    const double yE = state.yEllCenter;
    std::array<PointD, 361> offsets;
    for (size_t j = 0; j <= 360; ++j) {
        const double ex = state.EllipseX[j];
        const double ey = state.EllipseY[j];
        if (view != ViewFromBelow)
            offsets[j] = {-xE - ex, -yE - ey};
        else if (amount == WholeCircle)
            offsets[j] = {-xE - ex, yE + ey};
        else if (amount == HalfCircle)
            offsets[j] = {-xE + ex, -yE - ey};
        else
            offsets[j] = {-xE + ex, yE - ey};
    }
    return offsets;
}

// Counts steps while the current point lies within the limit. The segment into the first point
// beyond it is still counted. For example, with 180 and 181 inside and 182 outside, the count is
// 2. Reaching end or the array edge also stops the count, and an out-of-range start or a step of 0
// gives 0.
int arcSegmentCount(const std::array<PointD, 361>& offsets, int start, int step, int end,
                    double limit)
{
    const auto inRange = [](int i) { return i >= 0 && i <= 360; };
    if (!inRange(start) || step == 0)
        return 0;
    int i = start;
    PointD cur = offsets[size_t(i)];
    double dist = std::sqrt(cur.x * cur.x + cur.y * cur.y);
    int count = 0;
    // A distance that is not a number fails the test and ends the arc too.
    while (limit >= dist && inRange(i + step)) {
        ++count;
        i += step;
        cur = offsets[size_t(i)];
        if (i == end)
            break;
        dist = std::sqrt(cur.x * cur.x + cur.y * cur.y);
    }
    return count;
}

PointD planetCentre(const OrbitWorkingValues& w, int view)
{
    // Screen y grows downward, so from above the planet's y is subtracted and from below it is
    // added. The side view keeps the orbit centre's y.
    const double x = w.xOrbitCenter + w.xPlanet;
    if (view == ViewFromAbove)
        return {x, w.yOrbitCenter - w.yPlanet};
    if (view == ViewFromBelow)
        return {x, w.yOrbitCenter + w.yPlanet};
    return {x, double(w.yOrbitCenter)};
}

void DrawLatitudeCircle(GraphicsContext& g, SimulationState& state, int tab,
                        OrbitWorkingValues& w, int view, double latitude, const CircleSite& site)
{
    CalculateLatidueCircleParameters(state, tab, w.planetSize, latitude, view);
    CalculateEllipse(state);
    RotateEllipse(state, tab, view);

    const PointD c = planetCentre(w, view);
    const int amount = state.AmountLatitudeCircleToDraw;
    // An amount whose site has no label entry draws nothing. The half run covers points 90 to 270.
    if (amount == WholeCircle && site.whole)
        drawRun(g, c, circlePointOffsets(state, view, amount), 0, 360, *site.whole);
    else if (amount == HalfCircle && site.half)
        drawRun(g, c, circlePointOffsets(state, view, amount), 90, 270, *site.half);
    else if (amount == PartialArcs && site.arcs)
        drawPartialArcs(g, state, w, view, latitude, c, *site.arcs);
}

} // namespace orbilux
