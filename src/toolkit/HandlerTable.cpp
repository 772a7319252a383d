/*
 * Names handlers from a control and an event, and keeps the three kinds of callable in separate
 * maps. It dispatches to them by name and counts every dispatch, whether or not a callable is
 * found.
 */
#include "toolkit/HandlerTable.h"

namespace orbilux {

const char* eventName(ControlEvent event)
{
    switch (event) {
    case ControlEvent::Change:
        return "Change";
    case ControlEvent::Action:
        return "Action";
    case ControlEvent::ValueChanged:
        return "ValueChanged";
    case ControlEvent::Paint:
        return "Paint";
    case ControlEvent::MouseDown:
        return "MouseDown";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

std::string HandlerTable::handlerName(const std::string& control, ControlEvent event)
{
    // "SolScrollBarA" with ValueChanged gives "SolScrollBarA_ValueChanged".
    return control + "_" + eventName(event);
}

void HandlerTable::install(const std::string& name, EventHandler handler)
{
    events_[name] = std::move(handler);
}

void HandlerTable::installPaint(const std::string& name, PaintHandler handler)
{
    paintHandlers_[name] = std::move(handler);
}

void HandlerTable::installMouseDown(const std::string& name, MouseDownHandler handler)
{
    mouseDowns_[name] = std::move(handler);
}

bool HandlerTable::isInstalled(const std::string& name) const
{
    // True if the name is in any of the three maps, whatever kind the caller means.
    return events_.contains(name) || paintHandlers_.contains(name) || mouseDowns_.contains(name);
}

void HandlerTable::raise(const std::string& name)
{
    // Counted before the lookup, so an event with no callable still counts.
    ++dispatches_;
    const auto it = events_.find(name);
    if (it != events_.end() && it->second)
        it->second();
}

void HandlerTable::paint(const std::string& name, GraphicsContext& gc)
{
    ++paints_;
    const auto it = paintHandlers_.find(name);
    if (it != paintHandlers_.end() && it->second)
        it->second(gc);
}

bool HandlerTable::mouseDown(const std::string& name, int x, int y)
{
    ++dispatches_;
    const auto it = mouseDowns_.find(name);
    // An absent or empty callable answers false, leaving the press untaken.
    return it != mouseDowns_.end() && it->second && it->second(x, y);
}

void HandlerTable::noteBinding(const std::string& name, ControlEvent event)
{
    // Appended as given, so the same binding noted twice is kept twice.
    bindings_.push_back({name, event});
}

} // namespace orbilux
