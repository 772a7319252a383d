#include "DiagramBench.h"
#include "views/daily/DailyTrendsDiagram.h"

namespace {

// One repaint of the "Daily Trends" canvas at its layout size with every
// layer on: the grid checked, hour labels shown and the hourly suns at their
// largest, the heaviest case of each view.
void BM_DailyTrendsDiagram(benchmark::State& bench, int view)
{
    orbilux::SimulationState state = orbilux::openedState();
    orbilux::DailyTrendsOptions options;
    options.sol = 172;
    options.viewMode = view;
    options.directionGrid = true;
    options.sunSize = 16;
    options.showTime = true;

    orbilux::benchRepaints(bench, 700, 685, [&](orbilux::GraphicsContext& g) {
        orbilux::DrawDailyTrendsDiagram(g, state, options);
    });
}
BENCHMARK_CAPTURE(BM_DailyTrendsDiagram, NorthSouthView, orbilux::NorthSouthView)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DailyTrendsDiagram, EastWestView, orbilux::EastWestView)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DailyTrendsDiagram, MapViewFromAbove, orbilux::MapViewFromAbove)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DailyTrendsDiagram, DailySolarDeclinationGraph, orbilux::DailySolarDeclinationGraph)
    ->Unit(benchmark::kMillisecond);

} // namespace
