#pragma once

#include "views/daily/DailyTrendsDiagram.h"

#include <optional>
#include <string>

namespace orbilux {

class ControlRegistry;
class HandlerTable;
class SimulationState;

// What the diagram reads from the "Daily Trends" controls, gathered afresh
// for every drawing: nothing stores the display options anywhere else.
DailyTrendsOptions dailyTrendsOptions(const ControlRegistry& controls, int tab);

// The grid switch's caption for a view; the graph has no grid and leaves the
// caption as it was.
std::optional<std::string> directionCheckBoxCaption(int viewMode);

// The canvas's paint handler, the view popup's handler (which fits the
// tab's controls to the chosen view) and the three option handlers, which
// only ask the canvas to repaint.
void installDailyTrendsHandlers(HandlerTable& handlers, const ControlRegistry& controls,
                                SimulationState& state);

} // namespace orbilux
