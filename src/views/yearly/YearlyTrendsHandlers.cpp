/*
 * Turns the live "Yearly Trends" controls into YearlyTrendsOptions and binds the tab's canvas to
 * the drawing. The paint handler rebuilds the options from the popup, both scroll bars and both
 * value labels on every paint, so the drawing always follows what the controls show. The popup's
 * change event is the one event listed for repainting.
 */
#include "views/yearly/YearlyTrendsHandlers.h"

#include "model/SimulationState.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/ControlVisibility.h"
#include "toolkit/HandlerTable.h"
#include "views/shared/DiagramCanvas.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

namespace orbilux {

YearlyTrendsOptions yearlyTrendsOptions(const ControlRegistry& controls, int tab)
{
    YearlyTrendsOptions options;
    options.tab = tab;
    options.mode = controls.find<QComboBox>("YearlyTrendsPopupMenu")->currentIndex();
    options.latitudeUnits1 = controls.find<QScrollBar>("YearlyLatScrollBar1")->value();
    options.latitudeUnits2 = controls.find<QScrollBar>("YearlyLatScrollBar2")->value();
    options.latitudeText1 = controls.find<QLabel>("YearlyLatOutLabel1")->text().toStdString();
    options.latitudeText2 = controls.find<QLabel>("YearlyLatOutLabel2")->text().toStdString();
    // Captures the registry by reference, so the returned options must not outlive it.
    options.showLatitudeControls = [&controls](bool show) {
        setControlsVisible(controls, YearlyLatitudeControlNames, show);
    };
    return options;
}

void installYearlyTrendsHandlers(HandlerTable& handlers, const ControlRegistry& controls,
                                 SimulationState& state)
{
    installDiagramCanvas(
        handlers, controls, "YearlyTrendsCanvas",
        [&controls, &state](GraphicsContext& g) {
            // The tab is fixed to YearlyTrendsTab, whatever page is showing.
            DrawYearlyTrendsDiagram(g, state, yearlyTrendsOptions(controls, YearlyTrendsTab));
        },
        {"YearlyTrendsPopupMenu_Change"});
}

} // namespace orbilux
