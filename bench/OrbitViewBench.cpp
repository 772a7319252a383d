#include "DiagramBench.h"
#include "views/orbit/PlanetOrbitDiagram.h"

namespace {

// One repaint of the "Planet's Orbit" canvas at its design size, with every
// layer on (both display options checked): the heaviest case of each view.
void BM_PlanetOrbitDiagram(benchmark::State& bench, int view)
{
    orbilux::SimulationState state = orbilux::openedState();
    orbilux::PlanetOrbitOptions options;
    options.sol = 172;
    options.viewMode = view;
    options.showSpecialLatitudes = true;
    options.orbitPerpendicular = true;

    orbilux::benchRepaints(bench, 800, 685, [&](orbilux::GraphicsContext& g) {
        orbilux::DrawPlanetOrbitDiagram(g, state, options);
    });
}
BENCHMARK_CAPTURE(BM_PlanetOrbitDiagram, ViewFromAbove, orbilux::ViewFromAbove)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanetOrbitDiagram, ViewFromSide, orbilux::ViewFromSide)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanetOrbitDiagram, ViewFromBelow, orbilux::ViewFromBelow)
    ->Unit(benchmark::kMillisecond);

} // namespace
