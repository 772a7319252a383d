/*
 * Sets up the view from below the orbit's plane. It fills a FaceOnView with the Antarctic circle
 * in place of the Arctic one, labels built from latitude numbers and the mirrored pole-and-axis
 * geometry, then hands everything to the shared face-on step.
 */
#include "views/orbit/OrbitViewSteps.h"

#include "model/NumberFormat.h"

#include <cmath>

namespace orbilux {
namespace {

// A latitude as this view labels it: built from the number, not the tab's text.
std::string latitudeLabel(double latitude)
{
    // A latitude of -66.5 gives the digits of 66.5 followed by S. Zero, and also NaN because both
    // comparisons fail, gives 0°.
    if (latitude < 0)
        return formatPlain(-latitude) + DegreeSign + "S";
    if (latitude > 0)
        return formatPlain(latitude) + DegreeSign + "N";
    return std::string("0") + DegreeSign;
}

// The arcs and the whole circle are labelled by point 20 or 200, on the circle.
CircleSite labelledBelow(const std::string& text)
{
    CircleSite site;
    site.whole = CircleLabel{text, 20, CircleLabel::SegmentStart};
    site.arcs = CircleLabel{text, 200, CircleLabel::SegmentEnd};
    return site;
}

} // namespace

PoleAndAxis poleAndAxisFromBelow(PointD c, double r, double obliquity, double precession)
{
    const double sinO = std::sin(obliquity);
    const double sinP = std::sin(precession);
    const double cosP = std::cos(precession);
    // Compared with the view from above, the x offset changes sign and the y offset stays the
    // same. With O = 30°, P = 90° and r = 40, the pole sits 20 pixels right of the centre instead
    // of left.
    const double a = sinP * (sinO * r);
    const double b = cosP * (sinO * r);
    const double outerA = sinP * (sinO * (50 + r));
    const double outerB = cosP * (sinO * (50 + r));
    const double rimC = sinP * -r;
    // Both rim terms carry -r, so the far part starts at (c.x - r sin P, c.y + r cos P), on the
    // rim opposite the pole at full radius.
    const double rimE = cosP * -r;
    const double farA = sinP * (sinO * -(50 + r));
    const double farB = cosP * (sinO * -(50 + r));
    PoleAndAxis p;
    p.pole = {c.x + a, c.y - b};
    p.nearEnd = {c.x + outerA, c.y - outerB};
    // As in the view from above, the length reduces to (r + 50) |sin O|, so the far part shows
    // only when that exceeds r.
    p.farDrawn = std::sqrt(farA * farA + farB * farB) > r;
    p.farStart = {c.x + rimC, c.y - rimE};
    p.farEnd = {c.x + farA, c.y - farB};
    return p;
}

void drawViewFromBelow(GraphicsContext& g, SimulationState& state,
                       const PlanetOrbitOptions& options, OrbitWorkingValues& w)
{
    const size_t tab = size_t(options.tab);
    const std::string zero = std::string("0") + DegreeSign;

    FaceOnView view;
    view.view = ViewFromBelow;
    // ThetaFocus enters with the opposite sign to the view from above, so the lit half turns the
    // other way; ThetaFocus 0 still gives pi / 2.
    view.litHalfStart = state.ThetaFocus[PlanetOrbitTab] + state.Pi / 2;

    view.equator.whole = CircleLabel{zero, 135, CircleLabel::ReflectedStart};
    view.equator.half = CircleLabel{zero, 200, CircleLabel::SegmentStart};

    // The Antarctic circle; at obliquity 90 it is the equator, half drawn.
    view.polarLatitude = -(90 - state.Obliquity[tab]);
    view.polar = labelledBelow(latitudeLabel(view.polarLatitude));
    // This replaces nothing set by labelledBelow, which sets no half circle; the label is fixed at
    // 0° instead of the polar text.
    view.polar.half = CircleLabel{zero, 200, CircleLabel::SegmentStart};

    const std::string selectedText = latitudeLabel(state.Latitude[tab]);
    view.selected = labelledBelow(selectedText);
    // The selected circle's half is labelled at the end of the segment from point 200, while the
    // equator's and polar circle's halves are labelled at its start.
    view.selected.half = CircleLabel{selectedText, 200, CircleLabel::SegmentEnd};

    view.poleAndAxis = poleAndAxisFromBelow;
    view.legendSecondLine =
        std::string("the other is the Antarctic Circle (90") + DegreeSign + " - obliquity).";
    drawFaceOnView(g, state, options, w, view);
}

} // namespace orbilux
