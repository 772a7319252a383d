#pragma once

#include "views/orbit/PlanetOrbitDiagram.h"

namespace orbilux {

class ControlRegistry;
class HandlerTable;
class SimulationState;

// What the diagram reads from the "Planet's Orbit" controls, gathered afresh
// for every drawing: nothing stores the display options anywhere else.
PlanetOrbitOptions planetOrbitOptions(const ControlRegistry& controls, int tab);

// The canvas's paint handler and the three display-option handlers, which
// only ask the canvas to repaint.
void installPlanetOrbitHandlers(HandlerTable& handlers, const ControlRegistry& controls,
                                SimulationState& state);

} // namespace orbilux
