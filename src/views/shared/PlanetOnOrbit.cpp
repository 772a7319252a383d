/*
 * Recomputes the tab's orbit for the scale, takes the ellipse point at the sol's orbit angle from
 * the fresh axes, then the declination for it.
 */
#include "views/shared/PlanetOnOrbit.h"

#include <cmath>

namespace orbilux {

PlanetOnOrbit placePlanetOnOrbit(SimulationState& state, int tab, int sol, double scale)
{
    state.CalculateOrbitalParameters(tab, scale);
    PlanetOnOrbit p;
    p.orbitAngle = orbitAngle(sol, state.Pi);
    p.x = state.MajorEllipticalAxis[size_t(tab)] * std::cos(p.orbitAngle);
    p.y = state.MinorEllipticalAxis[size_t(tab)] * std::sin(p.orbitAngle);
    state.CalculateDeclination(tab, p.x, p.y);
    return p;
}

} // namespace orbilux
