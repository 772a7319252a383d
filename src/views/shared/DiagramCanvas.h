#pragma once

#include "toolkit/HandlerTable.h"

#include <initializer_list>

namespace orbilux {

class ControlRegistry;

// A diagram canvas's handlers: its paint draws the whole diagram afresh from
// what its controls hold at that moment, and each display-option event only
// asks the canvas to repaint. The paint passes the canvas's own tab: it
// paints only while its page is shown, so that is the shown tab, and a stray
// paint then never touches another tab's state.
void installDiagramCanvas(HandlerTable& handlers, const ControlRegistry& controls,
                          const char* canvas, HandlerTable::PaintHandler paint,
                          std::initializer_list<const char*> repaintEvents);

// Asks a canvas, found by name, to repaint.
void requestCanvasRepaint(const ControlRegistry& controls, const char* canvas);

} // namespace orbilux
