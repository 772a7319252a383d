/*
 * Keeps menu commands in a list searched by item name and connects a menu bar's actions to them.
 */
#include "toolkit/MenuHandlers.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace orbilux {

void MenuHandlers::add(const std::string& itemName, Handler handler)
{
    // A linear search; replacing in place keeps the name's first position for names().
    for (auto& [name, existing] : handlers_)
        if (name == itemName) {
            existing = std::move(handler);
            return;
        }
    handlers_.emplace_back(itemName, std::move(handler));
}

bool MenuHandlers::contains(const std::string& itemName) const
{
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == itemName; });
}

bool MenuHandlers::run(const std::string& itemName) const
{
    for (const auto& [name, handler] : handlers_)
        if (name == itemName)
            return handler && handler();
    return false;
}

std::vector<std::string> MenuHandlers::names() const
{
    std::vector<std::string> names;
    for (const auto& h : handlers_)
        names.push_back(h.first);
    return names;
}

void bindMenuHandlers(QMenuBar* bar, const MenuHandlers& handlers, QObject* context)
{
    const MenuHandlers* table = &handlers;
    for (QAction* item : bar->findChildren<QAction*>()) {
        const std::string name = item->objectName().toStdString();
        // The lambda holds a pointer to handlers, which must outlive context. It looks the command
        // up at each trigger, so a later add under a bound name takes effect, but a name added
        // after binding is never connected.
        if (!name.empty() && handlers.contains(name))
            QObject::connect(item, &QAction::triggered, context, [table, name] { table->run(name); });
    }
}

} // namespace orbilux
