#pragma once

#include "model/SimulationState.h"

#include <optional>
#include <string>

namespace orbilux {

// The two lines naming the season that starts on a sol.
struct SeasonLabels {
    std::string northern;
    std::string southern;
};

// The solstice or equinox on `sol` from the tab's year of declinations (run
// CalculateYearOfDeclinations first): the first match of summer solstice,
// winter solstice, spring equinox, fall equinox; none at obliquity 0, where
// the year has no seasons whatever the tables hold.
std::optional<SeasonLabels> seasonLabels(const SimulationState& state, int tab, int sol);

} // namespace orbilux
