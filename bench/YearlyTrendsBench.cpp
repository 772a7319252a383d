/*
 * Times one repaint of the Yearly Trends diagram for each of its nine graph modes, into a 700 ×
 * 687 picture through benchRepaints. Each mode uses the opened state and otherwise default
 * options.
 */
#include "DiagramBench.h"
#include "views/yearly/YearlyTrendsDiagram.h"

namespace {

// One repaint of the "Yearly Trends" canvas at its design size and Earth's
// values; the range graphs evaluate a quantity at 181 latitudes on 365 sols.
void BM_YearlyTrendsDiagram(benchmark::State& bench, int mode)
{
    // Built once, outside the timed loop, so every iteration draws from the same state and only
    // the drawing is measured.
    orbilux::SimulationState state = orbilux::openedState();
    orbilux::YearlyTrendsOptions options;
    options.mode = mode;

    // The lambda captures state and options by reference; both outlive it because benchRepaints
    // returns before this function does.
    orbilux::benchRepaints(bench, 700, 687, [&](orbilux::GraphicsContext& g) {
        orbilux::DrawYearlyTrendsDiagram(g, state, options);
    });
}
BENCHMARK_CAPTURE(BM_YearlyTrendsDiagram, HoursOfDaylight, orbilux::HoursOfDaylightMode)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_YearlyTrendsDiagram, NoonSunAngle, orbilux::NoonSunAngleMode)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_YearlyTrendsDiagram, NoonSolarEnergy, orbilux::NoonSolarEnergyMode)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_YearlyTrendsDiagram, TotalDailySolarEnergy, orbilux::TotalDailySolarEnergyMode)
    ->Unit(benchmark::kMillisecond);
// The first of the four range modes, which evaluate a quantity over the whole latitude-by-sol grid
// on every repaint.
BENCHMARK_CAPTURE(BM_YearlyTrendsDiagram, DaylightRange, orbilux::DaylightRangeMode)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_YearlyTrendsDiagram, NoonSunAngleRange, orbilux::NoonSunAngleRangeMode)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_YearlyTrendsDiagram, NoonSolarEnergyRange, orbilux::NoonSolarEnergyRangeMode)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_YearlyTrendsDiagram, DailySolarEnergyRange, orbilux::DailySolarEnergyRangeMode)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_YearlyTrendsDiagram, DistanceToStar, orbilux::DistanceToStarMode)
    ->Unit(benchmark::kMillisecond);

} // namespace
