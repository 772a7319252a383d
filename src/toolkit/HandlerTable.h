#pragma once

#include "toolkit/LayoutRecord.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orbilux {

class GraphicsContext;

// The event handlers of a window, late-bound by name. The factory joins each
// control's event to a dispatch by the handler's name ("PlanetOrbitCanvas_Paint");
// the modules that own the behaviour install their callables under those
// names whenever they are ready. A name with no callable is an empty body: an
// event does nothing, a paint draws nothing, a press is not taken.
class HandlerTable {
public:
    using EventHandler = std::function<void()>;               // Change, Action, ValueChanged
    using PaintHandler = std::function<void(GraphicsContext&)>;
    using MouseDownHandler = std::function<bool(int x, int y)>; // true: the press is taken

    struct Binding {
        std::string handler; // "SolScrollBarA_ValueChanged"
        ControlEvent event;
    };

    static std::string handlerName(const std::string& control, ControlEvent event);

    // Installing again under a name replaces the earlier callable.
    void install(const std::string& name, EventHandler handler);
    void installPaint(const std::string& name, PaintHandler handler);
    void installMouseDown(const std::string& name, MouseDownHandler handler);
    bool isInstalled(const std::string& name) const;

    // What the controls call when their events arrive.
    void raise(const std::string& name);
    void paint(const std::string& name, GraphicsContext& gc);
    bool mouseDown(const std::string& name, int x, int y);

    // Kept by the factory as it joins events to names.
    void noteBinding(const std::string& name, ControlEvent event);
    const std::vector<Binding>& bindings() const { return bindings_; }

    // Events and presses dispatched so far (paints are counted apart, since
    // the platform paints whenever it likes).
    int dispatchCount() const { return dispatches_; }
    int paintCount() const { return paints_; }

private:
    std::unordered_map<std::string, EventHandler> events_;
    std::unordered_map<std::string, PaintHandler> paintHandlers_;
    std::unordered_map<std::string, MouseDownHandler> mouseDowns_;
    std::vector<Binding> bindings_;
    int dispatches_ = 0;
    int paints_ = 0;
};

} // namespace orbilux
