/*
 * Sets up the view from above. It fills a FaceOnView with the lit half's start angle, where each
 * circle's label goes and the pole-and-axis function, then leaves the drawing to the shared
 * face-on step. poleAndAxisFromAbove projects the tilted axis onto the orbit's plane.
 */
#include "views/orbit/OrbitViewSteps.h"

#include "model/NumberFormat.h"

#include <cmath>

namespace orbilux {

PoleAndAxis poleAndAxisFromAbove(PointD c, double r, double obliquity, double precession)
{
    const double sinO = std::sin(obliquity);
    const double sinP = std::sin(precession);
    const double cosP = std::cos(precession);
    const double outer = r + 50;
    PoleAndAxis p;
    // With O = 30°, P = 0, r = 40 and C = (100, 100), the pole lands at (100, 80), 20 pixels up.
    p.pole = {c.x - r * sinO * sinP, c.y - r * sinO * cosP};
    p.nearEnd = {c.x - outer * sinO * sinP, c.y - outer * sinO * cosP};
    // Beyond the south pole the axis shows only where it reaches past the disc.
    const double reach = std::sqrt((outer * sinO * sinP) * (outer * sinO * sinP)
                                   + (outer * sinO * cosP) * (outer * sinO * cosP));
    // The reach reduces to (r + 50) |sin O|, so the far part shows only when that exceeds r; for r
    // = 40 that needs |sin O| > 4/9.
    p.farDrawn = reach > r;
    // Unlike the pole, the far part starts at the full radius, on the rim opposite the pole's
    // direction.
    p.farStart = {c.x + r * sinP, c.y + r * cosP};
    p.farEnd = {c.x + outer * sinO * sinP, c.y + outer * sinO * cosP};
    return p;
}

void drawViewFromAbove(GraphicsContext& g, SimulationState& state,
                       const PlanetOrbitOptions& options, OrbitWorkingValues& w)
{
    const size_t tab = size_t(options.tab);
    const std::string zero = std::string("0") + DegreeSign;

    FaceOnView view;
    view.view = ViewFromAbove;
    // ThetaFocus 0 puts the lit half's start at pi / 2; a larger ThetaFocus moves it the other
    // way.
    view.litHalfStart = state.Pi / 2 - state.ThetaFocus[PlanetOrbitTab];

    view.equator.whole = CircleLabel{zero, 220, CircleLabel::ReflectedStart};
    view.equator.half = CircleLabel{zero, 220, CircleLabel::SegmentEnd};

    // The polar circle's half circle (obliquity 90) lies on the equator's and
    // is left to the equator.
    view.polarLatitude = 90 - state.Obliquity[tab];
    // For obliquity 23.5 the polar circle lies at latitude 66.5.
    const std::string polarText = formatPlain(view.polarLatitude) + DegreeSign + "N";
    view.polar.whole = CircleLabel{polarText, 240, CircleLabel::ReflectedStart, 6, 3};
    view.polar.arcs = CircleLabel{polarText, 240, CircleLabel::ReflectedEnd, 6, 3};

    const std::string& latitudeText = state.LatitudeOut[PlanetOrbitTab];
    view.selected.whole = CircleLabel{latitudeText, 180, CircleLabel::SegmentStart};
    view.selected.half = CircleLabel{latitudeText, 180, CircleLabel::SegmentEnd};
    view.selected.arcs = CircleLabel{latitudeText, 180, CircleLabel::SegmentStart, 12, 6, true};

    view.poleAndAxis = poleAndAxisFromAbove;
    view.legendSecondLine =
        std::string("the other is the Arctic Circle (90") + DegreeSign + " - obliquity).";
    drawFaceOnView(g, state, options, w, view);
}

} // namespace orbilux
