// Every view at the corners of the parameter space: finite coordinates only.
#include "OrbitTestSupport.h"

namespace orbilux {
namespace {

TEST_F(OrbitDiagramTest, CornersOfTheParameterSpaceDrawOnlyFiniteCoordinates)
{
    options.showSpecialLatitudes = true;
    options.orbitPerpendicular = true;
    int drawings = 0;
    for (double obliquity : {0.0, 0.5, 89.5, 90.0})
        for (double eccentricity : {0.0, 0.3})
            for (int precession : {0, 90, 180, 270, 360})
                for (double latitude : {-90.0, -66.5, 0.0, 66.5, 90.0})
                    for (int sol : {1, 4, 80, 172, 186, 265, 355, 365})
                        for (int view : {ViewFromAbove, ViewFromSide, ViewFromBelow}) {
                            setObliquity(obliquity);
                            setEccentricity(eccentricity);
                            setPrecession(precession);
                            setLatitude(latitude);
                            options.sol = sol;
                            options.viewMode = view;
                            RecordingContext g(800, 685);
                            ASSERT_NO_THROW(DrawPlanetOrbitDiagram(g, state, options));
                            ASSERT_TRUE(g.nonFiniteCalls().empty())
                                << g.nonFiniteCalls().front() << " obliquity " << obliquity
                                << " eccentricity " << eccentricity << " precession "
                                << precession << " latitude " << latitude << " sol " << sol
                                << " view " << view;
                            ASSERT_EQ(state.Obliquity[PlanetOrbitTab], obliquity);
                            ++drawings;
                        }
    EXPECT_EQ(drawings, 4 * 2 * 5 * 5 * 8 * 3);
}

TEST_F(OrbitDiagramTest, TinyAndLopsidedContextsDrawOnlyFiniteCoordinates)
{
    options.showSpecialLatitudes = true;
    const int sizes[][2] = {{1, 1}, {2, 3000}, {3000, 2}, {1, 685}, {800, 1}, {7, 99}};
    for (const auto& size : sizes)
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
