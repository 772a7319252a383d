/*
 * Computes and draws the Earth Comparison diagram. earthComparisonYears builds sol-by-sol
 * declinations and distances for the tab's planet and for the Earth reference.
 * DrawEarthComparisonDiagram clears the canvas to white, sets the tab's latitude from the scroll
 * value, and keeps the years and both orbits in the per-drawing work. It copies both distance
 * years into state.rDistance and state.eDistance, then picks the yearly curves, the range graphs
 * or the distance graph by mode. The distance graph reads those state copies, so the copy has to
 * come before the choice.
 */
#include "views/earth/EarthComparisonDiagram.h"

#include "views/earth/EarthComparisonSteps.h"

#include <cmath>

namespace orbilux {

// With a = 1, c equals the eccentricity and b = sqrt(1 − c²), taken from the stored literal.
OrbitAxes earthOrbit()
{
    OrbitAxes orbit;
    orbit.a = 1;
    orbit.c = EarthEccentricity;
    orbit.b = std::sqrt(EarthMinorAxisSquared);
    return orbit;
}

// Stacks the legend rows 20 pixels apart, 100 pixels in from the box's right edge. The orbit
// legend starts at the next free row, so skipping the latitude line moves it up by one row.
void drawComparisonLegend(GraphicsContext& g, const SimulationState& state,
                          const EarthComparisonWork& w, bool withLatitude)
{
    const double x = w.box.right - 100;
    const double top = w.box.top;
    g.setForeColor(w.curveColors[1]);
    g.drawText("Planet", x, top + 20);
    g.setForeColor(w.curveColors[2]);
    g.drawText("Earth", x, top + 40);
    double next = top + 60;
    if (withLatitude) {
        g.setForeColor({100, 100, 100});
        g.drawText("Lat = " + state.LatitudeOut[size_t(w.tab)], x, next);
        next += 20;
    }
    drawOrbitLegend(g, state, w.tab, w.box, next);
}

EarthComparisonYears earthComparisonYears(const SimulationState& state, int tab)
{
    EarthComparisonYears years;
    // An invalid tab returns all four arrays zero-filled.
    if (!SimulationState::isValidTab(tab))
        return years;
    const size_t t = size_t(tab);
    yearOfOrbit(unitOrbit(state.Eccentricity[t]), state.Obliquity[t], state.Precession[t], state.Pi,
                state.DtR, years.planetDeclinations, years.planetDistances);
    yearOfOrbit(earthOrbit(), EarthObliquity, EarthPrecession, state.Pi, state.DtR,
                years.earthDeclinations, years.earthDistances);
    return years;
}

namespace {

void showLatitudeRow(const EarthComparisonOptions& options, bool visible)
{
    // Calling an empty std::function throws bad_function_call, so an empty switch is skipped.
    if (options.showLatitudeRow)
        options.showLatitudeRow(visible);
}

// Modes 0-3: month blocks, box, sol axis and legend. No season lines: the
// two bodies' seasons differ.
void drawSolAxisFrame(GraphicsContext& g, const SimulationState& state, EarthComparisonWork& w)
{
    drawSolAxis(g, w.box, nullptr);
    drawComparisonLegend(g, state, w, true);
}

} // namespace

void DrawEarthComparisonDiagram(GraphicsContext& g, SimulationState& state,
                                const EarthComparisonOptions& options)
{
    EarthComparisonWork w;
    w.tab = options.tab;
    g.setForeColor({255, 255, 255});
    g.fillRect(0, 0, g.width(), g.height());
    if (!SimulationState::isValidTab(options.tab))
        return;
    w.box = solAxisBox(g.width(), g.height());

    const size_t tab = size_t(options.tab);
    // The scroll value counts half degrees from the south pole. For example, 270 gives 135 − 90 =
    // 45°, 0 gives −90 and 360 gives 90.
    state.Latitude[tab] = double(options.latitudeUnits) / 2 - 90;
    state.UpdateVariableOutput(options.tab, LatitudeVariable, options.latitudeUnits);

    w.years = earthComparisonYears(state, options.tab);
    w.planetOrbit = unitOrbit(state.Eccentricity[tab]);
    w.earthOrbit = earthOrbit();
    // Only sols 1 to SolsPerYear are copied; entry 0 of each state array is left as it was.
    for (int s = 1; s <= SolsPerYear; ++s) {
        state.rDistance[size_t(s)] = w.years.planetDistances[size_t(s)];
        state.eDistance[size_t(s)] = w.years.earthDistances[size_t(s)];
    }

    // The latitude row counts only for the curves at the tab's latitude.
    const int mode = options.mode;
    // For a mode above DistanceToStarMode, the row's visibility is left unchanged and nothing
    // beyond the white ground and the state updates is drawn.
    if (mode <= DistanceToStarMode)
        showLatitudeRow(options, mode < DaylightRangeMode);
    if (mode < DaylightRangeMode) {
        drawSolAxisFrame(g, state, w);
        drawYearlyCurves(g, state, w, mode);
    } else if (mode < DistanceToStarMode) {
        drawRangeGraph(g, state, w, options);
    } else if (mode == DistanceToStarMode) {
        drawDistanceGraph(g, state, w);
    }
}

} // namespace orbilux
