#pragma once

namespace orbilux {

class ControlRegistry;
class HandlerTable;
class PictureLibrary;

// The paint handlers of the "Overview" and "About" canvases and the
// Overview popup's change handler, which only asks for a new page.
void installPageHandlers(HandlerTable& handlers, const ControlRegistry& controls, PictureLibrary& pictures);

} // namespace orbilux
