/*
 * Ties each simulation tab to its challenge menu and challenge text area by name. That one table
 * answers menu-name lookups, fills every found area with its introduction and installs a change
 * handler per menu that rewrites the area for the chosen item.
 */
#include "content/ChallengeHandlers.h"

#include "content/Challenges.h"
#include "content/TeachingText.h"
#include "model/SimulationState.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/HandlerTable.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/TextArea.h"

namespace orbilux {
namespace {

constexpr int ChallengeTextSize = 16;

struct ChallengeControls {
    NavigationTab tab;
    const char* popup;
    const char* area;
};

// One row per simulation tab; Overview has no row, so it has neither menu nor area here.
constexpr ChallengeControls Challenges[] = {
    {PlanetOrbitTab, "ChallengePopupMenuA", "ChallengeTextAreaA"},
    {PlanetViewTab, "ChallengePopupMenuB", "ChallengeTextAreaB"},
    {DailyTrendsTab, "ChallengePopupMenuC", "ChallengeTextAreaC"},
    {YearlyTrendsTab, "ChallengePopupMenuD", "ChallengeTextAreaD"},
    {EarthComparisonTab, "ChallengePopupMenuE", "ChallengeTextAreaE"},
};

} // namespace

const char* challengeMenuName(int tab)
{
    for (const ChallengeControls& c : Challenges)
        if (c.tab == tab)
            return c.popup;
    return nullptr;
}

void showChallengeIntroductions(const ControlRegistry& controls, const std::string& cr)
{
    for (const ChallengeControls& c : Challenges)
        if (auto* area = controls.find<TextArea>(c.area))
            putTeachingText(*area, challengeIntroduction(c.tab, cr), ChallengeTextSize);
}

void installChallengeHandlers(HandlerTable& handlers, const ControlRegistry& controls, const SimulationState& state)
{
    for (const ChallengeControls& c : Challenges) {
        // Both controls are looked up by name on every change, and the handler returns without
        // writing if either is not found. c is copied into the closure and holds pointers to
        // string literals.
        handlers.install(std::string(c.popup) + "_Change", [&controls, &state, c] {
            auto* popup = controls.find<PopupMenu>(c.popup);
            auto* area = controls.find<TextArea>(c.area);
            if (!popup || !area)
                return;
            putTeachingText(*area, challengeText(c.tab, popup->currentIndex(), state.CR), ChallengeTextSize);
        });
    }
}

} // namespace orbilux
