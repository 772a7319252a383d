#include "model/SimulationState.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CalculateYearOfDeclinations(benchmark::State& state)
{
    orbilux::SimulationState s;
    s.setStartingParameters();
    s.setAngleConstants();
    for (auto _ : state) {
        s.CalculateYearOfDeclinations(orbilux::YearlyTrendsTab);
        benchmark::DoNotOptimize(s.yDec.data());
    }
}
BENCHMARK(BM_CalculateYearOfDeclinations);

} // namespace
