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

// The latitude tables of the mode on the sol, from a state a drawing on
// that sol has left its declination in.
LatitudeTables tablesAfterDrawing(SimulationState& state, int mode, int sol)
{
    LatitudeTables t;
    state.CalculateOrbitalParameters(PlanetViewTab, 1000);
    fillLatitudeTables(t, mode, state.Declination,
                       dailyEnergyFactor(1000, state.MajorEllipticalAxis[PlanetViewTab] * std::cos(orbitAngle(sol, state.Pi)),
                                         state.MinorEllipticalAxis[PlanetViewTab] * std::sin(orbitAngle(sol, state.Pi)),
                                         state.cFocus[PlanetViewTab], state.Pi),
                       state.Pi, state.DtR);
    return t;
}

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
    const LatitudeTables t = tablesAfterDrawing(state, c.mode, c.sol);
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

// Above a pole the shading is a picture made in device pixels. Whatever the
// screen, a user sees it centred on the planet and reaching its rim: the
// band just inside the rim on every side has its latitude's grey, just
// outside is ground, and halfway in the grey of 60º.
TEST_F(PlanetViewTest, AbovePoleTheShadingFillsThePlanetAtEveryPixelRatio)
{
    options.viewpoint = ViewFromPole;
    options.mode = HoursDaylight;
    options.sol = 172;
    setLatitude(80); // its circle clear of the probes
    draw(800, 700);
    const HemisphereRings rings = hemisphereRings(tablesAfterDrawing(state, HoursDaylight, 172), R, 3 * R / 300, true,
                                                  state.DtR);
    const auto grey = [&](double distance) {
        const int v = hemisphereShadeAt(rings, distance);
        return Rgb{v, v, v};
    };
    const double nearRim = R - 5;
    const double halfway = R * std::cos(60 * state.DtR);
    ASSERT_NE(grey(nearRim), grey(halfway)) << "the probes tell the bands apart";
    ASSERT_NE(grey(nearRim), White);

    for (double ratio : {1.0, 2.0}) {
        const QImage image = renderPicture(
            800, 700, [&](GraphicsContext& g) { DrawPlanetViewDiagram(g, state, options); }, ratio);
        std::vector<Probe> probes;
        const std::pair<double, double> sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& [dx, dy] : sides) {
            const auto at = [&](const char* what, double distance, Rgb color) {
                probes.push_back({what, ratio * (Xc + dx * distance), ratio * (Yc + dy * distance), color});
            };
            at("just inside the rim", nearRim, grey(nearRim));
            at("halfway in", halfway, grey(halfway));
            at("just outside the rim", R + 6, White);
        }
        expectProbes(image, probes, mostlyOf, "ratio " + std::to_string(int(ratio)));
    }
}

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
