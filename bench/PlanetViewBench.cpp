#include "DiagramBench.h"
#include "views/planet/PlanetViewDiagram.h"

namespace {

// One repaint of the "Planet View" canvas at its design size at midsummer,
// with both display options on: the heaviest case of each mode and viewpoint.
void BM_PlanetViewDiagram(benchmark::State& bench, int mode, int viewpoint)
{
    orbilux::SimulationState state = orbilux::openedState();
    orbilux::PlanetViewOptions options;
    options.sol = 172;
    options.mode = mode;
    options.viewpoint = viewpoint;
    options.referenceLatitudes = true;
    options.longitudes = true;

    orbilux::benchRepaints(bench, 700, 685, [&](orbilux::GraphicsContext& g) {
        orbilux::DrawPlanetViewDiagram(g, state, options);
    });
}

#define PLANET_VIEW_BENCH(mode)                                                                  \
    BENCHMARK_CAPTURE(BM_PlanetViewDiagram, mode/ViewFromEquator, orbilux::mode,                 \
                      orbilux::ViewFromEquator)->Unit(benchmark::kMillisecond);                  \
    BENCHMARK_CAPTURE(BM_PlanetViewDiagram, mode/ViewFromPole, orbilux::mode,                    \
                      orbilux::ViewFromPole)->Unit(benchmark::kMillisecond)

PLANET_VIEW_BENCH(IlluminationAtLocalNoon);
PLANET_VIEW_BENCH(IlluminationAtSunrise);
PLANET_VIEW_BENCH(IlluminationAtSunset);
PLANET_VIEW_BENCH(HoursDaylight);
PLANET_VIEW_BENCH(LocalNoonSunAngle);
PLANET_VIEW_BENCH(PeakSolarEnergy);
PLANET_VIEW_BENCH(TotalDailySolarEnergy);

} // namespace
