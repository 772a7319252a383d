/*
 * Maps a sol to a pair of solstice or equinox labels by comparing it with the season sols stored
 * in the state.
 */
#include "views/orbit/SeasonLabels.h"

namespace orbilux {

std::optional<SeasonLabels> seasonLabels(const SimulationState& state, int tab, int sol)
{
    // An obliquity of zero, a negative one or NaN gives no label, because the test is a negated
    // greater-than.
    if (!SimulationState::isValidTab(tab) || !(state.Obliquity[size_t(tab)] > 0))
        return std::nullopt;
    if (sol == state.solSummerSolistice)
        return SeasonLabels{"N. Hemisphere Summer Solstice", "S. Hemisphere Winter Solistice"};
    if (sol == state.SolWinterSolstice)
        return SeasonLabels{"N. Hemisphere Winter Solstice", "S. Hemisphere Summer Solistice"};
    if (sol == state.solSpringEquinox)
        return SeasonLabels{"N. Hemisphere Spring Equinox", "S. Hemisphere Fall Equinox"};
    if (sol == state.solFallEquinox)
        return SeasonLabels{"N. Hemisphere Fall Equinox", "S. Hemisphere Spring Equinox"};
    return std::nullopt;
}

} // namespace orbilux
