#pragma once

namespace orbilux {

class ControlRegistry;
class GraphicsContext;
class SimulationState;

// Draws a tab's whole diagram with the options gathered from its controls by
// the same function its canvas's paint uses.
using TabDiagramDrawing = void (*)(GraphicsContext& g, SimulationState& state, const ControlRegistry& controls,
                                   int tab);

// The drawing of one of the five simulation tabs; nullptr for the tabs
// without a diagram ("Overview", "About").
TabDiagramDrawing tabDiagramDrawing(int tab);

} // namespace orbilux
