// Probe pixels of real renders of the export picture, and the corner sweep.
#include "views/earth/EarthComparisonTestSupport.h"

#include "views/shared/SolAxis.h"

#include <cmath>
#include <ostream>
#include <set>
#include <tuple>

namespace orbilux {
namespace {

bool colorNear(const QImage& image, double x, double y, Rgb c)
{
    return colorWithinAPixel(image, x, y, c, 12);
}

struct RenderCase {
    const char* why;
    int mode;
    double obliquity;
    std::vector<Probe> probes;
};

void PrintTo(const RenderCase& c, std::ostream* os)
{
    *os << c.why;
}

class EarthComparisonRender : public EarthComparisonTest,
                              public testing::WithParamInterface<RenderCase> {};

TEST_P(EarthComparisonRender, ProbePixels)
{
    const RenderCase& c = GetParam();
    options.mode = c.mode;
    setTabObliquity(state, EarthComparisonTab, c.obliquity);
    const QImage image = renderPicture(800, 700, [&](GraphicsContext& g) {
        DrawEarthComparisonDiagram(g, state, options);
    });
    EXPECT_TRUE(mostlyOf(image, 10, 10, White)) << "the ground";
    expectProbes(image, c.probes, colorNear);
}

// At 800 × 700: box 80..760 × 70..595. Sol s of a curve at
// trunc(s × 680 / 364 + 80 − 1); the distance curve puts sol s at
// 80 + (s − 1) × 680 / 364; latitude φ of a range at 80 + (φ + 90) × 680 / 180.
INSTANTIATE_TEST_SUITE_P(
    Graphs, EarthComparisonRender,
    testing::Values(
        RenderCase{"hours at Earth's values: Earth's curve over the planet's, 15.4 h at the solstice",
                   HoursOfDaylightMode, 23.5,
                   {{"Earth at sol 172", std::trunc(172 * 680 / 364.0 + 79), 595 - 15.4 * 525 / 24, EarthBlue},
                    {"month block inside the box", 100, 200, MonthBlockColor}}},
        RenderCase{"hours on an upright planet: the planet's flat 12 h line parts from Earth's",
                   HoursOfDaylightMode, 0,
                   {{"planet at sol 40", std::trunc(40 * 680 / 364.0 + 79), 595 - 12.0 * 525 / 24, PlanetRed},
                    {"Earth at sol 172", std::trunc(172 * 680 / 364.0 + 79), 595 - 15.4 * 525 / 24, EarthBlue}}},
        RenderCase{"daylight range: 24 hours from the south pole to the polar circle, along the top",
                   4, 23.5,
                   {{"Earth at latitude -80", 80 + 10 * 680 / 180.0, 70, EarthBlue},
                    {"Earth at the equator", 420, 594, EarthBlue}}},
        RenderCase{"distance: Earth 1 - 0.0167 from its star at perihelion", 8, 23.5,
                   {{"Earth at sol 4", 80 + 3 * 680 / 364.0, 595 - (1 - 0.0167 - 0.6) * 525 / 0.8, EarthBlue},
                    {"Earth at sol 186", 80 + 185 * 680 / 364.0, 595 - (1 + 0.0167 - 0.6) * 525 / 0.8,
                     EarthBlue}}}));

// Every graph at every corner of the parameter space hands over finite
// coordinates only. The sol plays no part here, and the latitude none in the
// range and distance graphs, so each combination is drawn once.
TEST_F(EarthComparisonTest, CornersOfTheParameterSpaceDrawOnlyFiniteCoordinates)
{
    std::set<std::tuple<int, double, double, int, double>> drawn;
    for (const Corner& corner : parameterCorners())
        for (int mode = 0; mode <= 8; ++mode) {
            const double latitude = mode < 4 ? corner.latitude : 0;
            if (!drawn.insert({mode, corner.obliquity, corner.eccentricity, corner.precession, latitude}).second)
                continue;
            applyCorner(state, EarthComparisonTab, corner);
            options.mode = mode;
            options.latitudeUnits = int((corner.latitude + 90) * 2);
            RecordingContext g(700, 685);
            ASSERT_NO_THROW(DrawEarthComparisonDiagram(g, state, options)) << corner << " mode " << mode;
            ASSERT_TRUE(g.nonFiniteCalls().empty()) << corner << " mode " << mode;
            // Every value stays on its axis: nothing above the box's top.
            for (Rgb color : {PlanetRed, EarthBlue})
                for (const DrawCall& c : curveOf(g, color))
                    ASSERT_TRUE(c.coords[1] >= 68 && c.coords[3] >= 68) << corner << " mode " << mode;
        }
    EXPECT_EQ(drawn.size(), size_t(4 * (4 * 2 * 5 * 5) + 5 * (4 * 2 * 5)));
}

TEST_F(EarthComparisonTest, TinyAndLopsidedContextsDrawOnlyFiniteCoordinates)
{
    for (const auto& size : OddContextSizes)
        for (int mode = 0; mode <= 8; ++mode) {
            options.mode = mode;
            RecordingContext g(size[0], size[1]);
            ASSERT_NO_THROW(DrawEarthComparisonDiagram(g, state, options));
            EXPECT_TRUE(g.nonFiniteCalls().empty()) << size[0] << " x " << size[1] << " mode " << mode;
        }
}

} // namespace
} // namespace orbilux
