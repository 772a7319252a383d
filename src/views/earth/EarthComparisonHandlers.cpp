/*
 * Connects the Earth Comparison canvas to its controls. Each paint reads the popup's index and the
 * latitude scroll value into fresh options and draws the diagram for EarthComparisonTab. The
 * popup's change event is listed as a reason to repaint the canvas.
 */
#include "views/earth/EarthComparisonHandlers.h"

#include "model/SimulationState.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/ControlVisibility.h"
#include "toolkit/HandlerTable.h"
#include "views/shared/DiagramCanvas.h"

#include <QComboBox>
#include <QScrollBar>

namespace orbilux {
namespace {

// The five controls of the latitude row, which are shown or hidden together.
const char* const LatitudeRow[] = {"LatitudeScrollBarE", "LatitudeLabelE", "LatitudeOutLabelE",
                                   "LatitudeDecreaseCanvasE", "LatitudeIncreaseCanvasE"};

} // namespace

EarthComparisonOptions earthComparisonOptions(const ControlRegistry& controls, int tab)
{
    EarthComparisonOptions options;
    options.tab = tab;
    options.mode = controls.find<QComboBox>("VariablePopupMenu")->currentIndex();
    options.latitudeUnits = controls.find<QScrollBar>("LatitudeScrollBarE")->value();
    // The switch holds the registry by reference, so it is valid only while the registry lives.
    // Here it is used within the single drawing it was made for.
    options.showLatitudeRow = [&controls](bool visible) {
        setControlsVisible(controls, LatitudeRow, visible);
    };
    return options;
}

void installEarthComparisonHandlers(HandlerTable& handlers, const ControlRegistry& controls,
                                    SimulationState& state)
{
    installDiagramCanvas(
        handlers, controls, "EarthComparisonCanvas",
        [&controls, &state](GraphicsContext& g) {
            DrawEarthComparisonDiagram(g, state, earthComparisonOptions(controls, EarthComparisonTab));
        },
        {"VariablePopupMenu_Change"});
}

} // namespace orbilux
