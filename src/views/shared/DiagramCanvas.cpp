/*
 * Hooks a named diagram canvas into the handler table: its paint handler goes under the name plus
 * "_Paint", and each listed event gets a repaint request.
 */
#include "views/shared/DiagramCanvas.h"

#include "toolkit/Canvas.h"
#include "toolkit/ControlRegistry.h"

#include <string>

namespace orbilux {

void installDiagramCanvas(HandlerTable& handlers, const ControlRegistry& controls,
                          const char* canvas, HandlerTable::PaintHandler paint,
                          std::initializer_list<const char*> repaintEvents)
{
    handlers.installPaint(std::string(canvas) + "_Paint", std::move(paint));
    for (const char* event : repaintEvents)
        handlers.install(event, [&controls, canvas] { requestCanvasRepaint(controls, canvas); });
}

void requestCanvasRepaint(const ControlRegistry& controls, const char* canvas)
{
    controls.find<Canvas>(canvas)->requestRepaint();
}

} // namespace orbilux
