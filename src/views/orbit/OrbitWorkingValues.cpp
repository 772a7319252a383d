/*
 * Turns the context's size into the diagram's layout, and gives the orbit views two shared
 * helpers: the sol's orbit angle moved to be nonnegative, and a truncation into int that cannot
 * overflow.
 */
#include "views/orbit/OrbitWorkingValues.h"

#include "model/SimulationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbilux {

OrbitLayout orbitLayout(int width, int height)
{
    const double w = width;
    const double h = height;
    OrbitLayout layout;
    // Each size takes the smaller of its two scales, so the diagram keeps its proportions: 1600 ×
    // 685 gives min(420, 210) = 210.
    layout.orbitScale = std::min(w * 210 / 800, h * 210 / 685);
    layout.starSize = std::min(w * 50 / 800, h * 50 / 685);
    layout.planetSize = std::min(w * 75 / 800, h * 75 / 685);
    layout.xOrbitCenter = truncToInt(w / 2);
    layout.yOrbitCenter = truncToInt(h / 2 - 50);
    return layout;
}

double planetOrbitAngle(int sol, double pi)
{
    double angle = orbitAngle(sol, pi);
    if (angle < 0)
        angle += 2 * pi;
    return angle;
}

int truncToInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double t = std::trunc(value);
    if (t <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (t >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(t);
}

} // namespace orbilux
