/*
 * Draws the daily-trends side view, looking east or west. It starts with the shared captions, with
 * the N and S horizon ends placed by the latitude-position option. It then draws a black line from
 * the noon sun to the midnight sun and the hourly suns that northSouthSuns computes: seven on the
 * noon side and seven on the midnight side, each in its own colour. When times are shown, hour
 * numbers are placed around each sun at offsets that scale with the latitude.
 */
#include "views/daily/DailyTrendsViewSteps.h"

#include <cmath>
#include <string>

namespace orbilux {

void drawNorthSouthView(GraphicsContext& g, const SimulationState& state,
                        const DailyTrendsOptions& options, const DailyTrendsWorkingValues& w)
{
    drawSideViewLabels(g, w, "Looking into diagram is East,", "out of diagram is West.",
                       horizonEnds(options.latitudePosition, "N", "S"));

    const double latitude = state.Latitude[size_t(options.tab)];
    const NorthSouthSuns suns = northSouthSuns(w, latitude, state.Declination, state.DtR, g.height());
    g.setForeColor({0, 0, 0});
    g.drawLine(suns.noon.x, suns.noon.y, suns.midnight.x, suns.midnight.y);
    g.setTextSize(16);

    const int size = options.sunSize;
    if (size <= 0)
        return;
    // Labels stand above and below their sun near the poles, beside it near
    // the equator.
    const double p = std::trunc((90 - std::fabs(latitude)) / 5);
    const double q = std::trunc(std::fabs(latitude) / 5);
    const auto pair = [&](PointD at, int leftHour, int rightHour) {
        g.setForeColor({0, 0, 0});
        g.drawText(std::to_string(leftHour), at.x - p, at.y - 0.75 * q);
        g.drawText(std::to_string(rightHour), at.x + p, at.y + 1.5 * q);
    };
    const bool north = latitude >= 0;
    for (int i = 0; i <= 6; ++i) {
        const HourlySun& day = suns.noonSide[size_t(i)];
        g.setForeColor(day.color);
        drawHourlySun(g, day.at, size);
        if (options.showTime) {
            if (i < 6) {
                // The noon side's i = 0 carries 18 and 6, and i = 5 carries 13 and 11. The noon
                // sun itself, at i = 6, gets the single "12".
                pair(day.at, 18 - i, 6 + i);
            } else {
                g.setForeColor({0, 0, 0});
                g.drawText("12", north ? day.at.x + q : day.at.x - q, day.at.y - p);
            }
        }
        const HourlySun& night = suns.midnightSide[size_t(i)];
        g.setForeColor(night.color);
        drawHourlySun(g, night.at, size);
        if (options.showTime) {
            // The midnight side's i = 0 draws a sun with no label, since 18 and 6 already stand on
            // the noon side. The loop ends with i = 6 labelled "0".
            if (i == 6) {
                g.setForeColor({0, 0, 0});
                g.drawText("0", north ? night.at.x - q : night.at.x + q, night.at.y + 1.5 * p);
            } else if (i > 0) {
                // i = 1 gives 19 and 5, and i = 5 gives 23 and 1.
                pair(night.at, 18 + i, 6 - i);
            }
        }
    }
}

} // namespace orbilux
