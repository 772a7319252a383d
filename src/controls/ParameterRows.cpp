/*
 * Wires the 24 parameter rows to the simulation. Each scroll bar's change handler stores the value
 * in the state, writes the row's label and repaints the tab's diagram. The step buttons and the
 * reset buttons only move bars, so every path from a button to the state goes through that one
 * handler. The row table is a function-local static, and the installed handlers keep references to
 * its rows, so it must live as long as they do.
 */
#include "controls/ParameterRows.h"

#include "model/NumberFormat.h"
#include "model/SimulationState.h"
#include "toolkit/Canvas.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/HandlerTable.h"

#include <QLabel>
#include <QScrollBar>

namespace orbilux {

// The array is built on the first call and lives to the program's end. installParameterControls
// captures &row into its handlers and relies on that.
const std::array<ParameterRow, RowCount>& parameterRows()
{
    using enum RowKind;
    // Fields follow the struct's order: bar, label, decrease and increase canvases, diagram
    // canvas, tab, kind, code, then an optional sign style that defaults to Grey. Only the
    // Planet's Orbit latitude row sets BlackDefaultSize. Sol rows carry code 0, which nothing
    // reads. Yearly Trends has no latitude Parameter row; its two latitudes are the YearlyLatitude
    // rows.
    static const std::array<ParameterRow, RowCount> rows{{
        {"SolScrollBarA", "SolOutLabelA", "SolDecreaseCanvasA", "SolIncreaseCanvasA", "PlanetOrbitCanvas", PlanetOrbitTab, Sol, 0},
        {"SolScrollBarB", "SolOutLabelB", "SolDecreaseCanvasB", "SolIncreaseCanvasB", "PlanetViewCanvas", PlanetViewTab, Sol, 0},
        {"SolScrollBarC", "SolOutLabelC", "SolDecreaseCanvasC", "SolIncreaseCanvasC", "DailyTrendsCanvas", DailyTrendsTab, Sol, 0},
        {"LatitudeScrollBarA", "LatitudeOutLabelA", "LatitudeDecreaseCanvasA", "LatitudeIncreaseCanvasA", "PlanetOrbitCanvas", PlanetOrbitTab, Parameter, LatitudeVariable, SignStyle::BlackDefaultSize},
        {"LatitudeScrollBarB", "LatitudeOutLabelB", "LatitudeDecreaseCanvasB", "LatitudeIncreaseCanvasB", "PlanetViewCanvas", PlanetViewTab, Parameter, LatitudeVariable},
        {"LatitudeScrollBarC", "LatitudeOutLabelC", "LatitudeDecreaseCanvasC", "LatitudeIncreaseCanvasC", "DailyTrendsCanvas", DailyTrendsTab, Parameter, LatitudeVariable},
        {"LatitudeScrollBarE", "LatitudeOutLabelE", "LatitudeDecreaseCanvasE", "LatitudeIncreaseCanvasE", "EarthComparisonCanvas", EarthComparisonTab, Parameter, LatitudeVariable},
        {"ObliquityScrollBarA", "ObliquityOutLabelA", "ObliquityDecreaseCanvasA", "ObliquityIncreaseCanvasA", "PlanetOrbitCanvas", PlanetOrbitTab, Parameter, ObliquityVariable},
        {"ObliquityScrollBarB", "ObliquityOutLabelB", "ObliquityDecreaseCanvasB", "ObliquityIncreaseCanvasB", "PlanetViewCanvas", PlanetViewTab, Parameter, ObliquityVariable},
        {"ObliquityScrollBarC", "ObliquityOutLabelC", "ObliquityDecreaseCanvasC", "ObliquityIncreaseCanvasC", "DailyTrendsCanvas", DailyTrendsTab, Parameter, ObliquityVariable},
        {"ObliquityScrollBarD", "ObliquityOutLabelD", "ObliquityDecreaseCanvasD", "ObliquityIncreaseCanvasD", "YearlyTrendsCanvas", YearlyTrendsTab, Parameter, ObliquityVariable},
        {"ObliquityScrollBarE", "ObliquityOutLabelE", "ObliquityDecreaseCanvasE", "ObliquityIncreaseCanvasE", "EarthComparisonCanvas", EarthComparisonTab, Parameter, ObliquityVariable},
        {"EccentricityScrollBarA", "EccentricityOutLabelA", "EccentricityDecreaseCanvasA", "EccentricityIncreaseCanvasA", "PlanetOrbitCanvas", PlanetOrbitTab, Parameter, EccentricityVariable},
        {"EccentricityScrollBarB", "EccentricityOutLabelB", "EccentricityDecreaseCanvasB", "EccentricityIncreaseCanvasB", "PlanetViewCanvas", PlanetViewTab, Parameter, EccentricityVariable},
        {"EccentricityScrollBarC", "EccentricityOutLabelC", "EccentricityDecreaseCanvasC", "EccentricityIncreaseCanvasC", "DailyTrendsCanvas", DailyTrendsTab, Parameter, EccentricityVariable},
        {"EccentricityScrollBarD", "EccentricityOutLabelD", "EccentricityDecreaseCanvasD", "EccentricityIncreaseCanvasD", "YearlyTrendsCanvas", YearlyTrendsTab, Parameter, EccentricityVariable},
        {"EccentricityScrollBarE", "EccentricityOutLabelE", "EccentricityDecreaseCanvasE", "EccentricityIncreaseCanvasE", "EarthComparisonCanvas", EarthComparisonTab, Parameter, EccentricityVariable},
        {"PrecessionScrollBarA", "PrecessionOutLabelA", "PrecessionDecreaseCanvasA", "PrecessionIncreaseCanvasA", "PlanetOrbitCanvas", PlanetOrbitTab, Parameter, PrecessionVariable},
        {"PrecessionScrollBarB", "PrecessionOutLabelB", "PrecessionDecreaseCanvasB", "PrecessionIncreaseCanvasB", "PlanetViewCanvas", PlanetViewTab, Parameter, PrecessionVariable},
        {"PrecessionScrollBarC", "PrecessionOutLabelC", "PrecessionDecreaseCanvasC", "PrecessionIncreaseCanvasC", "DailyTrendsCanvas", DailyTrendsTab, Parameter, PrecessionVariable},
        {"PrecessionScrollBarD", "PrecessionOutLabelD", "PrecessionDecreaseCanvasD", "PrecessionIncreaseCanvasD", "YearlyTrendsCanvas", YearlyTrendsTab, Parameter, PrecessionVariable},
        {"PrecessionScrollBarE", "PrecessionOutLabelE2", "PrecessionDecreaseCanvasE", "PrecessionIncreaseCanvasE", "EarthComparisonCanvas", EarthComparisonTab, Parameter, PrecessionVariable},
        {"YearlyLatScrollBar1", "YearlyLatOutLabel1", "YearlyLat1DecreaseCanvasD", "YearlyLat1IncreaseCanvasD", "YearlyTrendsCanvas", YearlyTrendsTab, YearlyLatitude, 1},
        {"YearlyLatScrollBar2", "YearlyLatOutLabel2", "YearlyLat2DecreaseCanvasD", "YearlyLat2IncreaseCanvasD", "YearlyTrendsCanvas", YearlyTrendsTab, YearlyLatitude, 2},
    }};
    return rows;
}

namespace {

// Picks the state's formatted text for the variable that code names. Any code other than latitude,
// obliquity or eccentricity falls through to precession. The reference points into state.
const std::string& parameterText(const SimulationState& state, int tab, int code)
{
    switch (code) {
    case LatitudeVariable: return state.LatitudeOut[tab];
    case ObliquityVariable: return state.ObliquityOut[tab];
    case EccentricityVariable: return state.EccentricityOut[tab];
    default: return state.PrecessionOut[tab];
    }
}

// The row's state first, then its label, and the repaint request last, so a
// paint that runs at once finds the new value and its text in place.
void valueChanged(const ParameterRow& row, const ControlRegistry& controls, SimulationState& state)
{
    // The value is read from the bar when the handler runs, so a drag, a step button or a reset
    // all produce the same result.
    const int value = controls.find<QScrollBar>(row.scrollBar)->value();
    std::string text;
    switch (row.kind) {
    case RowKind::Sol:
        // All three Sol rows write the one shared DateOut, so the last bar moved decides it.
        state.DateOut = formatPlain(value);
        text = state.DateOut;
        break;
    case RowKind::Parameter:
        // Only the row's own page can change its bar, so the shown tab is the
        // row's tab. A bar moved while another tab shows (by code, or by an
        // accessibility tool) must still write its own tab, and "About" has
        // no entry at all: index by the row's tab, never by the panel's.
        state.UpdateVariableOutput(row.tab, row.code, value);
        // The text is read back after the update, so the label shows what UpdateVariableOutput
        // stored.
        text = parameterText(state, row.tab, row.code);
        break;
    case RowKind::YearlyLatitude: {
        // Code 1 selects YearlyLat1; any other code selects YearlyLat2.
        double& latitude = row.code == 1 ? state.YearlyLat1 : state.YearlyLat2;
        // Bar units are half degrees counted from -90. For example, value 0 gives -90, 180 gives 0
        // and 360 gives 90.
        latitude = value / 2.0 - 90;
        text = latitudeText(latitude);
        break;
    }
    }
    // QString::fromStdString reads the text as UTF-8.
    controls.find<QLabel>(row.outLabel)->setText(QString::fromStdString(text));
    controls.find<Canvas>(row.canvas)->requestRepaint();
}

// One whole unit within the bar's range, never wrapping. The press is never
// taken: the bar's own value-changed handler does the rest.
bool step(const ControlRegistry& controls, const char* scrollBar, int delta)
{
    QScrollBar* bar = controls.find<QScrollBar>(scrollBar);
    const int target = bar->value() + delta;
    // A step past either end is dropped, not clamped. At the maximum, +1 leaves the bar untouched,
    // so no change reaches the value handler.
    if (target >= bar->minimum() && target <= bar->maximum())
        bar->setValue(target);
    return false;
}

// Does a linear search of the 24 rows and returns the first Parameter row with this tab and code,
// or nullptr. Each of tabs 1 to 5 has an obliquity, an eccentricity and a precession row, so the
// reset handlers below always find theirs.
const ParameterRow* findRow(int tab, int code)
{
    for (const ParameterRow& row : parameterRows())
        if (row.tab == tab && row.kind == RowKind::Parameter && row.code == code)
            return &row;
    return nullptr;
}

} // namespace

void installParameterControls(HandlerTable& handlers, const ControlRegistry& controls,
                              SimulationState& state)
{
    // Each handler captures &row in the static table, plus &controls and &state, which must
    // outlive the handler table.
    for (const ParameterRow& row : parameterRows()) {
        handlers.install(std::string(row.scrollBar) + "_ValueChanged",
                         [&row, &controls, &state] { valueChanged(row, controls, state); });

        const std::string decrease = row.decreaseCanvas;
        const std::string increase = row.increaseCanvas;
        // The sign style is copied into the paint lambda by value. The increase arrow uses the
        // default Grey.
        const SignStyle sign = row.decreaseSign;
        handlers.installPaint(decrease + "_Paint", [sign](GraphicsContext& g) {
            drawStepArrow(g, StepDirection::Decrease, sign);
        });
        handlers.installPaint(increase + "_Paint", [](GraphicsContext& g) {
            drawStepArrow(g, StepDirection::Increase);
        });
        // The press position is ignored; only the row's bar and the direction matter.
        handlers.installMouseDown(decrease + "_MouseDown", [&row, &controls](int, int) {
            return step(controls, row.scrollBar, -1);
        });
        handlers.installMouseDown(increase + "_MouseDown", [&row, &controls](int, int) {
            return step(controls, row.scrollBar, +1);
        });
    }

    // Each reset only moves its tab's three bars, in this order; their own
    // handlers store the parameters, write the labels and ask for the repaint.
    const char letters[] = "ABCDE";
    // letters[tab - 1] maps tab 1 to 'A' through tab 5 to 'E', matching the rows' suffixes. For
    // example, tab 3 installs ResetPushButtonC_Action.
    for (int tab = PlanetOrbitTab; tab <= EarthComparisonTab; ++tab) {
        const std::string button = std::string("ResetPushButton") + letters[tab - 1];
        handlers.install(button + "_Action", [tab, &controls] {
            // The rows are looked up on each press. Latitude and sol are left as they are; only
            // the three orbital parameters return to Earth's.
            controls.find<QScrollBar>(findRow(tab, ObliquityVariable)->scrollBar)->setValue(EarthObliquityUnits);
            controls.find<QScrollBar>(findRow(tab, EccentricityVariable)->scrollBar)->setValue(EarthEccentricityUnits);
            controls.find<QScrollBar>(findRow(tab, PrecessionVariable)->scrollBar)->setValue(EarthPrecessionUnits);
        });
    }
}

} // namespace orbilux
