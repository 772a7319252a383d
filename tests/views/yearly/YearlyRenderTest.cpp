// Probe pixels of real renders of the export picture.
#include "YearlyTestSupport.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
        // The lambda in the next line captures options by reference, so the mode must be set
        // before the picture is rendered.
        options.mode = mode;
        return renderPicture(800, 700, [&](GraphicsContext& g) { DrawYearlyTrendsDiagram(g, state, options); });
    }
};

TEST_F(YearlyRenderTest, CurvesRangeAndDistanceWhereTheyBelong)
{
    // Pixels per day: 680 pixels across 364 day steps. Day 172 gives 172 × 1.868 ≈ 321.3, plus 79
    // makes 400.3, truncated to 400.
    const double pps = 680.0 / 364;
    // Each mode is checked only against its own picture. A distance probe sits at 80 + day × pps,
    // with y = 595 − (distance − 0.6) × 656.25. Aphelion at day 185 lands near (425.6, 321.3).
    const std::pair<int, std::vector<Probe>> probesByMode[] = {
        {HoursOfDaylightMode,
         {{"ground outside the box", 20, 680, White},
          {"January block", 100, 150, MonthBlockColor},
          {"white February", 165, 150, White},
          // 45N on the June solstice: 15.44 hours, 21.875 pixels an hour.
          {"red curve at its top", std::trunc(172 * pps + 79), 595 - 15.4364 * 21.875, Red},
          {"blue curve at its bottom", std::trunc(172 * pps + 79), 595 - 8.5636 * 21.875, Blue}}},
        {DaylightRangeMode,
         {{"range at the equator on the base line", 420, 594, RangeGreen},
          {"range at the north pole on the top", 758, 71, RangeGreen},
          {"no month blocks under the ranges", 100, 300, White}}},
        {DistanceToStarMode,
         {{"distance at aphelion", 80 + 185 * pps, 595 - (1.017 - 0.6) * 656.25, Magenta},
          {"distance at perihelion", 80 + 3 * pps, 595 - (0.983 - 0.6) * 656.25, Magenta}}},
    };
    // Every mode gets a fresh render with its own mode set.
    for (const auto& [mode, probes] : probesByMode)
        expectProbes(render(mode), probes, colorNear);
}

} // namespace
} // namespace orbilux
