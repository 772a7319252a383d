/*
 * Times Save Diagram without its dialog. A main window is built and opened once, outside the timed
 * loop, switched to one tab and set to that tab's heaviest picture through its named controls.
 * Each iteration then draws the diagram picture from the window's state and controls and encodes
 * it as PNG into an in-memory buffer, so the timing covers drawing plus encoding.
 */
#include "app/OrbiluxWindow.h"
#include "export/SaveDiagram.h"
#include "toolkit/PictureExport.h"
#include "toolkit/TabPanel.h"
#include "views/daily/DailyTrendsDiagram.h"
#include "views/planet/PlanetViewDiagram.h"
#include "views/shared/YearlyQuantities.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The controls a tab's heaviest picture needs: a popup's index or a check box.
struct Setting {
    // The object name looked up with controls().find; it is tried as a popup first, then as a
    // check box.
    const char* control;
    // The popup's index; for a check box, any non-zero value checks it.
    int value;
};

// Save Diagram without its dialog: the shown tab's diagram drawn into the
// 800 × 700 picture from the window's controls, then encoded as PNG.
void BM_SaveDiagram(benchmark::State& bench, int tab, std::vector<Setting> settings)
{
    orbilux::ShellServices services;
    // A fixed screen size handed to the window in place of the platform's screen, the same on
    // every run.
    services.screenSize = [] { return QSize(1280, 800); };
    orbilux::OrbiluxWindow window(std::move(services));
    window.Event_Open();
    window.form().tabPanel()->setValue(tab);
    for (const Setting& s : settings) {
        // Any name that is not a popup is taken to be a check box, so every setting must name one
        // of the two kinds of control.
        if (auto* popup = window.controls().find<QComboBox>(s.control))
            popup->setCurrentIndex(s.value);
        else
            window.controls().find<QCheckBox>(s.control)->setChecked(s.value != 0);
    }

    for (auto _ : bench) {
        const QImage picture = orbilux::drawDiagramPicture(window.state(), window.controls(), tab);
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        // If encoding fails, the run is reported as an error instead of a time.
        if (!orbilux::encodePicture(picture, file, "png"))
            bench.SkipWithError("the picture could not be encoded");
        benchmark::DoNotOptimize(file.data().constData());
    }
}
BENCHMARK_CAPTURE(BM_SaveDiagram, PlanetOrbit, orbilux::PlanetOrbitTab,
                  {{"ShowSpecialLatitudesCheckBox", 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveDiagram, PlanetView, orbilux::PlanetViewTab,
                  {{"PlanetViewPopupMenu", orbilux::PeakSolarEnergy},
                   {"ReferenceLatitudesCheckBox", 1},
                   {"LongitudeCheckBox", 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveDiagram, DailyTrends, orbilux::DailyTrendsTab,
                  {{"ViewDeclinationCirclePopupMenu", orbilux::MapViewFromAbove},
                   {"ShowTimeCheckBox", 1},
                   {"DirectionCheckBox", 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveDiagram, YearlyTrends, orbilux::YearlyTrendsTab,
                  {{"YearlyTrendsPopupMenu", orbilux::DaylightRangeMode}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveDiagram, EarthComparison, orbilux::EarthComparisonTab,
                  {{"VariablePopupMenu", orbilux::DailySolarEnergyRangeMode}})
    ->Unit(benchmark::kMillisecond);

} // namespace
