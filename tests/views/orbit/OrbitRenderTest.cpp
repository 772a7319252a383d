// Probe pixels of real renders of the export picture, one per view.
#include "OrbitTestSupport.h"

#include <cmath>
#include <ostream>

namespace orbilux {
namespace {

struct RenderCase {
    const char* why;
    int view;
    int sol;
};

void PrintTo(const RenderCase& c, std::ostream* os)
{
    *os << c.why;
}

class OrbitRenderTest : public OrbitDiagramTest, public testing::WithParamInterface<RenderCase> {
protected:
    QImage render()
    {
        return renderPicture(800, 700, [&](GraphicsContext& g) { DrawPlanetOrbitDiagram(g, state, options); });
    }
};

TEST_P(OrbitRenderTest, GroundStarPlanetAndPole)
{
    const RenderCase& rc = GetParam();
    options.viewMode = rc.view;
    options.sol = rc.sol;
    const RecordingContext calls = draw(800, 700);
    const QImage image = render();

    // The planet's centre from its outline; the star from its disc. The half
    // facing the star is the lit one, whatever angles the drawing chose.
    const DrawCall outline = callsOf(calls, DrawCall::Oval, Black).at(0);
    const PointD c{outline.coords[0] + outline.coords[2] / 2,
                   outline.coords[1] + outline.coords[3] / 2};
    const DrawCall starDisc = callsOf(calls, DrawCall::FilledOval, StarYellow).at(0);
    const PointD star{starDisc.coords[0] + starDisc.coords[2] / 2,
                      starDisc.coords[1] + starDisc.coords[3] / 2};
    const double length = std::hypot(star.x - c.x, star.y - c.y);
    const PointD toStar{(star.x - c.x) / length, (star.y - c.y) / length};
    const PointD litProbe{c.x + 50 * toStar.x, c.y + 50 * toStar.y};
    const PointD darkProbe{c.x - 50 * toStar.x, c.y - 50 * toStar.y};

    expectProbes(image, {{"ground", 5, 5, Black},
                         {"ground", 795, 350, Black},
                         {"star", 403, 300, StarYellow},
                         {"lit half", litProbe.x, litProbe.y, LitColor},
                         {"dark half", darkProbe.x, darkProbe.y, DarkColor}});

    const auto pole = callsOf(calls, DrawCall::FilledOval, PoleBlue);
    if (rc.view == ViewFromSide) {
        EXPECT_TRUE(pole.empty());
        return;
    }
    ASSERT_EQ(pole.size(), 1u);
    bool blue = false; // the axis starts at the dot and covers part of it
    for (int dy = 0; dy < 6; ++dy)
        for (int dx = 0; dx < 6; ++dx)
            blue = blue
                || nearColor(image.pixelColor(int(pole[0].coords[0]) + dx, int(pole[0].coords[1]) + dy),
                        PoleBlue);
    EXPECT_TRUE(blue);
}

// Sol 1 puts the planet beside the star, sol 95 above it from above and
// below it from below, where a half turned the wrong way shows.
INSTANTIATE_TEST_SUITE_P(
    Views, OrbitRenderTest,
    testing::Values(RenderCase{"from above, beside the star", ViewFromAbove, 1},
                    RenderCase{"from above, a quarter year on", ViewFromAbove, 95},
                    RenderCase{"from the side, beside the star", ViewFromSide, 1},
                    RenderCase{"from below, beside the star", ViewFromBelow, 1},
                    RenderCase{"from below, a quarter year on", ViewFromBelow, 95}));

} // namespace
} // namespace orbilux
