#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace orbilux {

// The controls of a window by name. A control's objectName is its name, and
// every later use finds it here: find<QScrollBar>("SolScrollBarA").
class ControlRegistry {
public:
    // Adds the widget under its objectName; a name already taken throws.
    void add(QWidget* control);

    QWidget* find(const std::string& name) const;
    template <typename T> T* find(const std::string& name) const
    {
        return qobject_cast<T*>(find(name));
    }

    int size() const { return int(order_.size()); }
    // Names in the order the controls were added.
    const std::vector<std::string>& names() const { return order_; }

private:
    QHash<QString, QPointer<QWidget>> byName_;
    std::vector<std::string> order_;
};

} // namespace orbilux
