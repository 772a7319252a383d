// The navigation panel itself and the controls of "Overview" and "About".
#include "app/ControlRecords.h"

namespace orbilux::records {

std::vector<LayoutRecord> panelOverviewAboutControls()
{
    LayoutRecord panel;
    panel.name = "NavigationTabPanel";
    panel.kind = ControlKind::TabPanel;
    panel.page = WindowPage;
    panel.tabIndex = 0;
    panel.width = 1024;
    panel.height = 756;
    panel.locks = locksFrom("1111");
    panel.items = {"Overview", "Planet's Orbit", "Planet View", "Daily Trends",
                   "Yearly Trends", "Earth Comparison", "About"};
    panel.value = 0;
    panel.helpTag = LogoHelpTag;
    panel.textSize = 18;
    panel.events = {ControlEvent::Change};

    // Locked to all edges but the top it would grow taller with the window and
    // vanish below a 736-high one: it keeps its 20 points and rides the bottom.
    LayoutRecord introduction = popupMenu("IntroductionPopupMenu", OverviewPage, 1, {312, 669}, 400,
                                          {"Overview of Orbilux", "Assumptions and Limits of the Simulations",
                                           "Sun's Radiation Reaching Planets in Solar System",
                                           "Orbital Parameters for Planets in Solar System",
                                           "Earth's Milankovitch Cycles"});
    introduction.locks = locksFrom("1011");

    return {
        panel,
        diagramCanvas("IntroductionCanvas", OverviewPage, 0, {31, 66}, 962, 561),
        introduction,
        logoCanvas("QuendryCanvas0", OverviewPage, 2, {804, 651}),
        diagramCanvas("AboutCanvas", AboutPage, 0, {20, 50}, 984, 690),
    };
}

} // namespace orbilux::records
