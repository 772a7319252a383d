/*
 * Installs one mouse-down handler per tab logo, each named after its logo canvas. A press reads
 * the tab's challenge menu, composes the Big Ideas text for that choice, writes it into the Big
 * Ideas window's text area and shows the window.
 */
#include "content/BigIdeasHandlers.h"

#include "content/BigIdeas.h"
#include "content/ChallengeHandlers.h"
#include "content/TeachingText.h"
#include "model/SimulationState.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/HandlerTable.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/TextArea.h"

#include <utility>

namespace orbilux {
namespace {

// Point size used for the whole Big Ideas text.
constexpr int BigIdeasTextSize = 20;

constexpr std::pair<NavigationTab, const char*> Logos[] = {
    {OverviewTab, "QuendryCanvas0"},        {PlanetOrbitTab, "QuendryCanvasA"},  {PlanetViewTab, "QuendryCanvasB"},
    {DailyTrendsTab, "QuendryCanvasC"},     {YearlyTrendsTab, "QuendryCanvasD"}, {EarthComparisonTab, "QuendryCanvasE"},
};

} // namespace

void installBigIdeasHandlers(HandlerTable& handlers, const ControlRegistry& controls, const SimulationState& state,
                             BigIdeasWindowAccess window)
{
    for (const auto& [tab, canvas] : Logos) {
        // The init capture tab = tab copies the structured binding into the closure. controls and
        // state are held by reference and must outlive the handlers, while window is copied with
        // its two functions.
        handlers.installMouseDown(std::string(canvas) + "_MouseDown", [&controls, &state, window, tab = tab](int, int) {
            int chosen = 0; // "Overview" has no challenges
            if (const char* menu = challengeMenuName(tab))
                if (auto* popup = controls.find<PopupMenu>(menu))
                    chosen = popup->currentIndex();
            // When the window yields no text area, nothing is written, but the window is still
            // shown.
            if (TextArea* area = window.textArea())
                putTeachingText(*area, composeBigIdeas(tab, chosen, state.CR), BigIdeasTextSize, BigIdeasBoldLength);
            window.show();
            return false;
        });
    }
}

} // namespace orbilux
