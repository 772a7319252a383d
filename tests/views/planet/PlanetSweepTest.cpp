// Every mode and viewpoint at the corners of the parameter space: finite
// coordinates only, and no oval drawn inside out.
#include "PlanetTestSupport.h"

#include <sstream>
#include <string>

namespace orbilux {
namespace {

// An ASSERT failure here returns from this helper only. The calling loop carries on and still
// counts the drawing.
void expectSoundDrawing(const RecordingContext& g, const std::string& where)
{
    // The message is built only on failure, so front() is read only when the list is non-empty.
    ASSERT_TRUE(g.nonFiniteCalls().empty()) << g.nonFiniteCalls().front() << " " << where;
    for (const DrawCall& c : g.calls()) {
        if (c.kind == DrawCall::Oval || c.kind == DrawCall::FilledOval) {
            // coords[2] and coords[3] are the oval's width and height.
            ASSERT_TRUE(c.coords[2] >= 0 && c.coords[3] >= 0) << "oval of negative size " << where;
        }
    }
}

TEST_F(PlanetViewTest, CornersOfTheParameterSpaceDrawOnlyFiniteCoordinates)
{
    options.referenceLatitudes = true;
    options.longitudes = true;
    int drawings = 0;
    for (const Corner& corner : parameterCorners())
        for (int mode = IlluminationAtLocalNoon; mode <= TotalDailySolarEnergy; ++mode)
            for (int viewpoint : {ViewFromEquator, ViewFromPole}) {
                // The corner is reapplied on every pass, because each drawing writes its latitude
                // and orbit back into the state.
                applyCorner(state, PlanetViewTab, corner);
                options.sol = corner.sol;
                // Latitude -90 maps to step 0 and 90 to step 360.
                options.latitudeStep = int((corner.latitude + 90) * 2);
                options.mode = mode;
                options.viewpoint = viewpoint;
                RecordingContext g(700, 685);
                ASSERT_NO_THROW(DrawPlanetViewDiagram(g, state, options));
                std::ostringstream where;
                where << corner << " mode " << mode << " viewpoint " << viewpoint;
                expectSoundDrawing(g, where.str());
                // The round trip through the half-degree step must give back the corner's latitude
                // exactly.
                ASSERT_EQ(state.Latitude[PlanetViewTab], corner.latitude);
                ++drawings;
            }
    // The product checks that all the nested loops ran to completion, so no corner, mode or
    // viewpoint was skipped.
    EXPECT_EQ(drawings, 4 * 2 * 5 * 5 * 8 * 7 * 2);
}

TEST_F(PlanetViewTest, TinyAndLopsidedContextsDrawOnlyFiniteCoordinates)
{
    options.referenceLatitudes = true;
    options.longitudes = true;
    for (const auto& size : OddContextSizes)
        for (int mode = IlluminationAtLocalNoon; mode <= TotalDailySolarEnergy; ++mode)
            for (int viewpoint : {ViewFromEquator, ViewFromPole}) {
                options.mode = mode;
                options.viewpoint = viewpoint;
                // size[0] is the width and size[1] the height. Only the options change here, so
                // the opened state is reused across sizes.
                RecordingContext g(size[0], size[1]);
                ASSERT_NO_THROW(DrawPlanetViewDiagram(g, state, options));
                expectSoundDrawing(g, std::to_string(size[0]) + " x " + std::to_string(size[1]));
            }
}

} // namespace
} // namespace orbilux
