#pragma once

#include "model/SimulationState.h"
#include "toolkit/GraphicsContext.h"

#include <array>
#include <functional>

namespace orbilux {

// Earth's reference values, beside which the planet is drawn.
inline constexpr double EarthObliquity = 23.5;
inline constexpr double EarthEccentricity = 0.0167;
inline constexpr double EarthPrecession = 256;
// 1 − 0.0167², kept as the literal the reference orbit is defined with.
inline constexpr double EarthMinorAxisSquared = 0.99972111;

// Earth's orbit: a = 1, c = 0.0167, b = sqrt(0.99972111).
OrbitAxes earthOrbit();

// What the "Earth Comparison" diagram reads from its tab's controls. The
// paint handler and Save Diagram gather it on every drawing.
struct EarthComparisonOptions {
    int tab = EarthComparisonTab; // value of NavigationTabPanel
    int mode = 0;                 // VariablePopupMenu index, a YearlyDiagramMode
    int latitudeUnits = 270;      // LatitudeScrollBarE: half degrees from the south pole
    // Shows (true) or hides the tab's latitude row; empty where there is no row.
    std::function<void(bool)> showLatitudeRow;
};

// The two years the diagram computes for itself, sol by sol in entries
// 1..365: the planet's from the tab's obliquity, eccentricity and precession,
// Earth's from the reference values.
struct EarthComparisonYears {
    std::array<double, 366> planetDeclinations{};
    std::array<double, 366> planetDistances{};
    std::array<double, 366> earthDeclinations{};
    std::array<double, 366> earthDistances{};
};

EarthComparisonYears earthComparisonYears(const SimulationState& state, int tab);

// Draws the whole "Earth Comparison" diagram from nothing, laid out from the
// context's width and height (design size 700 × 685). Writes the tab's
// Latitude and LatitudeOut from the latitude row, rDistance and eDistance for
// sols 1..365, and shows the latitude row for the four yearly curves or hides
// it for the ranges and the distance. A tab outside 0..5 draws only the
// white ground.
void DrawEarthComparisonDiagram(GraphicsContext& g, SimulationState& state,
                                const EarthComparisonOptions& options);

} // namespace orbilux
