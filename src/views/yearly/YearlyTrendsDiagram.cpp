/*
 * Draws the "Yearly Trends" diagram by filling one YearlyWorkingValues and passing it through the
 * step functions. DrawYearlyTrendsDiagram checks the tab, runs the tab's year of declinations,
 * builds the unit orbit and axis box, and clears the context to white. It then branches on mode.
 * Modes below DaylightRangeMode get the sol-axis frame, which sets both latitudes and colours and
 * shows the latitude rows, and then the curves. Later modes hide the rows and draw a range or
 * distance graph.
 */
#include "views/yearly/YearlyTrendsDiagram.h"

#include "views/shared/YearlyGraphs.h"
#include "views/yearly/YearlyTrendsSteps.h"

namespace orbilux {
namespace {

constexpr Rgb White{255, 255, 255};

// The callback may be empty, as YearlyTrendsOptions allows, so it is tested before being called.
void showLatitudeControls(const YearlyTrendsOptions& options, bool show)
{
    if (options.showLatitudeControls)
        options.showLatitudeControls(show);
}

} // namespace

void drawSolAxisFrame(GraphicsContext& g, const SimulationState& state,
                      const YearlyTrendsOptions& options, YearlyWorkingValues& w)
{
    // Scroll units are half degrees from the south pole, so the default 270 gives 270 / 2 − 90 =
    // 45 and 90 gives −45.
    w.curveLatitudes[1] = options.latitudeUnits1 / 2.0 - 90;
    w.curveLatitudes[2] = options.latitudeUnits2 / 2.0 - 90;
    w.curveColors[1] = Latitude1Color;
    w.curveColors[2] = Latitude2Color;

    // Shown here so that every curve mode, including none chosen, brings the rows back after a
    // range or distance mode hid them.
    showLatitudeControls(options, true);
    const SeasonMarks seasons{state, w.tab, w.shape};
    drawSolAxis(g, w.box, &seasons);

    g.setTextSize(16);
    g.setForeColor(Latitude1Color);
    g.drawText(options.latitudeText1, w.box.right - 90, w.box.top + 20);
    g.setForeColor(Latitude2Color);
    g.drawText(options.latitudeText2, w.box.right - 90, w.box.top + 40);
    drawOrbitLegend(g, state, w.tab, w.box, w.box.top + 60);
}

void DrawYearlyTrendsDiagram(GraphicsContext& g, SimulationState& state,
                             const YearlyTrendsOptions& options)
{
    if (!SimulationState::isValidTab(options.tab)) {
        g.setForeColor(White);
        g.fillRect(0, 0, g.width(), g.height());
        return;
    }
    YearlyWorkingValues w;
    w.tab = options.tab;
    state.CalculateYearOfDeclinations(w.tab);
    w.orbit = unitOrbit(state.Eccentricity[size_t(w.tab)]);
    w.box = solAxisBox(g.width(), g.height());
    g.setForeColor(White);
    g.fillRect(0, 0, g.width(), g.height());
    g.setTextSize(16);
    g.setTextFont("Helvetica");

    const int mode = options.mode;
    if (mode < DaylightRangeMode) {
        drawSolAxisFrame(g, state, options, w);
        // With mode −1 (nothing chosen) this is skipped, and the curves below are drawn from the
        // zero-filled values.
        if (mode >= HoursOfDaylightMode)
            drawCurveGraph(g, state, mode, w);
        drawLatitudeCurves(g, w);
        return;
    }
    showLatitudeControls(options, false);
    w.curveColors[1] = RangeColor;
    // A mode beyond DistanceToStarMode draws nothing past the white ground, with the rows already
    // hidden.
    if (mode < DistanceToStarMode)
        drawRangeGraph(g, state, mode, w);
    else if (mode == DistanceToStarMode)
        drawDistanceGraph(g, state, w);
}

} // namespace orbilux
