// Probe pixels of real renders of the export picture, one per mode.
#include "PlanetTestSupport.h"

#include "views/planet/LatitudeQuantities.h"

#include <cmath>
#include <ostream>

namespace orbilux {
namespace {

// The export picture: radius 700 × 215 / 687 around (400, 350).
constexpr double Xc = 400;
constexpr double Yc = 350;
const double R = 700.0 * 215 / 687;

struct RenderCase {
    const char* why;
    int mode;
    int viewpoint;
    int sol;
};

void PrintTo(const RenderCase& c, std::ostream* os)
{
    *os << c.why;
}

class PlanetRenderTest : public PlanetViewTest, public testing::WithParamInterface<RenderCase> {
protected:
    QImage render()
    {
        return renderPicture(800, 700, [&](GraphicsContext& g) { DrawPlanetViewDiagram(g, state, options); });
    }
};

TEST_P(PlanetRenderTest, GroundAndTheSidesOrBandsWhereTheyBelong)
{
    const RenderCase& c = GetParam();
    options.mode = c.mode;
    options.viewpoint = c.viewpoint;
    options.sol = c.sol;
    const QImage image = render();
    expectProbes(image, {{"ground", 5, 690, White}, {"ground", 795, 5, White}, {"ground", 780, 600, White}});

    if (c.mode <= IlluminationAtSunset) {
        // The star lies to the right, except at sunset seen from the equator.
        const double lit = c.mode == IlluminationAtSunset && c.viewpoint == ViewFromEquator ? -1 : 1;
        expectProbes(image, {{"lit side", Xc + lit * 0.8 * R, Yc + 0.2 * R, PlanetLit},
                             {"night side", Xc - lit * 0.8 * R, Yc + 0.2 * R, PlanetNight}});
        return;
    }
    // A band's grey: the equator from the equator, 60º of the seen hemisphere
    // from above a pole, clear of the location and its lines.
    LatitudeTables t;
    state.CalculateOrbitalParameters(PlanetViewTab, 1000);
    fillLatitudeTables(t, c.mode, state.Declination,
                       dailyEnergyFactor(1000, state.MajorEllipticalAxis[PlanetViewTab] * std::cos(orbitAngle(c.sol, state.Pi)),
                                         state.MinorEllipticalAxis[PlanetViewTab] * std::sin(orbitAngle(c.sol, state.Pi)),
                                         state.cFocus[PlanetViewTab], state.Pi),
                       state.Pi, state.DtR);
    const bool equator = c.viewpoint == ViewFromEquator;
    const int step = equator ? 180 : 300;
    const int v = t.LatitudeShadeTable[step];
    const double x = equator ? Xc - 0.5 * R : Xc;
    const double y = equator ? Yc : Yc + R * std::cos(60 * state.DtR);
    expectProbes(image, {{"band", x, y, Rgb{v, v, v}}});
    EXPECT_GT(v, 20) << "a band distinct from the outline";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlanetRenderTest,
    testing::Values(RenderCase{"noon from the equator", IlluminationAtLocalNoon, ViewFromEquator, 1},
                    RenderCase{"sunrise from the equator", IlluminationAtSunrise, ViewFromEquator, 172},
                    RenderCase{"sunset from the equator: lit on the left", IlluminationAtSunset, ViewFromEquator, 80},
                    RenderCase{"noon above the north pole", IlluminationAtLocalNoon, ViewFromPole, 172},
                    RenderCase{"sunset above the north pole", IlluminationAtSunset, ViewFromPole, 1},
                    RenderCase{"daylight from the equator", HoursDaylight, ViewFromEquator, 1},
                    RenderCase{"noon angle from the equator", LocalNoonSunAngle, ViewFromEquator, 172},
                    RenderCase{"peak energy above the north pole", PeakSolarEnergy, ViewFromPole, 172},
                    RenderCase{"daily energy above the north pole", TotalDailySolarEnergy, ViewFromPole, 172},
                    RenderCase{"daylight above the north pole", HoursDaylight, ViewFromPole, 100}));


// On sol 1 the day grows longer from north to south: down a column of the
// shaded disc the greys never step back, as they would where the ground
// shows through between the antialiased lines or circles.
TEST_F(PlanetViewTest, ShadingHasNoStripesOfTheGround)
{
    options.mode = HoursDaylight;
    setLatitude(80); // its circle clear of the probed stretch
    for (int viewpoint : {ViewFromEquator, ViewFromPole}) {
        options.viewpoint = viewpoint;
        const QImage image = renderPicture(800, 700, [&](GraphicsContext& g) {
            DrawPlanetViewDiagram(g, state, options);
        });
        // From the equator a column left of the centre; above the pole a
        // radius between the polar circle (where the day's length itself
        // jumps) and the equator.
        const int x = viewpoint == ViewFromEquator ? int(Xc - 0.5 * R) : int(Xc);
        const int from = viewpoint == ViewFromEquator ? int(Yc - 60) : int(Yc + 0.45 * R);
        const int to = viewpoint == ViewFromEquator ? int(Yc + 60) : int(Yc + 0.9 * R);
        int stepsBack = 0;
        for (int y = from; y < to; ++y)
            stepsBack += image.pixelColor(x, y + 1).red() < image.pixelColor(x, y).red();
        EXPECT_EQ(stepsBack, 0) << "viewpoint " << viewpoint;
    }
}

} // namespace
} // namespace orbilux
