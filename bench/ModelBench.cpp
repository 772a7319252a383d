#include "model/SimulationState.h"
#include "toolkit/VectorState.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CalculateYearOfDeclinations(benchmark::State& state)
{
    orbilux::SimulationState s;
    s.setStartingParameters();
    s.setAngleConstants();
    // As inside a paint: the bench's Qt application has left the vector
    // registers in the slow state, and the graphics context clears it.
    orbilux::clearWideVectorState();
    for (auto _ : state) {
        s.CalculateYearOfDeclinations(orbilux::YearlyTrendsTab);
        benchmark::DoNotOptimize(s.yDec.data());
    }
}
BENCHMARK(BM_CalculateYearOfDeclinations);

} // namespace
