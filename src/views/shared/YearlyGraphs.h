#pragma once

// What the year graphs of "Yearly Trends" and "Earth Comparison" draw alike
// beside the sol axis: the graph's title and value axis with its rotated
// title, the curves of the yearly quantities, the latitude axis of the range
// graphs with their range curves, the distance axis and curve, and the
// orbit's legend.

#include "model/SimulationState.h"
#include "toolkit/GraphicsContext.h"
#include "views/shared/SolAxis.h"

#include <array>
#include <span>

namespace orbilux {

// One graph of the quantities or their ranges: its title (size 24, at
// W/2 − titleOffset), the top of its value axis (which starts at 0), the
// step of its ticks and its value-axis title.
struct YearlyGraph {
    const char* title;
    int titleOffset;
    double axisMax;
    int tickStep;
    const char* axisTitle;
};

// Modes 0..7 as "Yearly Trends" draws them; "Earth Comparison" places some
// range titles elsewhere.
const YearlyGraph& yearlyGraph(int mode);

// The title in black, then the value ticks left of the box with their labels
// and the base line along the bottom, then the rotated value-axis title.
// Returns the pixels per unit, (bottom − top) / axisMax.
double drawGraphTitleAndValueAxis(GraphicsContext& g, const SolAxisBox& box,
                                  const YearlyGraph& graph, TextShape& shape);

// A year of values (entries 1..365) as 364 segments, each sol one pixel left
// of its place on the sol axis, all points on whole pixels.
void drawYearCurve(GraphicsContext& g, const SolAxisBox& box, std::span<const double> values,
                   double pixelsPerUnit, Rgb color);

// The range graphs' frame: the box outline, the latitude ticks every 10
// degrees from -90 to 90 with their numbers, and "Latitude". Returns the
// pixels per degree.
double drawLatitudeAxisFrame(GraphicsContext& g, const SolAxisBox& box);

// The ranges of latitudes -90..90 as 180 segments, in pen width 2.
void drawRangeCurve(GraphicsContext& g, const SolAxisBox& box, const std::array<double, 181>& ranges,
                    double pixelsPerDegree, double pixelsPerUnit, Rgb color);

inline constexpr double DistanceAxisMin = 0.6;
inline constexpr double DistanceAxisMax = 1.4;

// The distance axis from 0.6 to 1.4 semi-major axes: ticks and "#.0" labels
// left of the box and its rotated title. Returns the pixels per unit.
double drawDistanceAxis(GraphicsContext& g, const SolAxisBox& box, TextShape& shape);

// A year of distances (entries 1..365) as 364 segments, sol 1 on the box's
// left edge and sol 365 on its right edge, in pen width 2.
void drawDistanceCurve(GraphicsContext& g, const SolAxisBox& box, std::span<const double> distances,
                       double pixelsPerUnit, Rgb color);

// "Obl = ", "Ecc = " and "Pre = " with the tab's texts, grey, size 16, at
// right − 100, from `firstY` down by 20.
void drawOrbitLegend(GraphicsContext& g, const SimulationState& state, int tab,
                     const SolAxisBox& box, double firstY);

} // namespace orbilux
