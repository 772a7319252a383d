#pragma once

#include "views/yearly/YearlyTrendsDiagram.h"

namespace orbilux {

class ControlRegistry;
class HandlerTable;
class SimulationState;

// The ten controls of the two latitude rows, in the order they are shown or hidden.
inline constexpr const char* YearlyLatitudeControlNames[] = {
    "YearlyLatScrollBar1", "YearlyLat1DecreaseCanvasD", "YearlyLat1IncreaseCanvasD",
    "YearlyLatLabel1",     "YearlyLatOutLabel1",        "YearlyLatScrollBar2",
    "YearlyLat2DecreaseCanvasD", "YearlyLat2IncreaseCanvasD", "YearlyLatLabel2",
    "YearlyLatOutLabel2",
};

// What the diagram reads from the "Yearly Trends" controls, gathered afresh
// for every drawing, with the means to show or hide the latitude rows.
YearlyTrendsOptions yearlyTrendsOptions(const ControlRegistry& controls, int tab);

// The canvas's paint handler and the popup's change handler, which only asks
// the canvas to repaint.
void installYearlyTrendsHandlers(HandlerTable& handlers, const ControlRegistry& controls,
                                 SimulationState& state);

} // namespace orbilux
