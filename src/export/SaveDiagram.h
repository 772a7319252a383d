#pragma once

#include <QImage>

namespace orbilux {

class ControlRegistry;
class PictureExport;
class SimulationState;

// The saved picture's size, whatever the window's: the diagram is laid out
// for it.
inline constexpr int DiagramPictureWidth = 800;
inline constexpr int DiagramPictureHeight = 700;

// The tab's diagram on a new picture, drawn once by the tab's own drawing with
// its controls as they stand, so it writes the state a paint of that tab
// writes. A null picture for a tab without a diagram.
QImage drawDiagramPicture(SimulationState& state, const ControlRegistry& controls, int tab);

// File > "Save Diagram": the shown tab's diagram handed to the picture export,
// then a message saying whether a file was written. "Overview" and "About"
// have no diagram: a message says so, and the answer is false (not handled).
// No canvas is asked to repaint.
bool SaveDiagram(SimulationState& state, const ControlRegistry& controls, int tab, const PictureExport& exporter);

} // namespace orbilux
