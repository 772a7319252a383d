#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QMenuBar;
class QObject;

namespace orbilux {

// A window's menu commands by menu-item name. A command takes nothing and
// answers whether it handled the choice.
class MenuHandlers {
public:
    using Handler = std::function<bool()>;

    // Registering a name again replaces its command and keeps its place.
    void add(const std::string& itemName, Handler handler);
    bool contains(const std::string& itemName) const;
    // Runs the command of that item; false when it has none.
    bool run(const std::string& itemName) const;
    // Item names in the order they were first registered.
    std::vector<std::string> names() const;

private:
    std::vector<std::pair<std::string, Handler>> handlers_;
};

// Joins every item of the bar (found by its objectName) that has a command to
// that command, for as long as `context` lives.
void bindMenuHandlers(QMenuBar* bar, const MenuHandlers& handlers, QObject* context);

} // namespace orbilux
