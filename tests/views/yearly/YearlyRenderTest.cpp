// Probe pixels of real renders of the export picture.
#include "YearlyTestSupport.h"

#include <cmath>
#include <string>

namespace orbilux {
namespace {

bool colorNear(const QImage& image, double x, double y, Rgb c)
{
    return colorWithinAPixel(image, x, y, c, 40);
}

class YearlyRenderTest : public YearlyDiagramTest {
protected:
    QImage render(int mode)
    {
        options.mode = mode;
        return renderPicture(800, 700, [&](GraphicsContext& g) { DrawYearlyTrendsDiagram(g, state, options); });
    }
};

TEST_F(YearlyRenderTest, CurvesRangeAndDistanceWhereTheyBelong)
{
    const double pps = 680.0 / 364;
    struct Probe {
        const char* what;
        int mode;
        double x, y;
        Rgb color;
    };
    const Probe probes[] = {
        {"ground outside the box", HoursOfDaylightMode, 20, 680, White},
        {"January block", HoursOfDaylightMode, 100, 150, MonthBlockColor},
        {"white February", HoursOfDaylightMode, 165, 150, White},
        // 45N on the June solstice: 15.44 hours, 21.875 pixels an hour.
        {"red curve at its top", HoursOfDaylightMode, std::trunc(172 * pps + 79), 595 - 15.4364 * 21.875, Red},
        {"blue curve at its bottom", HoursOfDaylightMode, std::trunc(172 * pps + 79), 595 - 8.5636 * 21.875, Blue},
        {"range at the equator on the base line", DaylightRangeMode, 420, 594, RangeGreen},
        {"range at the north pole on the top", DaylightRangeMode, 758, 71, RangeGreen},
        {"no month blocks under the ranges", DaylightRangeMode, 100, 300, White},
        {"distance at aphelion", DistanceToStarMode, 80 + 185 * pps, 595 - (1.017 - 0.6) * 656.25, Magenta},
        {"distance at perihelion", DistanceToStarMode, 80 + 3 * pps, 595 - (0.983 - 0.6) * 656.25, Magenta},
    };
    int lastMode = -2;
    QImage image;
    for (const Probe& p : probes) {
        if (p.mode != lastMode)
            image = render(lastMode = p.mode);
        EXPECT_TRUE(colorNear(image, p.x, p.y, p.color))
            << p.what << ": " << describeColor(image.pixelColor(int(p.x), int(p.y)));
    }
}

} // namespace
} // namespace orbilux
