#pragma once

#include <functional>

namespace orbilux {

class ControlRegistry;
class HandlerTable;
class SimulationState;
class TextArea;

// How the logos reach the Big Ideas window, which the application owns: its
// text area (making the window when none is alive) and showing it in front of
// the main window, active.
struct BigIdeasWindowAccess {
    std::function<TextArea*()> textArea;
    std::function<void()> show;
};

// The press handlers of the six logos: each puts its tab's Big Ideas text,
// after the answer to the challenge chosen on the tab, into the window's text
// area (first nine characters bold, all "Helvetica" 20), shows the window and
// leaves the press untaken.
void installBigIdeasHandlers(HandlerTable& handlers, const ControlRegistry& controls, const SimulationState& state,
                             BigIdeasWindowAccess window);

} // namespace orbilux
