#include "content/BigIdeasHandlers.h"

#include "content/BigIdeas.h"
#include "content/TeachingText.h"
#include "model/SimulationState.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/HandlerTable.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/TextArea.h"

namespace orbilux {
namespace {

constexpr int BigIdeasTextSize = 20;

struct Logo {
    NavigationTab tab;
    const char* canvas;
    const char* popup; // the tab's challenge menu; none on "Overview"
};

constexpr Logo Logos[] = {
    {OverviewTab, "QuendryCanvas0", nullptr},
    {PlanetOrbitTab, "QuendryCanvasA", "ChallengePopupMenuA"},
    {PlanetViewTab, "QuendryCanvasB", "ChallengePopupMenuB"},
    {DailyTrendsTab, "QuendryCanvasC", "ChallengePopupMenuC"},
    {YearlyTrendsTab, "QuendryCanvasD", "ChallengePopupMenuD"},
    {EarthComparisonTab, "QuendryCanvasE", "ChallengePopupMenuE"},
};

} // namespace

void installBigIdeasHandlers(HandlerTable& handlers, const ControlRegistry& controls, const SimulationState& state,
                             BigIdeasWindowAccess window)
{
    for (const Logo& logo : Logos) {
        handlers.installMouseDown(std::string(logo.canvas) + "_MouseDown", [&controls, &state, window, logo](int, int) {
            int chosen = 0;
            if (logo.popup)
                if (auto* popup = controls.find<PopupMenu>(logo.popup))
                    chosen = popup->currentIndex();
            if (TextArea* area = window.textArea())
                putTeachingText(*area, composeBigIdeas(logo.tab, chosen, state.CR), BigIdeasTextSize,
                                BigIdeasBoldLength);
            window.show();
            return false;
        });
    }
}

} // namespace orbilux
