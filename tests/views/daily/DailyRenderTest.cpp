// Probe pixels of real renders of the 800 × 700 picture, one per view.
#include "DailyTestSupport.h"

#include "views/shared/SolAxis.h"

namespace orbilux {
namespace {

class DailyRenderTest : public DailyDiagramTest {
protected:
    QImage render()
    {
        // Draws the diagram into an 800 × 700 picture with the fixture's state and options and
        // returns the pixels for probing.
        return renderPicture(800, 700, [&](GraphicsContext& g) { DrawDailyTrendsDiagram(g, state, options); });
    }
};

// On the picture R = 700 × 300 / 687, about 306, around (400, 350).
TEST_F(DailyRenderTest, SideViewsSkyGroundAndSuns)
{
    // The scene is sol 172 at 45N. Expected sun places come from the geometry helpers with the
    // state's declination and DtR and a height of 700. Each probe goes one pixel down and right of
    // a sun's point, inside its 16-pixel disc.
    options.sunSize = 16;
    options.sol = 172;
    options.viewMode = NorthSouthView;
    const QImage northSouth = render();
    const NorthSouthSuns ns = northSouthSuns(canvasValues(800, 700), 45, state.Declination, state.DtR, 700);
    // x 20 lies left of the circle, whose leftmost point is about 400 − 306 = 94.
    expectProbes(northSouth,
                 {{"ground beside the circle", 20, 350, White},
                  {"sky", 250, 200, Sky},
                  {"ground", 550, 500, Ground},
                  {"noon sun", ns.noonSide[6].at.x + 1, ns.noonSide[6].at.y + 1, SunUp},
                  {"midnight sun", ns.midnightSide[6].at.x + 1, ns.midnightSide[6].at.y + 1, NorthSouthGrey}},
                 mostlyOf, "north/south");

    options.viewMode = EastWestView;
    const QImage eastWest = render();
    const EastWestSuns ew = eastWestSuns(canvasValues(800, 700), 45, state.Declination, state.DtR, 700);
    expectProbes(eastWest,
                 {{"sky", 400, 250, Sky},
                  {"ground", 400, 560, Ground},
                  {"noon sun", ew.suns[18].at.x + 1, ew.suns[18].at.y + 1, SunUp},
                  {"midnight sun", ew.suns[6].at.x + 1, ew.suns[6].at.y + 1, EastWestGrey}},
                 mostlyOf, "east/west");
}

TEST_F(DailyRenderTest, MapViewDiscAndSuns)
{
    options.viewMode = MapViewFromAbove;
    options.sunSize = 16;
    options.sol = 172;
    const QImage image = render();
    const PathEllipse path = mapPath(canvasValues(800, 700), 45, state.Declination, state.DtR);
    // Angles 90 and 270 along the path give the noon and midnight points, which fall south and
    // north of the disc's centre.
    const PointD noon = pathPoint(400, path, 90, state.DtR);
    const PointD midnight = pathPoint(400, path, 270, state.DtR);
    expectProbes(image,
                 {{"ground beside the disc", 20, 600, White},
                  {"horizon disc", 250, 500, MapGreen},
                  {"noon sun in the south", noon.x + 1, noon.y + 1, SunUp},
                  {"midnight sun in the north", midnight.x + 1, midnight.y + 1, EastWestGrey}},
                 mostlyOf, "map");
}

TEST_F(DailyRenderTest, GraphBlocksAndGround)
{
    options.viewMode = DailySolarDeclinationGraph;
    const QImage image = render();
    // Row 560 lies just above the box bottom at 595. Sol 16 falls in January, which has a coloured
    // block; sols 46 and 350 fall in February and December, which stay white.
    const SolAxisBox box = solAxisBox(800, 700);
    expectProbes(image,
                 {{"ground left of the box", 20, 650, White},
                  {"January block", box.solX(16), 560, MonthBlockColor},
                  {"February, white", box.solX(46), 560, White},
                  {"December, white", box.solX(350), 560, White}},
                 mostlyOf, "graph");
}

} // namespace
} // namespace orbilux
