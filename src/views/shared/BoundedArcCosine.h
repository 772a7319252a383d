#pragma once

#include <cmath>
#include <numbers>

namespace orbilux {

// How far boundedArcCosine may lie from std::acos, in radians: the fit's
// 2e-8 and the rounding of its few operations.
inline constexpr double BoundedArcCosineError = 3e-8;

// The arc cosine of x in [-1, 1] to within BoundedArcCosineError, for a few
// times less than std::acos costs: √(1 − |x|) times a polynomial of degree 7
// fitted on [0, 1], reflected about a quarter turn for x below 0. It only
// screens which sols can hold a year's extreme; no value drawn comes from it.
// The true half turn, not the program's rounded Pi: it stands in for std::acos.
inline double boundedArcCosine(double x)
{
    const double a = std::fabs(x);
    const double p =
        ((((((-0.0012624911 * a + 0.0066700901) * a - 0.0170881256) * a + 0.0308918810) * a
           - 0.0501743046) * a + 0.0889789874) * a - 0.2145988016) * a + 1.5707963050;
    const double r = std::sqrt(1 - a) * p;
    return x < 0 ? std::numbers::pi - r : r;
}

} // namespace orbilux
