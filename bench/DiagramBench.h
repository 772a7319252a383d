#pragma once

// One repaint of a diagram per iteration, into a picture of the canvas's
// design size, as the canvas paints it.

#include "model/SimulationState.h"
#include "toolkit/PainterContext.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace orbilux {

// The state as the main window leaves it after opening.
inline SimulationState openedState()
{
    SimulationState state;
    state.setStartingParameters();
    state.setAngleConstants();
    return state;
}

template <typename Draw>
void benchRepaints(benchmark::State& bench, int width, int height, Draw draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        QPainter painter(&image);
        PainterContext g(painter, image.width(), image.height());
        draw(static_cast<GraphicsContext&>(g));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace orbilux
