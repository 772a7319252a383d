// Every view at the corners of the parameter space: finite coordinates only.
#include "DailyTestSupport.h"

namespace orbilux {
namespace {

// These are the four view modes each corner is drawn in.
constexpr int Views[] = {NorthSouthView, EastWestView, MapViewFromAbove, DailySolarDeclinationGraph};

TEST_F(DailyDiagramTest, CornersOfTheParameterSpaceDrawOnlyFiniteCoordinates)
{
    options.directionGrid = true;
    options.showTime = true;
    options.sunSize = 16;
    // The expected total is 4 × 2 × 5 × 5 × 8 = 1600 corners times the four views, 6400 drawings.
    int drawings = 0;
    for (const Corner& corner : parameterCorners())
        for (int view : Views) {
            applyCorner(state, DailyTrendsTab, corner);
            options.sol = corner.sol;
            options.viewMode = view;
            // The bar position is twice the latitude plus 180, so −90° gives 0 and 90° gives 360.
            options.latitudePosition = int((corner.latitude + 90) * 2);
            RecordingContext g(700, 685);
            ASSERT_NO_THROW(DrawDailyTrendsDiagram(g, state, options));
            // front() is reached only when the list is non-empty, because the streamed message is
            // built only on failure.
            ASSERT_TRUE(g.nonFiniteCalls().empty())
                << g.nonFiniteCalls().front() << " " << corner << " view " << view;
            // Drawing must not alter the tab's obliquity that applyCorner set.
            ASSERT_EQ(state.Obliquity[DailyTrendsTab], corner.obliquity);
            ++drawings;
        }
    EXPECT_EQ(drawings, 4 * 2 * 5 * 5 * 8 * 4);
}

TEST_F(DailyDiagramTest, TinyAndLopsidedContextsDrawOnlyFiniteCoordinates)
{
    options.directionGrid = true;
    options.showTime = true;
    for (const auto& size : OddContextSizes)
        for (int view : Views) {
            options.viewMode = view;
            RecordingContext g(size[0], size[1]);
            ASSERT_NO_THROW(DrawDailyTrendsDiagram(g, state, options));
            EXPECT_TRUE(g.nonFiniteCalls().empty()) << size[0] << " x " << size[1] << " view " << view;
        }
}

} // namespace
} // namespace orbilux
