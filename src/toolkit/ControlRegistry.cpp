/*
 * Keeps controls by objectName for lookup, plus the order they were added in.
 */
#include "toolkit/ControlRegistry.h"

#include <stdexcept>

namespace orbilux {

void ControlRegistry::add(QWidget* control)
{
    const QString name = control->objectName();
    // Checked before anything is stored, so a throw leaves both containers unchanged.
    if (name.isEmpty() || byName_.contains(name))
        throw std::logic_error("control name empty or taken: " + name.toStdString());
    byName_.insert(name, control);
    order_.push_back(name.toStdString());
}

QWidget* ControlRegistry::find(const std::string& name) const
{
    // An unknown name, or a control already destroyed, gives nullptr.
    return byName_.value(QString::fromStdString(name), nullptr);
}

} // namespace orbilux
