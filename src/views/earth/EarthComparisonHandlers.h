#pragma once

#include "views/earth/EarthComparisonDiagram.h"

namespace orbilux {

class ControlRegistry;
class HandlerTable;
class SimulationState;

// What the diagram reads from the "Earth Comparison" controls, gathered afresh
// for every drawing, with the latitude row's visibility switch.
EarthComparisonOptions earthComparisonOptions(const ControlRegistry& controls, int tab);

// The canvas's paint handler and the popup's change handler, which only asks
// the canvas to repaint.
void installEarthComparisonHandlers(HandlerTable& handlers, const ControlRegistry& controls,
                                    SimulationState& state);

} // namespace orbilux
