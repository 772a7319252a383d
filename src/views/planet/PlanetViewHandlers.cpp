/*
 * Connects the Planet View canvas to its controls. planetViewOptions reads the scroll bars, pop-up
 * menus and check boxes into PlanetViewOptions. installPlanetViewHandlers registers a paint
 * handler that reads those options afresh and draws the diagram. It also lists the four
 * display-option events that repaint the canvas.
 */
#include "views/planet/PlanetViewHandlers.h"

#include "model/SimulationState.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/HandlerTable.h"
#include "views/shared/DiagramCanvas.h"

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
    installDiagramCanvas(
        handlers, controls, "PlanetViewCanvas",
        [&controls, &state](GraphicsContext& g) {
            DrawPlanetViewDiagram(g, state, planetViewOptions(controls, PlanetViewTab));
        },
        {"PlanetViewPopupMenu_Change", "ViewPlanetPopupMenu_Change", "ReferenceLatitudesCheckBox_Action",
         "LongitudeCheckBox_Action"});
}

} // namespace orbilux
