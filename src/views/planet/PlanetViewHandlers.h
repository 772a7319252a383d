#pragma once

#include "views/planet/PlanetViewDiagram.h"

namespace orbilux {

class ControlRegistry;
class HandlerTable;
class SimulationState;

// What the diagram reads from the "Planet View" controls, gathered afresh
// for every drawing: nothing stores the display options anywhere else.
PlanetViewOptions planetViewOptions(const ControlRegistry& controls, int tab);

// The canvas's paint handler and the four display-option handlers, which
// only ask the canvas to repaint.
void installPlanetViewHandlers(HandlerTable& handlers, const ControlRegistry& controls,
                               SimulationState& state);

} // namespace orbilux
