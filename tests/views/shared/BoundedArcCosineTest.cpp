#include "views/shared/BoundedArcCosine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbilux {
namespace {

// The screening guess stays within its stated distance of the arc cosine
// over the whole range, the ends and the middle included.
TEST(BoundedArcCosine, StaysWithinItsBoundOfTheArcCosine)
{
    double worst = 0;
    const int steps = 2'000'000;
    for (int i = 0; i <= steps; ++i) {
        const double x = -1 + 2.0 * i / steps;
        worst = std::max(worst, std::fabs(boundedArcCosine(x) - std::acos(x)));
    }
    for (double x : {-1.0, -0.0, 0.0, 1.0, std::nextafter(-1.0, 0.0), std::nextafter(1.0, 0.0), 1e-300})
        worst = std::max(worst, std::fabs(boundedArcCosine(x) - std::acos(x)));
    EXPECT_LE(worst, BoundedArcCosineError);
    EXPECT_GT(worst, BoundedArcCosineError / 10) << "the bound says what the fit gives";
}

} // namespace
} // namespace orbilux
