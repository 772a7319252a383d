/*
 * Draws the parts that the year graphs share beside the sol axis. A mode picks one of eight graph
 * layouts from a table. The axis functions draw a value or latitude axis and return its scale in
 * pixels per unit. The caller passes that scale to the matching curve function, so an axis must be
 * drawn before its curve. The distance axis and curve both measure from DistanceAxisMin.
 */
#include "views/shared/YearlyGraphs.h"

#include "model/NumberFormat.h"
#include "views/shared/ValuePanel.h"

#include <cmath>

namespace orbilux {
namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb LegendGrey{100, 100, 100};

// Modes 0..3 are the curve graphs and modes 4..7 are their ranges; titleOffset shifts each title
// left of the context's middle.
constexpr std::array<YearlyGraph, 8> Graphs{{
    {"Hours of Daylight During Year", 140, 24, 6, "Hours of Daylight"},
    {"Local Noon Sun Angle During Year", 155, 90, 10, "Local Noon Sun Angle"},
    {"Local Noon Solar Energy During Year", 155, 100, 10, "Percent of Peak Solar Energy"},
    {"Total Daily Solar Energy During Year", 155, 70, 5, "Total Daily Solar Energy [kWh/m^2]"},
    {"Range of Hours of Daylight During Year", 200, 24, 6, "Range of Hours of Daylight"},
    {"Range of Local Noon Sun Angle During Year", 215, 90, 10, "Range of Local Noon Sun Angle"},
    {"Range of Local Noon Solar Energy During Year", 225, 100, 10,
     "Range of Percent of Peak Solar Energy"},
    {"Range of Total Daily Solar Energy During Year", 220, 70, 5,
     "Range of Total Daily Solar Energy [kWh/m^2]"},
}};

} // namespace

const YearlyGraph& yearlyGraph(int mode)
{
    // at() throws std::out_of_range for a mode outside 0..7, such as DistanceToStarMode (8).
    return Graphs.at(size_t(mode));
}

double drawGraphTitleAndValueAxis(GraphicsContext& g, const SolAxisBox& box,
                                  const YearlyGraph& graph, TextShape& shape)
{
    g.setForeColor(Black);
    g.setTextSize(24);
    g.drawText(graph.title, g.width() / 2.0 - graph.titleOffset, 40);

    // Example: a 600-pixel-high context gives a box 0.75 × 600 = 450 high, so hours of daylight
    // (axisMax 24) get 18.75 pixels per hour.
    const double pixelsPerUnit = (box.bottom - box.top) / graph.axisMax;
    g.setPenWidth(1);
    g.setForeColor(Black);
    g.setTextFont("Helvetica");
    g.setTextSize(14);
    // The last tick lands on axisMax because every table entry's tickStep divides it (24/6, 90/10,
    // 100/10, 70/5). Tick 0 also draws the base line across the box.
    for (int i = 0; i <= graph.axisMax; i += graph.tickStep) {
        const double y = std::trunc(box.bottom - i * pixelsPerUnit);
        // The label's baseline sits TickLength below its tick, left of the box.
        g.drawText(formatPlain(i), box.left - YLabelOffset, y + TickLength);
        g.drawLine(box.left, y, box.left - TickLength, y);
        if (i == 0)
            g.drawLine(box.left, y, box.right, y);
    }
    g.setTextSize(16);
    drawValueAxisTitle(g, box, shape, graph.axisTitle);
    return pixelsPerUnit;
}

void drawYearCurve(GraphicsContext& g, const SolAxisBox& box, std::span<const double> values,
                   double pixelsPerUnit, Rgb color)
{
    g.setPenWidth(2);
    g.setForeColor(color);
    // Each point sits one pixel left of its sol's solX and is truncated to a whole pixel. Entry 0
    // is never read, so `values` needs SolsPerYear + 1 entries.
    double x0 = std::trunc(1 * box.pixelsPerSol + box.left - 1);
    double y0 = std::trunc(box.bottom - values[1] * pixelsPerUnit);
    for (int s = 2; s <= SolsPerYear; ++s) {
        const double x = std::trunc(s * box.pixelsPerSol + box.left - 1);
        const double y = std::trunc(box.bottom - values[size_t(s)] * pixelsPerUnit);
        g.drawLine(x0, y0, x, y);
        x0 = x;
        y0 = y;
    }
}

double drawLatitudeAxisFrame(GraphicsContext& g, const SolAxisBox& box)
{
    // 180 degrees span the box's width. Tick i stands for latitude i − 90, so i = 0 is −90 at the
    // left edge.
    const double pixelsPerDegree = (box.right - box.left) / 180;
    drawPlotBoxOutline(g, box);
    g.setTextFont("Helvetica");
    g.setTextSize(14);
    for (int i = 0; i <= 180; i += 10) {
        const double x = std::trunc(i * pixelsPerDegree + box.left);
        g.drawText(formatPlain(i - 90), x - 3, 1.05 * box.bottom);
        g.drawLine(x, box.bottom, x, box.bottom + TickLength);
    }
    g.setTextSize(16);
    g.drawText("Latitude", box.right / 2.05, 1.11 * box.bottom);
    return pixelsPerDegree;
}

void drawRangeCurve(GraphicsContext& g, const SolAxisBox& box, const std::array<double, 181>& ranges,
                    double pixelsPerDegree, double pixelsPerUnit, Rgb color)
{
    g.setPenWidth(2);
    g.setForeColor(color);
    // Segment j joins latitude j − 90 to latitude j − 89. Unlike the sol curves, these points are
    // not truncated.
    for (int j = 0; j < 180; ++j)
        g.drawLine(j * pixelsPerDegree + box.left, box.bottom - ranges[size_t(j)] * pixelsPerUnit,
                   (j + 1) * pixelsPerDegree + box.left,
                   box.bottom - ranges[size_t(j + 1)] * pixelsPerUnit);
}

double drawDistanceAxis(GraphicsContext& g, const SolAxisBox& box, TextShape& shape)
{
    // The scale is per whole AU over the 0.8 span. The ticks count in hundredths, so the loop
    // divides by 100: tick 140 lands 0.8 × pixelsPerUnit above the bottom, which is the box's top.
    const double pixelsPerUnit = (box.bottom - box.top) / (DistanceAxisMax - DistanceAxisMin);
    g.setPenWidth(1);
    g.setForeColor(Black);
    g.setTextFont("Helvetica");
    g.setTextSize(14);
    for (int i = 60; i <= 140; i += 10) {
        const double y = std::trunc(box.bottom - (i - 60) * pixelsPerUnit / 100);
        g.drawText(formatNumber(i / 100.0, "#.0"), box.left - YLabelOffset, y + TickLength);
        g.drawLine(box.left, y, box.left - TickLength, y);
    }
    g.setTextSize(16);
    drawValueAxisTitle(g, box, shape, "Distance to Star [AU = Astronomical Units]");
    return pixelsPerUnit;
}

void drawDistanceCurve(GraphicsContext& g, const SolAxisBox& box, std::span<const double> distances,
                       double pixelsPerUnit, Rgb color)
{
    g.setForeColor(color);
    g.setPenWidth(2);
    // Segment i runs from (i − 1) × pixelsPerSol to i × pixelsPerSol, so sol 1 sits on the left
    // edge, one sol left of where drawYearCurve places it.
    for (int i = 1; i < SolsPerYear; ++i)
        g.drawLine(box.left + (i - 1) * box.pixelsPerSol,
                   box.bottom - (distances[size_t(i)] - DistanceAxisMin) * pixelsPerUnit,
                   box.left + i * box.pixelsPerSol,
                   box.bottom - (distances[size_t(i + 1)] - DistanceAxisMin) * pixelsPerUnit);
}

void drawOrbitLegend(GraphicsContext& g, const SimulationState& state, int tab,
                     const SolAxisBox& box, double firstY)
{
    // An invalid tab draws nothing, so drawOrbitLines never indexes the per-tab texts with it.
    if (!SimulationState::isValidTab(tab))
        return;
    g.setTextSize(16);
    g.setForeColor(LegendGrey);
    drawOrbitLines(g, state, tab, box.right - 100, firstY);
}

} // namespace orbilux
