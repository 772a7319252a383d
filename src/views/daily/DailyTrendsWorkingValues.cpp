/*
 * Computes the geometry of the Daily Trends views: the sky circle's size and centre, points on its
 * rim, the ellipse a star's daily path appears as, and the hourly suns placed on it. Rim points
 * come from skyPoint and a path's ellipse from pathEllipse over its two meridian crossings. Points
 * on the path come from pathPoint. The north/south, east/west and map helpers combine these three,
 * and nothing is kept between calls.
 */
#include "views/daily/DailyTrendsWorkingValues.h"

#include <algorithm>
#include <cmath>

namespace orbilux {
namespace {

constexpr Rgb NorthSouthShade{160, 160, 160};
constexpr Rgb EastWestShade{200, 200, 200};

} // namespace

DailyTrendsLayout dailyTrendsLayout(int width, int height)
{
    DailyTrendsLayout layout;
    // Example: a 700 × 687 context gives 300 both ways; a 1400 × 687 context is limited by its
    // height to 300.
    layout.circleRadius = std::min(double(width) * 300 / 700, double(height) * 300 / 687);
    layout.xCircleCenter = std::trunc(double(width) / 2);
    layout.yCircleCenter = std::trunc(double(height) / 2);
    return layout;
}

PointD skyPoint(const DailyTrendsWorkingValues& w, double degrees, double dtr)
{
    return {w.xCircleCenter + w.circleRadius * std::sin(degrees * dtr),
            w.yCircleCenter - w.circleRadius * std::cos(degrees * dtr)};
}

PathEllipse pathEllipse(PointD p1, PointD p2)
{
    const double dx = p1.x - p2.x;
    const double dy = p1.y - p2.y;
    // Example: points (100, 50) and (400, 450) have a chord of 500, giving centre y 250,
    // half-width 250 and half-height 200.
    return {(p1.y + p2.y) / 2, std::sqrt(dx * dx + dy * dy) / 2, std::fabs(dy) / 2};
}

PointD pathPoint(double xCentre, const PathEllipse& path, double degrees, double dtr)
{
    return {std::trunc(xCentre + path.halfWidth * std::cos(degrees * dtr)),
            std::trunc(path.centreY + path.halfHeight * std::sin(degrees * dtr))};
}

NorthSouthSuns northSouthSuns(const DailyTrendsWorkingValues& w, double latitude,
                              double declination, double dtr, int height)
{
    NorthSouthSuns suns;
    const PointD noon = skyPoint(w, latitude - declination, dtr);
    // Example: latitude 40 and declination 10 put noon 30 degrees and midnight 230 degrees round
    // the rim from the zenith.
    const PointD midnight = skyPoint(w, latitude + 180 + declination, dtr);
    suns.noon = {std::trunc(noon.x), std::trunc(noon.y)};
    suns.midnight = {std::trunc(midnight.x), std::trunc(midnight.y)};

    const double dx = suns.noon.x - suns.midnight.x;
    const double dy = suns.noon.y - suns.midnight.y;
    const double mx = (suns.noon.x + suns.midnight.x) / 2;
    const double my = (suns.noon.y + suns.midnight.y) / 2;
    for (int i = 0; i <= 6; ++i) {
        // Seen edge-on, the hour 15i degrees round the circle lies at the
        // fraction sin(15i) of the half-line from the midpoint.
        const double f = std::sin(15 * i * dtr);
        HourlySun& day = suns.noonSide[size_t(i)];
        day.at = {std::trunc(mx + dx * f / 2), std::trunc(my + dy * f / 2)};
        day.color = day.at.y < double(height) / 2 ? SunUpColor : NorthSouthShade;
        HourlySun& night = suns.midnightSide[size_t(i)];
        night.at = {std::trunc(mx - dx * f / 2), std::trunc(my - dy * f / 2)};
        night.color = night.at.y < w.yCircleCenter ? SunUpColor : NorthSouthShade;
    }
    return suns;
}

EastWestSuns eastWestSuns(const DailyTrendsWorkingValues& w, double latitude,
                          double declination, double dtr, int height)
{
    EastWestSuns suns;
    suns.path = pathEllipse(skyPoint(w, latitude - declination, dtr),
                            skyPoint(w, latitude + 180 + declination, dtr));
    for (size_t k = 0; k < suns.suns.size(); ++k) {
        HourlySun& sun = suns.suns[k];
        // Sun k sits 15k degrees round the ellipse: k = 0 is its right end, and k = 6 is its
        // lowest point on screen, since y grows downward with sin.
        sun.at = pathPoint(w.xCircleCenter, suns.path, double(15 * k), dtr);
        sun.color = sun.at.y < double(height) / 2 ? SunUpColor : EastWestShade;
    }
    return suns;
}

PathEllipse mapPath(const DailyTrendsWorkingValues& w, double latitude, double declination,
                    double dtr)
{
    // The map view passes 90 minus the latitude in place of the latitude.
    const double c = 90 - latitude;
    return pathEllipse(skyPoint(w, c - declination, dtr), skyPoint(w, c + 180 + declination, dtr));
}

HorizonEnds horizonEnds(int latitudePosition, const char* left, const char* right)
{
    // Only the two ends of the bar's range, 0 and 360, override the names passed in.
    if (latitudePosition == 360)
        return {"S", "S"};
    if (latitudePosition == 0)
        return {"N", "N"};
    return {left, right};
}

HourLabel mapHourLabel(int k, double latitude)
{
    const bool north = latitude >= 0;
    // The extra +24 and modulo keep the southern hour non-negative: k = 8 gives (6 - 8) % 24 = -2,
    // and then 22.
    const int hour = north ? (6 + k) % 24 : ((6 - k) % 24 + 24) % 24;
    // A northern midnight reads "0".
    HourLabel label{hour == 0 && !north ? "00" : std::to_string(hour), -8, 18};
    if (k == 0) {
        label.dx = 8;
        label.dy = 8;
    } else if (k == 12) {
        label.dx = -18;
        label.dy = 8;
    } else if (k > 12) {
        label.dy = -12;
    }
    // The offsets follow the position round the path, not the label's width.
    if ((k >= 1 && k <= 3) || k >= 18)
        label.dx = -4;
    return label;
}

} // namespace orbilux
