/*
 * Builds the introduction that each of the five simulation tabs shows in its challenge area before
 * a challenge is chosen. Each text is joined with the caller's line break cr, and all five end
 * with the same pointer to the menu bar.
 */
#include "content/Challenges.h"

#include "model/SimulationState.h"

namespace orbilux {

// cr is inserted twice wherever a blank line should separate paragraphs. For example, with cr
// "\n", Planet View gets its sentence, then "\n\n", then closing.
std::string challengeIntroduction(int tab, const std::string& cr)
{
    const std::string closing = "Key terms and support materials are in the menu bar.";
    switch (tab) {
    // Only Planet's Orbit has a middle paragraph, which explains counting days as sols.
    case PlanetOrbitTab:
        return "Explore how obliquity, eccentricity, and precession affect a planet's orbit about its star and how "
               "the star's radiation is distributed across the planet. " +
               cr + cr + "Since planets won’t have months, days will " +
               "be tracked by “Sols” - the number of rotations since the first day of year." + cr + cr + closing;
    case PlanetViewTab:
        return "Explore how the orbit's obliquity, eccentricity, and precession affect the star's energy "
               "distribution on the planet's surface." +
               cr + cr + closing;
    case DailyTrendsTab:
        return "Explore the path of the star through the sky at different latitudes through the year when the the "
               "orbital parameters are changed." +
               cr + cr + closing;
    case YearlyTrendsTab:
        return "Compare daylight and energy patterns at different latitudes throughout the year as orbital "
               "parameters are changed." +
               cr + cr + closing;
    case EarthComparisonTab:
        return "As orbital parameters are changed, compare the planet's energy budget to that on Earth." + cr + cr +
               closing;
    // Any other tab, including 0, gets an empty string.
    default:
        return {};
    }
}

} // namespace orbilux
