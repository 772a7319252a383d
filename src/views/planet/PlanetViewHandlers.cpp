#include "views/planet/PlanetViewHandlers.h"

#include "model/SimulationState.h"
#include "toolkit/Canvas.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/HandlerTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

namespace orbilux {

PlanetViewOptions planetViewOptions(const ControlRegistry& controls, int tab)
{
    PlanetViewOptions options;
    options.tab = tab;
    options.sol = controls.find<QScrollBar>("SolScrollBarB")->value();
    options.latitudeStep = controls.find<QScrollBar>("LatitudeScrollBarB")->value();
    options.mode = controls.find<QComboBox>("PlanetViewPopupMenu")->currentIndex();
    options.viewpoint = controls.find<QComboBox>("ViewPlanetPopupMenu")->currentIndex();
    options.referenceLatitudes = controls.find<QCheckBox>("ReferenceLatitudesCheckBox")->isChecked();
    options.longitudes = controls.find<QCheckBox>("LongitudeCheckBox")->isChecked();
    return options;
}

void installPlanetViewHandlers(HandlerTable& handlers, const ControlRegistry& controls,
                               SimulationState& state)
{
    // The canvas paints only while its own page is shown, so its tab is the
    // shown one; using its own tab keeps a stray paint off other tabs' state.
    handlers.installPaint("PlanetViewCanvas_Paint", [&controls, &state](GraphicsContext& g) {
        DrawPlanetViewDiagram(g, state, planetViewOptions(controls, PlanetViewTab));
    });
    for (const char* name : {"PlanetViewPopupMenu_Change", "ViewPlanetPopupMenu_Change",
                             "ReferenceLatitudesCheckBox_Action", "LongitudeCheckBox_Action"})
        handlers.install(name, [&controls] { controls.find<Canvas>("PlanetViewCanvas")->requestRepaint(); });
}

} // namespace orbilux
