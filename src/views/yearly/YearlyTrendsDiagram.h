#pragma once

#include "model/SimulationState.h"
#include "toolkit/GraphicsContext.h"
#include "views/shared/YearlyQuantities.h"

#include <functional>
#include <string>

namespace orbilux {

// What the "Yearly Trends" diagram reads from its tab's controls. The paint
// handler and Save Diagram gather it from the controls on every drawing.
struct YearlyTrendsOptions {
    int tab = YearlyTrendsTab;        // value of NavigationTabPanel
    int mode = HoursOfDaylightMode;   // YearlyTrendsPopupMenu index; -1 when none is chosen
    int latitudeUnits1 = 270;         // YearlyLatScrollBar1, half degrees from the south pole
    int latitudeUnits2 = 90;          // YearlyLatScrollBar2
    std::string latitudeText1 = "45.0\u00BAN"; // YearlyLatOutLabel1
    std::string latitudeText2 = "45.0\u00BAS"; // YearlyLatOutLabel2
    // Shows (true) or hides the ten controls of the two latitude rows; the
    // graphs of one latitude-free quantity have no use for them. Empty when
    // there are no controls to show.
    std::function<void(bool)> showLatitudeControls;
};

// Draws the whole "Yearly Trends" diagram from nothing, laid out from the
// context's width and height (design size 700 × 687): the chosen quantity
// through the year at the two latitudes, its yearly range over every
// latitude, or the distance to the star. Runs the year's model for the tab
// (yDec, rDistance, the season sols and lengths) and shows the latitude rows
// for the curves of the two latitudes, hides them otherwise. A tab outside
// 0..5 draws only the white ground.
void DrawYearlyTrendsDiagram(GraphicsContext& g, SimulationState& state,
                             const YearlyTrendsOptions& options);

} // namespace orbilux
