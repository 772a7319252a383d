#include "views/orbit/PlanetOrbitHandlers.h"

#include "model/SimulationState.h"
#include "toolkit/Canvas.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/HandlerTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

namespace orbilux {

PlanetOrbitOptions planetOrbitOptions(const ControlRegistry& controls, int tab)
{
    PlanetOrbitOptions options;
    options.tab = tab;
    options.sol = controls.find<QScrollBar>("SolScrollBarA")->value();
    options.viewMode = controls.find<QComboBox>("OrbitViewPopupMenu")->currentIndex();
    options.showSpecialLatitudes = controls.find<QCheckBox>("ShowSpecialLatitudesCheckBox")->isChecked();
    options.orbitPerpendicular = controls.find<QCheckBox>("OrbitPerpendicularCheckBox")->isChecked();
    return options;
}

void installPlanetOrbitHandlers(HandlerTable& handlers, const ControlRegistry& controls,
                                SimulationState& state)
{
    // The canvas paints only while its own page is shown, so its tab is the
    // shown one; using its own tab keeps a stray paint off other tabs' state.
    handlers.installPaint("PlanetOrbitCanvas_Paint", [&controls, &state](GraphicsContext& g) {
        DrawPlanetOrbitDiagram(g, state, planetOrbitOptions(controls, PlanetOrbitTab));
    });
    for (const char* name : {"OrbitViewPopupMenu_Change", "ShowSpecialLatitudesCheckBox_Action",
                             "OrbitPerpendicularCheckBox_Action"})
        handlers.install(name, [&controls] { controls.find<Canvas>("PlanetOrbitCanvas")->requestRepaint(); });
}

} // namespace orbilux
