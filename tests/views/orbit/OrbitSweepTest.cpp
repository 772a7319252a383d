// Every view at the corners of the parameter space: finite coordinates only.
#include "OrbitTestSupport.h"

namespace orbilux {
namespace {

// Each corner is drawn in all three views with special latitudes and the orbit perpendicular
// switched on, so every optional layer is computed; the test stops at the first drawing that
// throws or records a non-finite coordinate.
TEST_F(OrbitDiagramTest, CornersOfTheParameterSpaceDrawOnlyFiniteCoordinates)
{
    options.showSpecialLatitudes = true;
    options.orbitPerpendicular = true;
    int drawings = 0;
    for (const Corner& corner : parameterCorners())
        for (int view : {ViewFromAbove, ViewFromSide, ViewFromBelow}) {
            // The corner is applied again before each view, so each drawing starts from the
            // corner's values and not from what the previous drawing left in the state.
            applyCorner(state, PlanetOrbitTab, corner);
            options.sol = corner.sol;
            options.viewMode = view;
            RecordingContext g(800, 685);
            ASSERT_NO_THROW(DrawPlanetOrbitDiagram(g, state, options));
            ASSERT_TRUE(g.nonFiniteCalls().empty())
                << g.nonFiniteCalls().front() << " " << corner << " view " << view;
            // At obliquity 90 the side view computes its circles at 89.9; the stored obliquity
            // must still be the one the corner set.
            ASSERT_EQ(state.Obliquity[PlanetOrbitTab], corner.obliquity);
            ++drawings;
        }
    // The corners number 4 × 2 × 5 × 5 × 8 = 1600, so the three views make 4800 drawings; a corner
    // list that grows or shrinks fails here.
    EXPECT_EQ(drawings, 4 * 2 * 5 * 5 * 8 * 3);
}

// EXPECT rather than ASSERT, so every odd size is reported and not just the first that fails.
TEST_F(OrbitDiagramTest, TinyAndLopsidedContextsDrawOnlyFiniteCoordinates)
{
    options.showSpecialLatitudes = true;
    for (const auto& size : OddContextSizes)
        for (int view : {ViewFromAbove, ViewFromSide, ViewFromBelow}) {
            options.viewMode = view;
            RecordingContext g(size[0], size[1]);
            ASSERT_NO_THROW(DrawPlanetOrbitDiagram(g, state, options));
            EXPECT_TRUE(g.nonFiniteCalls().empty())
                << size[0] << " x " << size[1] << " view " << view;
        }
}

} // namespace
} // namespace orbilux
