/*
 * Maps each simulation tab to a drawing function that joins, at compile time, the tab's draw
 * routine with the options gatherer its paint handler uses. tabDiagramDrawing then looks the tab
 * up in that fixed table.
 */
#include "export/TabDiagrams.h"

#include "model/SimulationState.h"
#include "views/daily/DailyTrendsHandlers.h"
#include "views/earth/EarthComparisonHandlers.h"
#include "views/orbit/PlanetOrbitHandlers.h"
#include "views/planet/PlanetViewHandlers.h"
#include "views/yearly/YearlyTrendsHandlers.h"

#include <utility>

namespace orbilux {
namespace {

// One drawing and the options gathering its paint handler uses, joined.
template <auto Draw, auto Options>
void drawWithOptions(GraphicsContext& g, SimulationState& state, const ControlRegistry& controls, int tab)
{
    // The options are gathered afresh on each call, so the picture follows the controls as they
    // stand at that moment.
    Draw(g, state, Options(controls, tab));
}

// One entry per simulation tab.
constexpr std::pair<NavigationTab, TabDiagramDrawing> Drawings[] = {
    {PlanetOrbitTab, &drawWithOptions<DrawPlanetOrbitDiagram, planetOrbitOptions>},
    {PlanetViewTab, &drawWithOptions<DrawPlanetViewDiagram, planetViewOptions>},
    {DailyTrendsTab, &drawWithOptions<DrawDailyTrendsDiagram, dailyTrendsOptions>},
    {YearlyTrendsTab, &drawWithOptions<DrawYearlyTrendsDiagram, yearlyTrendsOptions>},
    {EarthComparisonTab, &drawWithOptions<DrawEarthComparisonDiagram, earthComparisonOptions>},
};

} // namespace

TabDiagramDrawing tabDiagramDrawing(int tab)
{
    // Linear scan of the five entries; any tab without an entry, such as 0 or 6, falls through to
    // nullptr.
    for (const auto& [entryTab, drawing] : Drawings)
        if (entryTab == tab)
            return drawing;
    return nullptr;
}

} // namespace orbilux
