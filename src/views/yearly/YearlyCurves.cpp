// The quantities through the year at the tab's two latitudes.
#include "views/shared/YearlyGraphs.h"
#include "views/yearly/YearlyTrendsSteps.h"

namespace orbilux {

void drawCurveGraph(GraphicsContext& g, const SimulationState& state, int mode,
                    YearlyWorkingValues& w)
{
    w.pixelsPerUnit = drawGraphTitleAndValueAxis(g, w.box, yearlyGraph(mode), w.shape);
    for (int k = 1; k <= 2; ++k)
        yearOfQuantity(yearlyQuantityOf(mode), w.curveLatitudes[size_t(k)], state.yDec, w.orbit,
                       state.Pi, state.DtR, w.curveValues[size_t(k)]);
}

void drawLatitudeCurves(GraphicsContext& g, const YearlyWorkingValues& w)
{
    // Latitude 2 comes last, so its blue lies over the red where they meet.
    for (int k = 1; k <= 2; ++k)
        drawYearCurve(g, w.box, w.curveValues[size_t(k)], w.pixelsPerUnit, w.curveColors[size_t(k)]);
}

} // namespace orbilux
