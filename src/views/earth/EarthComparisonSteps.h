#pragma once

// The steps of one "Earth Comparison" drawing and the values they share.

#include "views/earth/EarthComparisonDiagram.h"
#include "views/shared/SolAxis.h"
#include "views/shared/YearlyGraphs.h"
#include "views/shared/YearlyQuantities.h"

#include <array>

namespace orbilux {

inline constexpr Rgb PlanetColor{255, 0, 0};
inline constexpr Rgb EarthColor{100, 100, 255};

// What one drawing computes once and its steps share; it dies with the drawing.
struct EarthComparisonWork {
    int tab = EarthComparisonTab;
    SolAxisBox box;        // the plot box and the sol axis across it
    TextShape rotatedText; // the one shape for the value-axis titles
    std::array<Rgb, 3> curveColors{Rgb{}, PlanetColor, EarthColor};
    EarthComparisonYears years;
    OrbitAxes planetOrbit;
    OrbitAxes earthOrbit;
};

// "Planet" and "Earth" in their colours, then the tab's parameter texts in
// grey, with the latitude line where the graph shows the latitude.
void drawComparisonLegend(GraphicsContext& g, const SimulationState& state,
                          const EarthComparisonWork& w, bool withLatitude);

// Modes 0-3 after the frame: the chosen mode's title and value axis, both
// bodies' values at the tab's latitude, then both curves, Earth's on top.
void drawYearlyCurves(GraphicsContext& g, const SimulationState& state, EarthComparisonWork& w,
                      int mode);

// Modes 4-7: both bodies' annual ranges at every whole latitude.
void drawRangeGraph(GraphicsContext& g, const SimulationState& state, EarthComparisonWork& w,
                    const EarthComparisonOptions& options);

// Mode 8: both distances to the star through the year.
void drawDistanceGraph(GraphicsContext& g, const SimulationState& state, EarthComparisonWork& w);

} // namespace orbilux
