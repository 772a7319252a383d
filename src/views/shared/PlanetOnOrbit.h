#pragma once

#include "model/SimulationState.h"

namespace orbilux {

// Where a drawing puts the planet on a sol: its orbit angle and its place
// from the orbit's centre, on the tab's orbit drawn at semi-major axis `scale`.
struct PlanetOnOrbit {
    double orbitAngle = 0;
    double x = 0;
    double y = 0;
};

// CalculateOrbitalParameters for the scale, the planet at the sol's orbit
// angle on that ellipse, then CalculateDeclination for it: the model calls
// in the model's order.
PlanetOnOrbit placePlanetOnOrbit(SimulationState& state, int tab, int sol, double scale);

} // namespace orbilux
