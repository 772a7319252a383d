/*
 * Connects the orbit canvas to its controls. On each paint it reads the current options from the
 * named controls and draws the diagram for the Planet's Orbit tab. Because the options are read
 * again on every paint, the three option handlers only need to cause a repaint.
 */
#include "views/orbit/PlanetOrbitHandlers.h"

#include "model/SimulationState.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/HandlerTable.h"
#include "views/shared/DiagramCanvas.h"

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
    installDiagramCanvas(
        handlers, controls, "PlanetOrbitCanvas",
        [&controls, &state](GraphicsContext& g) {
            // The tab is fixed to PlanetOrbitTab. The state and controls are captured by
            // reference, so both must outlive the installed handler.
            DrawPlanetOrbitDiagram(g, state, planetOrbitOptions(controls, PlanetOrbitTab));
        },
        {"OrbitViewPopupMenu_Change", "ShowSpecialLatitudesCheckBox_Action",
         "OrbitPerpendicularCheckBox_Action"});
}

} // namespace orbilux
