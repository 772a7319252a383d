#include "DiagramBench.h"
#include "views/earth/EarthComparisonDiagram.h"

namespace {

// One repaint of the "Earth Comparison" canvas at its design size at Earth's
// values, for each of the nine graphs; the range graphs are the heaviest.
void BM_EarthComparisonDiagram(benchmark::State& bench)
{
    orbilux::SimulationState state = orbilux::openedState();
    orbilux::EarthComparisonOptions options;
    options.mode = int(bench.range(0));

    orbilux::benchRepaints(bench, 700, 685, [&](orbilux::GraphicsContext& g) {
        orbilux::DrawEarthComparisonDiagram(g, state, options);
    });
}
BENCHMARK(BM_EarthComparisonDiagram)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

} // namespace
