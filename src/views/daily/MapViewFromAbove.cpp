/*
 * Draws the daily-trends map seen from the zenith. The map has a green horizon disc, a white
 * cross, compass letters and an optional altitude and azimuth grid. Over these it lays the sun's
 * daily path as an ellipse and 24 hourly suns, optionally labelled with their hours.
 * drawMapViewFromAbove takes the circle's centre and radius from the working values and the
 * latitude from the selected tab, and hands the drawing to the helpers and the shared path
 * functions. It also calls state.SunAboveBelowHorizon before the hourly loop that reads
 * SunSolNight.
 */
#include "views/daily/DailyTrendsViewSteps.h"

#include <cmath>

namespace orbilux {
namespace {

constexpr Rgb HorizonDiscColor{140, 240, 140};
constexpr Rgb GridWhite{255, 255, 255};
constexpr Rgb SunDownColor{200, 200, 200};

// Places each letter just outside the circle. The 6, 12 and 18 pixel offsets shift the text so
// that it sits roughly centred on its compass point.
void drawCompassLetters(GraphicsContext& g, const DailyTrendsWorkingValues& w, double latitude)
{
    const double xc = w.xCircleCenter;
    const double yc = w.yCircleCenter;
    const double r = w.circleRadius;
    const PointD top{xc - 6, yc - r - 12};
    const PointD right{xc + r + 6, yc + 6};
    const PointD bottom{xc - 6, yc + r + 18};
    const PointD left{xc - r - 18, yc + 6};
    g.setForeColor(ParameterTextColor);
    // At a pole every way along the ground is south (north at the south pole).
    if (latitude == 90 || latitude == -90) {
        const char* letter = latitude == 90 ? "S" : "N";
        for (PointD at : {left, right, top, bottom})
            g.drawText(letter, at.x, at.y);
        return;
    }
    g.drawText("N", top.x, top.y);
    g.drawText("E", right.x, right.y);
    g.drawText("S", bottom.x, bottom.y);
    g.drawText("W", left.x, left.y);
}

// Circles of altitude 80 down to 10 degrees and lines of azimuth every 10.
void drawMapGrid(GraphicsContext& g, const DailyTrendsWorkingValues& w, double dtr)
{
    const double xc = w.xCircleCenter;
    const double yc = w.yCircleCenter;
    const double r = w.circleRadius;
    g.setForeColor(GridWhite);
    g.setPenWidth(1);
    for (int i = 10; i <= 80; i += 10) {
        // The i-th circle's radius is r·sin(i°), truncated to whole pixels. For example, r = 200
        // and i = 30 gives 100.
        const double circle = std::trunc(std::sin(i * dtr) * r);
        PointD previous{xc + circle, yc};
        // Draws 360 one-degree chords starting at angle 0, and the last one returns to angle 0, so
        // each circle closes.
        for (int j = 1; j <= 360; ++j) {
            const PointD next{xc + circle * std::cos(j * dtr), yc + circle * std::sin(j * dtr)};
            g.drawLine(previous.x, previous.y, next.x, next.y);
            previous = next;
        }
    }
    // Each line is a full diameter, so it marks two azimuths at once: i and i + 180. The 0/180
    // line is the horizontal cross line that the caller draws.
    for (int i = 10; i <= 170; i += 10) {
        const double c = r * std::cos(i * dtr);
        const double s = r * std::sin(i * dtr);
        g.drawLine(xc + c, yc + s, xc - c, yc - s);
    }
}

} // namespace

void drawMapViewFromAbove(GraphicsContext& g, SimulationState& state,
                          const DailyTrendsOptions& options, DailyTrendsWorkingValues& w)
{
    const int tab = options.tab;
    const double dtr = state.DtR;
    const double xc = w.xCircleCenter;
    const double yc = w.yCircleCenter;
    const double r = w.circleRadius;

    g.setForeColor({0, 0, 0});
    g.setTextSize(16);
    g.drawText("Looking down from zenith.", g.width() - 220, 30);
    g.drawText("Use to navigate by sun and shadow.", g.width() - 260, 50);

    // Reuses the working values' arc shape. An arc angle of 6.283 is about 2π, so the whole disc
    // is filled; it is placed at the canvas centre.
    ArcShape& disc = w.DailyArcShape;
    disc.arcAngle = 6.283;
    disc.startAngle = 0;
    disc.width = 2 * r;
    disc.height = disc.width;
    disc.fill = HorizonDiscColor;
    g.drawArcShape(disc, double(g.width()) / 2, double(g.height()) / 2);

    g.setForeColor(GridWhite);
    g.setPenWidth(1);
    g.drawLine(xc - r, yc, xc + r, yc);
    g.drawLine(xc, yc - r, xc, yc + r);

    // Letters go on after the disc and cross, so they draw over them.
    drawCompassLetters(g, w, state.Latitude[size_t(tab)]);
    if (options.directionGrid)
        drawMapGrid(g, w, dtr);

    const PathEllipse path = mapPath(w, state.Latitude[size_t(tab)], state.Declination, dtr);
    g.setForeColor({0, 0, 0});
    drawPathEllipse(g, xc, path, dtr);

    // A sun size of 0 or less skips both the hourly suns and their hour labels.
    const int size = options.sunSize;
    if (size <= 0)
        return;
    // Must run before the loop, because the loop reads SunSolNight[k]. A value of 1 there draws
    // that hour in SunUpColor.
    state.SunAboveBelowHorizon(tab, options.canvasWidth);
    for (int k = 0; k < 24; ++k) {
        // Hour k sits at 15·k degrees along the path, so the 24 hours span the full 360.
        const PointD at = pathPoint(xc, path, 15 * k, dtr);
        const double latitude = state.Latitude[size_t(tab)];
        // On the equator every hourly sun is drawn as up.
        g.setForeColor(state.SunSolNight[size_t(k)] == 1 || latitude == 0 ? SunUpColor : SunDownColor);
        drawHourlySun(g, at, size);
        if (options.showTime) {
            const HourLabel label = mapHourLabel(k, latitude);
            g.setForeColor({0, 0, 0});
            g.setTextSize(16);
            g.drawText(label.text, at.x + label.dx, at.y + label.dy);
        }
    }
}

} // namespace orbilux
