#include "toolkit/PainterContext.h"
#include "views/orbit/PlanetOrbitDiagram.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// One repaint of the "Planet's Orbit" canvas at its design size, with every
// layer on (both display options checked): the heaviest case of each view.
void BM_PlanetOrbitDiagram(benchmark::State& bench, int view)
{
    orbilux::SimulationState state;
    state.setStartingParameters();
    state.setAngleConstants();
    orbilux::PlanetOrbitOptions options;
    options.sol = 172;
    options.viewMode = view;
    options.showSpecialLatitudes = true;
    options.orbitPerpendicular = true;

    QImage image(800, 685, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        QPainter painter(&image);
        orbilux::PainterContext g(painter, image.width(), image.height());
        orbilux::DrawPlanetOrbitDiagram(g, state, options);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK_CAPTURE(BM_PlanetOrbitDiagram, ViewFromAbove, orbilux::ViewFromAbove)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanetOrbitDiagram, ViewFromSide, orbilux::ViewFromSide)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanetOrbitDiagram, ViewFromBelow, orbilux::ViewFromBelow)
    ->Unit(benchmark::kMillisecond);

} // namespace
