#pragma once

#include "toolkit/GraphicsContext.h"
#include "views/shared/PointD.h"

#include <array>

namespace orbilux {

// Sizes and centres of the diagram for a context of width × height, scaled
// against the design size 800 × 685 and kept in proportion.
struct OrbitLayout {
    double orbitScale = 0; // semi-major axis of the drawn orbit, pixels
    double starSize = 0;   // radius of the star disc
    double planetSize = 0; // radius of the planet disc
    int xOrbitCenter = 0;  // Int(W / 2)
    int yOrbitCenter = 0;  // Int(H / 2 - 50)
};
OrbitLayout orbitLayout(int width, int height);

// The planet's orbit angle for a sol, moved into [0, 2 × pi) for sols 1..3.
double planetOrbitAngle(int sol, double pi);

// Truncation toward zero into an int; a value that is not finite gives 0 and
// one beyond the range of int the nearest bound, so nothing undefined happens.
int truncToInt(double value);

// The working values of one drawing of the orbit diagram, computed by the
// frame and handed to the view steps. Nothing survives the drawing. The
// arrays keep the program's 1-based entries (entry 0 is unused).
struct OrbitWorkingValues {
    double orbitScale = 0;
    double starSize = 0;
    double planetSize = 0;
    int xOrbitCenter = 0;
    int yOrbitCenter = 0;
    int xStar = 0;
    int yStar = 0;
    double orbitAngle = 0;
    double xPlanet = 0; // from the orbit's centre along the major axis, toward the star's side
    double yPlanet = 0; // along the minor axis, counting upward in the orbit's frame

    std::array<int, 362> darkHalfPoints{}; // x and y alternately from entry 1 (side view)
    std::array<int, 3> arcStep{0, 1, -1};  // index step of the first and second partial arc
    std::array<int, 3> arcStart{};
    std::array<int, 3> arcEnd{};
    int edgeMargin = 1; // a partial arc stays this far inside the planet's rim
    ArcShape planetHalfShape;
};

} // namespace orbilux
