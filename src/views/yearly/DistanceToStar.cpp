// The distance to the star through the year, over its own sol axis.
#include "views/shared/YearlyGraphs.h"
#include "views/yearly/YearlyTrendsSteps.h"

namespace orbilux {

void drawDistanceGraph(GraphicsContext& g, const SimulationState& state, YearlyWorkingValues& w)
{
    g.setForeColor({0, 0, 0});
    g.setTextSize(24);
    g.drawText("Distance to Star", g.width() / 2.0 - 80, 40);

    const SeasonMarks seasons{state, w.tab, w.shape};
    drawSolAxis(g, w.box, &seasons);
    w.pixelsPerUnit = drawDistanceAxis(g, w.box, w.shape);
    drawDistanceCurve(g, w.box, state.rDistance, w.pixelsPerUnit, DistanceColor);
    drawOrbitLegend(g, state, w.tab, w.box, w.box.top + 20);
}

} // namespace orbilux
