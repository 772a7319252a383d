#pragma once

// The steps of one "Yearly Trends" drawing and the values they share.

#include "views/shared/SolAxis.h"
#include "views/shared/YearlyQuantities.h"
#include "views/yearly/YearlyTrendsDiagram.h"

#include <array>

namespace orbilux {

inline constexpr Rgb Latitude1Color{255, 0, 0};
inline constexpr Rgb Latitude2Color{0, 0, 255};
inline constexpr Rgb RangeColor{0, 200, 0};
inline constexpr Rgb DistanceColor{255, 0, 255};

// What one drawing computes once and its steps share; it dies with the drawing.
struct YearlyWorkingValues {
    int tab = YearlyTrendsTab;
    SolAxisBox box;
    UnitOrbit orbit;
    TextShape shape;                               // the one rotated text of the drawing
    std::array<double, 3> curveLatitudes{};        // entries 1 and 2
    std::array<Rgb, 3> curveColors{};              // entries 1 and 2
    std::array<std::array<double, 366>, 3> curveValues{}; // [latitude][sol], all 0 at the start
    double pixelsPerUnit = 0;
};

// The sol axis, season marks, box, month ticks and legends of the curves of
// the two latitudes; shows the latitude rows.
void drawSolAxisFrame(GraphicsContext& g, const SimulationState& state,
                      const YearlyTrendsOptions& options, YearlyWorkingValues& w);

// Title, value axis and both latitudes' values of a curve mode (0..3).
void drawCurveGraph(GraphicsContext& g, const SimulationState& state, int mode,
                    YearlyWorkingValues& w);

// Both latitudes' curves from the values, drawn whether or not a mode filled them.
void drawLatitudeCurves(GraphicsContext& g, const YearlyWorkingValues& w);

// A range mode (4..7): latitude frame, legend, title, value axis and the
// range of every whole-degree latitude.
void drawRangeGraph(GraphicsContext& g, const SimulationState& state, int mode,
                    YearlyWorkingValues& w);

// The distance to the star through the year, with its own sol-axis frame.
void drawDistanceGraph(GraphicsContext& g, const SimulationState& state, YearlyWorkingValues& w);

} // namespace orbilux
