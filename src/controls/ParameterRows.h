#pragma once

#include "controls/StepArrow.h"

#include <array>
#include <string>

namespace orbilux {

class ControlRegistry;
class HandlerTable;
class SimulationState;

enum class RowKind {
    Sol,            // the sol's text only; the sol itself lives in the scroll bar
    Parameter,      // latitude, obliquity, eccentricity or precession of the row's tab
    YearlyLatitude, // one of the two latitudes of "Yearly Trends"
};

// One parameter row: a scroll bar with a step button on either side, the
// label that shows its value, and the diagram canvas of its tab.
struct ParameterRow {
    const char* scrollBar;
    const char* outLabel;
    const char* decreaseCanvas;
    const char* increaseCanvas;
    const char* canvas;
    int tab;  // the tab whose page the row lies on
    RowKind kind;
    int code; // the VariableCode of a Parameter row; 1 or 2 for a YearlyLatitude row
    SignStyle decreaseSign = SignStyle::Grey;
};

inline constexpr int RowCount = 24;
const std::array<ParameterRow, RowCount>& parameterRows();

// Scroll positions of Earth's orbit, which the reset buttons restore.
inline constexpr int EarthObliquityUnits = 47;
inline constexpr int EarthEccentricityUnits = 17;
inline constexpr int EarthPrecessionUnits = 256;

// Installs the value-changed handlers of the 24 scroll bars, the paint and
// press handlers of their 48 step buttons and the action handlers of the five
// "Reset to Earth's Orbit" buttons.
void installParameterControls(HandlerTable& handlers, const ControlRegistry& controls,
                              SimulationState& state);

} // namespace orbilux
