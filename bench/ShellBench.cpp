#include "app/OrbiluxWindow.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// Start-up as the user sees it: the main window built from its 166 records,
// opened, shown and painted once.
void BM_MainWindowToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        orbilux::ShellServices services;
        services.screenSize = [] { return QSize(1280, 800); };
        orbilux::OrbiluxWindow window(std::move(services));
        window.Event_Open();
        window.show();
        const QImage shown = window.grab().toImage();
        benchmark::DoNotOptimize(shown.constBits());
        window.hide();
    }
}
BENCHMARK(BM_MainWindowToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace
