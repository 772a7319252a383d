/*
 * Draws modes from DaylightRangeMode up to DistanceToStarMode: both bodies' annual ranges plotted
 * against latitude, with the planet in red and Earth in blue drawn over it.
 */
#include "views/earth/EarthComparisonSteps.h"

namespace orbilux {

void drawRangeGraph(GraphicsContext& g, const SimulationState& state, EarthComparisonWork& w,
                    const EarthComparisonOptions& options)
{
    const double pixelsPerDegree = drawLatitudeAxisFrame(g, w.box);
    drawComparisonLegend(g, state, w, false);

    // The titles stand a little further right than on "Yearly Trends".
    static constexpr int titleOffsets[] = {210, 215, 220, 215};
    const int mode = options.mode;
    YearlyGraph graph = yearlyGraph(mode);
    // The offset is indexed by mode − DaylightRangeMode, so the mode must be one of the four range
    // modes. For example, DaylightRangeMode + 2 gets 220.
    graph.titleOffset = titleOffsets[mode - DaylightRangeMode];
    const double pixelsPerUnit = drawGraphTitleAndValueAxis(g, w.box, graph, w.rotatedText);

    const YearlyQuantity q = yearlyQuantityOf(mode);
    // Each body's extremes come from its own declination year and orbit, under the same quantity.
    const AnnualExtremes planet =
        annualExtremes(q, w.years.planetDeclinations, w.planetOrbit, state.Pi, state.DtR);
    const AnnualExtremes earth =
        annualExtremes(q, w.years.earthDeclinations, w.earthOrbit, state.Pi, state.DtR);
    drawRangeCurve(g, w.box, planet.ranges(), pixelsPerDegree, pixelsPerUnit, w.curveColors[1]);
    drawRangeCurve(g, w.box, earth.ranges(), pixelsPerDegree, pixelsPerUnit, w.curveColors[2]);
}

} // namespace orbilux
