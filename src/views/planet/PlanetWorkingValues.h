#pragma once

#include "toolkit/GraphicsContext.h"

#include <array>

namespace orbilux {

// Latitude steps of the per-latitude tables: step i is i / 2 - 90 degrees,
// 0 the south pole, 180 the equator, 360 the north pole.
inline constexpr int LatitudeStepCount = 361;

// The planet's disc for a context of width × height: radius
// min(W × 215 / 700, H × 215 / 687) and centre (Int(W / 2), Int(H / 2)).
struct PlanetLayout {
    double planetRadius = 0;
    int xPlanetCenter = 0;
    int yPlanetCenter = 0;
};
PlanetLayout planetViewLayout(int width, int height);

// The day's value of the chosen quantity at every latitude step and its grey
// level; a table the mode does not fill stays zero.
struct LatitudeTables {
    std::array<double, LatitudeStepCount> DaylightHoursTable{};
    std::array<double, LatitudeStepCount> NoonSunAngleTable{};
    std::array<double, LatitudeStepCount> DailyEnergyTable{};
    std::array<int, LatitudeStepCount> LatitudeShadeTable{};
};

// The working values of one drawing of the planet view, computed by the frame
// and handed to the viewpoint. Nothing survives the drawing.
struct PlanetWorkingValues {
    double PlanetRadius = 0;
    int xPlanetCenter = 0;
    int yPlanetCenter = 0;
    double orbitAngle = 0;
    double xPlanet = 0; // from the orbit's centre, star at (cFocus, 0), on the 1000 scale
    double yPlanet = 0;
    LatitudeTables tables;
    std::array<int, 362> PolygonPoints{}; // x and y alternately from entry 1 (view above a pole)
    ArcShape PlanetArcShape;
};

} // namespace orbilux
