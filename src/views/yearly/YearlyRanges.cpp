// How far each quantity swings over the year at every whole-degree latitude.
#include "views/shared/YearlyGraphs.h"
#include "views/yearly/YearlyTrendsSteps.h"

namespace orbilux {

void drawRangeGraph(GraphicsContext& g, const SimulationState& state, int mode,
                    YearlyWorkingValues& w)
{
    const double pixelsPerDegree = drawLatitudeAxisFrame(g, w.box);
    drawOrbitLegend(g, state, w.tab, w.box, w.box.top + 20);
    w.pixelsPerUnit = drawGraphTitleAndValueAxis(g, w.box, yearlyGraph(mode), w.shape);
    const AnnualExtremes extremes =
        annualExtremes(yearlyQuantityOf(mode), state.yDec, w.orbit, state.Pi, state.DtR);
    drawRangeCurve(g, w.box, extremes.ranges(), pixelsPerDegree, w.pixelsPerUnit, w.curveColors[1]);
}

} // namespace orbilux
