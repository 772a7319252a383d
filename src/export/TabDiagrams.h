#pragma once

namespace orbilux {

class ControlRegistry;
class GraphicsContext;
class SimulationState;

// Draws a tab's whole diagram with the options gathered from its controls by
// the same function its canvas's paint uses.
using TabDiagramDrawing = void (*)(GraphicsContext& g, SimulationState& state, const ControlRegistry& controls,
                                   int tab);

// True for the five simulation tabs, the ones with a diagram to save.
bool hasDiagram(int tab);

// The tab's drawing, or nullptr while its canvas shows only its white ground.
TabDiagramDrawing tabDiagramDrawing(int tab);

} // namespace orbilux
