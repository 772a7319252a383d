#pragma once

#include "toolkit/ControlRegistry.h"

#include <span>

namespace orbilux {

// Shows or hides the named controls in order, touching only one whose
// visibility changes: a drawing that sets it on every paint would otherwise
// have each change ask for yet another paint. A name not found is skipped.
inline void setControlsVisible(const ControlRegistry& controls, std::span<const char* const> names,
                               bool visible)
{
    for (const char* name : names)
        if (QWidget* control = controls.find(name); control && control->isHidden() == visible)
            control->setVisible(visible);
}

} // namespace orbilux
