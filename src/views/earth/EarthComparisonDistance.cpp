#include "views/earth/EarthComparisonSteps.h"

namespace orbilux {

void drawDistanceGraph(GraphicsContext& g, const SimulationState& state, EarthComparisonWork& w)
{
    const SolAxisBox& box = w.box;

    // Drawn before any font is chosen: in the context's starting font.
    g.setForeColor({0, 0, 0});
    g.setTextSize(24);
    g.drawText("Distance to Star", g.width() / 2.0 - 80, 40);

    // No season lines: the planet's seasons are not Earth's.
    drawSolAxis(g, box, nullptr);
    const double pixelsPerUnit = drawDistanceAxis(g, box, w.rotatedText);

    drawDistanceCurve(g, box, state.rDistance, pixelsPerUnit, w.curveColors[1]);
    drawDistanceCurve(g, box, state.eDistance, pixelsPerUnit, w.curveColors[2]);
    drawComparisonLegend(g, state, w, true);
}

} // namespace orbilux
