#pragma once

#include <string>

namespace orbilux {

class ControlRegistry;
class HandlerTable;
class SimulationState;

// The name of a simulation tab's challenge menu; nullptr for any other tab.
const char* challengeMenuName(int tab);

// Puts each simulation tab's introduction into its challenge area, in
// "Helvetica" 16, from "Planet's Orbit" to "Earth Comparison".
void showChallengeIntroductions(const ControlRegistry& controls, const std::string& cr);

// The change handlers of the five challenge menus: each replaces its tab's
// challenge area by the introduction (item 0) or the chosen question, in
// "Helvetica" 16. The line break is the state's CR at the time of the change.
void installChallengeHandlers(HandlerTable& handlers, const ControlRegistry& controls, const SimulationState& state);

} // namespace orbilux
