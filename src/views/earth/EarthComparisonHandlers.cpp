#include "views/earth/EarthComparisonHandlers.h"

#include "model/SimulationState.h"
#include "toolkit/Canvas.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/HandlerTable.h"

#include <QComboBox>
#include <QScrollBar>
#include <QWidget>

namespace orbilux {

EarthComparisonOptions earthComparisonOptions(const ControlRegistry& controls, int tab)
{
    EarthComparisonOptions options;
    options.tab = tab;
    options.mode = controls.find<QComboBox>("VariablePopupMenu")->currentIndex();
    options.latitudeUnits = controls.find<QScrollBar>("LatitudeScrollBarE")->value();
    options.showLatitudeRow = [&controls](bool visible) {
        // Only a real change: setting a widget's visibility from inside a
        // paint would otherwise ask for another paint, and so on.
        for (const char* name : {"LatitudeScrollBarE", "LatitudeLabelE", "LatitudeOutLabelE",
                                 "LatitudeDecreaseCanvasE", "LatitudeIncreaseCanvasE"}) {
            QWidget* w = controls.find<QWidget>(name);
            if (w->isHidden() == visible)
                w->setVisible(visible);
        }
    };
    return options;
}

void installEarthComparisonHandlers(HandlerTable& handlers, const ControlRegistry& controls,
                                    SimulationState& state)
{
    // The canvas paints only while its own page is shown, so its tab is the
    // shown one; using its own tab keeps a stray paint off other tabs' state.
    handlers.installPaint("EarthComparisonCanvas_Paint", [&controls, &state](GraphicsContext& g) {
        DrawEarthComparisonDiagram(g, state, earthComparisonOptions(controls, EarthComparisonTab));
    });
    handlers.install("VariablePopupMenu_Change", [&controls] {
        controls.find<Canvas>("EarthComparisonCanvas")->requestRepaint();
    });
}

} // namespace orbilux
