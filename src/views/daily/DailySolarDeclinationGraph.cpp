/*
 * Draws the declination graph of the Daily Trends diagram. It draws a plot box with month blocks
 * and ticks, a declination axis from -90 to 90 every 15 degrees, and one dot per sol of the tab's
 * year. It then adds season lines and labels, a magenta marker for the chosen sol and a text block
 * with its date and declination. The year's declinations are computed into state before the dots
 * are drawn. placePlanet runs after that, so Declination holds the chosen sol's value for the
 * marker and text.
 */
#include "views/daily/DailyTrendsViewSteps.h"

#include "model/NumberFormat.h"
#include "views/shared/SolAxis.h"
#include "views/shared/ValuePanel.h"

#include <cmath>
#include <string>

namespace orbilux {
namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb DotBlue{0, 0, 255};
constexpr Rgb DotRed{255, 0, 0};
constexpr Rgb MarkerMagenta{255, 0, 255};

// Declination -90 at the box's bottom, 90 at its top.
double declinationY(const SolAxisBox& box, double degrees)
{
    // Example: a box from top 40 to bottom 400 gives 2 pixels per degree, so 0 degrees lands at y
    // 220 and 90 degrees at y 40.
    const double pixelsPerDegree = (box.bottom - box.top) / 180;
    return box.bottom - (degrees + 90) * pixelsPerDegree;
}

void drawDeclinationAxis(GraphicsContext& g, const SolAxisBox& box)
{
    for (int d = -90; d <= 90; d += 15) {
        // Truncated so that ticks and the zero line fall on whole pixels; each label is placed
        // TickLength below its tick's y.
        const double y = std::trunc(declinationY(box, d));
        g.drawText(std::to_string(d), box.left - YLabelOffset, y + TickLength);
        g.drawLine(box.left, y, box.left - TickLength, y);
        if (d == 0)
            g.drawLine(box.left, y, box.right, y);
    }
}

void drawDots(GraphicsContext& g, const SimulationState& state, const SolAxisBox& box)
{
    for (int s = 1; s <= SolsPerYear; ++s) {
        const double x = box.solX(s);
        const double y = declinationY(box, state.yDec[size_t(s)]);
        // Every tenth sol gets a red dot 4 pixels wide; the others get blue dots 2 pixels wide,
        // each centred on its point.
        if (s % 10 == 0) {
            g.setForeColor(DotRed);
            g.fillOval(x - 2, y - 2, 4, 4);
        } else {
            g.setForeColor(DotBlue);
            g.fillOval(x - 1, y - 1, 2, 2);
        }
    }
}

void drawTextBlock(GraphicsContext& g, const SimulationState& state, int tab, const SolAxisBox& box)
{
    const int x = g.width() - 150;
    g.setTextFont("Helvetica");
    g.setTextSize(16);
    g.setForeColor(ParameterTextColor);
    g.drawText("Sol = " + state.DateOut, x, box.top + 30);
    g.drawText("Dec = " + formatNumber(state.Declination, "-##.#0") + DegreeSign, x, box.top + 50);
    drawOrbitLines(g, state, tab, x, box.top + 70);
}

} // namespace

void drawDailySolarDeclinationGraph(GraphicsContext& g, SimulationState& state,
                                    const DailyTrendsOptions& options,
                                    DailyTrendsWorkingValues& w)
{
    const int tab = options.tab;
    state.DateOut = formatPlain(options.sol);
    const SolAxisBox box = solAxisBox(g.width(), g.height());

    drawMonthBlocks(g, box, /*wholePixels=*/false);
    g.setPenHeight(1);
    drawPlotBoxOutline(g, box);

    g.setTextFont("Helvetica");
    g.setTextSize(24);
    g.drawText("Daily Solar Declination", double(g.width()) / 2 - 100, box.top - 30);

    drawMonthTicks(g, box, TickLength);
    drawDeclinationAxis(g, box);
    drawSolAxisTitle(g, box);

    // Fills the tab's year tables, which the dots read through yDec, so it must come before
    // drawDots.
    state.CalculateYearOfDeclinations(tab);
    drawSeasonLines(g, state, box);
    drawSeasonLabels(g, state, tab, box, w.labelShape);
    drawValueAxisTitle(g, box, w.labelShape, "Declination (Degrees)");
    drawDots(g, state, box);

    // The current sol, from the same orbit as the dots: its corner sits on its dot.
    g.setForeColor(MarkerMagenta);
    g.setPenWidth(1);
    g.setPenHeight(1);
    // Runs after the year's computation so that the orbit values and Declination belong to
    // options.sol again for the marker and text.
    placePlanet(state, tab, options.sol, w);
    const double xs = box.solX(options.sol);
    const double ys = declinationY(box, state.Declination);
    g.drawLine(xs, box.bottom, xs, ys);
    g.drawLine(box.left, ys, xs, ys);

    drawTextBlock(g, state, tab, box);
}

} // namespace orbilux
