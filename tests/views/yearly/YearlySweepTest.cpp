// Every graph at the corners of the parameter space: finite coordinates only.
#include "YearlyTestSupport.h"

#include <set>
#include <tuple>

namespace orbilux {
namespace {

TEST_F(YearlyDiagramTest, CornersOfTheParameterSpaceDrawOnlyFiniteCoordinates)
{
    // The sol lives in no control of this tab: each corner once without it.
    std::set<std::tuple<double, double, int, double>> seen;
    int drawings = 0;
    for (const Corner& corner : parameterCorners()) {
        if (!seen.insert({corner.obliquity, corner.eccentricity, corner.precession, corner.latitude}).second)
            continue;
        applyCorner(state, YearlyTrendsTab, corner);
        options.latitudeUnits1 = int((corner.latitude + 90) * 2);
        options.latitudeUnits2 = 360 - options.latitudeUnits1;
        for (int mode = -1; mode <= DistanceToStarMode + 1; ++mode) {
            options.mode = mode;
            RecordingContext g(700, 687);
            ASSERT_NO_THROW(DrawYearlyTrendsDiagram(g, state, options)) << corner << " mode " << mode;
            ++drawings;
        }
    }
    EXPECT_EQ(drawings, 4 * 2 * 5 * 5 * 11);
}

TEST_F(YearlyDiagramTest, TinyAndLopsidedContextsDrawOnlyFiniteCoordinates)
{
    for (const auto& size : OddContextSizes)
        for (int mode = HoursOfDaylightMode; mode <= DistanceToStarMode; ++mode) {
            options.mode = mode;
            RecordingContext g(size[0], size[1]);
            EXPECT_NO_THROW(DrawYearlyTrendsDiagram(g, state, options))
                << size[0] << " x " << size[1] << " mode " << mode;
        }
}

} // namespace
} // namespace orbilux
