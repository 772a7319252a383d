// What more than one view of the diagram draws alike.
#include "views/daily/DailyTrendsViewSteps.h"

namespace orbilux {

// Puts the two viewing captions at the top right and the colour key along the bottom. It then
// places the caller's horizon-end letters left and right of the circle and "Z" above it, using the
// same offsets as the map view's compass letters.
void drawSideViewLabels(GraphicsContext& g, const DailyTrendsWorkingValues& w, const char* lookingInto,
                        const char* outOf, HorizonEnds ends)
{
    const int width = g.width();
    const int height = g.height();
    g.setForeColor(ParameterTextColor);
    g.setTextSize(16);
    g.drawText(lookingInto, width - 220, 30);
    g.drawText(outOf, width - 200, 50);
    g.drawText("Green is the horizon, light blue is sky above horizon, and brown is below horizon.", 20,
               height - 15);

    g.setForeColor(ParameterTextColor);
    const double r = w.circleRadius;
    g.drawText(ends.left, w.xCircleCenter - r - 18, w.yCircleCenter + 6);
    g.drawText(ends.right, w.xCircleCenter + r + 6, w.yCircleCenter + 6);
    g.drawText("Z", w.xCircleCenter - 6, w.yCircleCenter - r - 12);
}

// Fills a size × size oval, one pixel down and right of exact centring. For example, size 8 at
// (100, 50) fills from (97, 47).
void drawHourlySun(GraphicsContext& g, PointD at, int size)
{
    const double half = double(size) / 2;
    g.fillOval(at.x - half + 1, at.y - half + 1, size, size);
}

// Joins the path points at 0, 1, …, 360 degrees with one-degree chords, so the ellipse ends where
// it started.
void drawPathEllipse(GraphicsContext& g, double xCentre, const PathEllipse& path, double dtr)
{
    PointD previous = pathPoint(xCentre, path, 0, dtr);
    for (int i = 1; i <= 360; ++i) {
        const PointD next = pathPoint(xCentre, path, i, dtr);
        g.drawLine(previous.x, previous.y, next.x, next.y);
        previous = next;
    }
}

} // namespace orbilux
