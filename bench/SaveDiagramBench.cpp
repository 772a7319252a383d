#include "app/OrbiluxWindow.h"
#include "export/SaveDiagram.h"
#include "toolkit/PictureExport.h"
#include "toolkit/TabPanel.h"

#include <QBuffer>
#include <QCheckBox>
#include <benchmark/benchmark.h>

namespace {

// Save Diagram without its dialog: the shown tab's diagram drawn into the
// 800 × 700 picture from the window's controls, then encoded as PNG.
void BM_SaveDiagram(benchmark::State& bench, int tab)
{
    orbilux::ShellServices services;
    services.screenSize = [] { return QSize(1280, 800); };
    orbilux::OrbiluxWindow window(std::move(services));
    window.Event_Open();
    window.form().tabPanel()->setValue(tab);
    // Every layer of the orbit on.
    window.controls().find<QCheckBox>("ShowSpecialLatitudesCheckBox")->setChecked(true);

    for (auto _ : bench) {
        const QImage picture = orbilux::drawDiagramPicture(window.state(), window.controls(), tab);
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        if (!orbilux::encodePicture(picture, file, "png"))
            bench.SkipWithError("the picture could not be encoded");
        benchmark::DoNotOptimize(file.data().constData());
    }
}
BENCHMARK_CAPTURE(BM_SaveDiagram, PlanetOrbit, orbilux::PlanetOrbitTab)->Unit(benchmark::kMillisecond);

} // namespace
