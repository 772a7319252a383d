/*
 * Wires the Daily Trends tab's controls to its diagram. The canvas's paint handler gathers fresh
 * options from the controls on every drawing and passes them, with the shared state, to
 * DrawDailyTrendsDiagram. The three option handlers only repaint. The view popup's handler
 * retitles the grid switch, shows or hides the sun options and then repaints.
 */
#include "views/daily/DailyTrendsHandlers.h"

#include "model/SimulationState.h"
#include "toolkit/Canvas.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/ControlVisibility.h"
#include "toolkit/HandlerTable.h"
#include "views/shared/DiagramCanvas.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

namespace orbilux {
namespace {

// The sol row stays for every view; the hourly suns' and the grid's options
// only where there are suns and a grid.
constexpr const char* SolRow[] = {"SolLabelC", "SolScrollBarC", "SolDecreaseCanvasC",
                                  "SolIncreaseCanvasC", "SolOutLabelC"};
constexpr const char* SunOptions[] = {"NoSunLabel", "MaxSunLabel", "SunSizeSlider",
                                      "SunSizeLabel", "ShowTimeCheckBox", "DirectionCheckBox"};

void ViewDeclinationCirclePopupMenu_Change(const ControlRegistry& controls)
{
    // The graph mode has no caption, so the switch keeps the caption the last view gave it.
    const int mode = controls.find<QComboBox>("ViewDeclinationCirclePopupMenu")->currentIndex();
    if (const std::optional<std::string> caption = directionCheckBoxCaption(mode))
        controls.find<QCheckBox>("DirectionCheckBox")->setText(QString::fromStdString(*caption));
    setControlsVisible(controls, SolRow, true);
    // The sol row is shown again on every change; the sun and grid options hide only for the
    // declination graph.
    setControlsVisible(controls, SunOptions, mode != DailySolarDeclinationGraph);
    requestCanvasRepaint(controls, "DailyTrendsCanvas");
}

} // namespace

DailyTrendsOptions dailyTrendsOptions(const ControlRegistry& controls, int tab)
{
    DailyTrendsOptions options;
    options.tab = tab;
    // The scroll bar's value becomes the sol as it is, with no clamping here.
    options.sol = controls.find<QScrollBar>("SolScrollBarC")->value();
    options.viewMode = controls.find<QComboBox>("ViewDeclinationCirclePopupMenu")->currentIndex();
    options.directionGrid = controls.find<QCheckBox>("DirectionCheckBox")->isChecked();
    options.sunSize = controls.find<QAbstractSlider>("SunSizeSlider")->value();
    options.showTime = controls.find<QCheckBox>("ShowTimeCheckBox")->isChecked();
    options.latitudePosition = controls.find<QScrollBar>("LatitudeScrollBarC")->value();
    // The on-screen canvas width, read even when the drawing goes to a picture of another size.
    options.canvasWidth = controls.find<Canvas>("DailyTrendsCanvas")->width();
    return options;
}

std::optional<std::string> directionCheckBoxCaption(int viewMode)
{
    switch (viewMode) {
    case NorthSouthView: return "North/South Grid";
    case EastWestView: return "East/West Grid";
    case MapViewFromAbove: return "Direction Grid";
    default: return std::nullopt;
    }
}

void installDailyTrendsHandlers(HandlerTable& handlers, const ControlRegistry& controls,
                                SimulationState& state)
{
    installDiagramCanvas(
        handlers, controls, "DailyTrendsCanvas",
        [&controls, &state](GraphicsContext& g) {
            // Every drawing through this handler uses DailyTrendsTab as its tab.
            DrawDailyTrendsDiagram(g, state, dailyTrendsOptions(controls, DailyTrendsTab));
        },
        {"DirectionCheckBox_Action", "SunSizeSlider_ValueChanged", "ShowTimeCheckBox_Action"});
    handlers.install("ViewDeclinationCirclePopupMenu_Change",
                     [&controls] { ViewDeclinationCirclePopupMenu_Change(controls); });
}

} // namespace orbilux
