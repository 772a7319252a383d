/*
 * Draws the east/west side view: its legend and horizon ends, and the star's daily path as a black
 * ellipse. When the sun size is positive, it adds 24 hourly suns, coloured by whether they lie
 * above the context's middle, each optionally labelled with its hour.
 */
#include "views/daily/DailyTrendsViewSteps.h"

#include <string>

namespace orbilux {
namespace {

// Where the hour label of the sun 15k degrees round the path, from the east
// end downward, stands beside its point.
struct LabelOffset {
    int dx;
    int dy;
};

// Puts the label right of the east end, below the lower half, left of the west end and above the
// upper half.
LabelOffset eastWestLabelOffset(int k)
{
    if (k == 0)
        return {12, 6};
    if (k <= 6)
        return {-3, 22};
    if (k <= 11)
        return {-6, 22};
    if (k == 12)
        return {-15, 6};
    if (k <= 20)
        return {-6, -10};
    return {-3, -10};
}

} // namespace

void drawEastWestView(GraphicsContext& g, const SimulationState& state,
                      const DailyTrendsOptions& options, const DailyTrendsWorkingValues& w)
{
    drawSideViewLabels(g, w, "Looking into diagram is North,", "out of diagram is South.",
                       horizonEnds(options.latitudePosition, "W", "E"));

    const double latitude = state.Latitude[size_t(options.tab)];
    const EastWestSuns suns = eastWestSuns(w, latitude, state.Declination, state.DtR, g.height());
    g.setForeColor({0, 0, 0});
    drawPathEllipse(g, w.xCircleCenter, suns.path, state.DtR);

    const int size = options.sunSize;
    // A sun size of 0 draws the path only, with no suns or labels.
    if (size <= 0)
        return;
    g.setTextSize(16);
    for (int k = 0; k < 24; ++k) {
        const HourlySun& sun = suns.suns[size_t(k)];
        g.setForeColor(sun.color);
        drawHourlySun(g, sun.at, size);
        if (options.showTime) {
            const LabelOffset offset = eastWestLabelOffset(k);
            g.setForeColor({0, 0, 0});
            // Hours count down from 6 at the east end: k = 1 gives 5, and k = 7 gives (6 - 7 + 24)
            // % 24 = 23.
            g.drawText(std::to_string((6 - k + 24) % 24), sun.at.x + offset.dx, sun.at.y + offset.dy);
        }
    }
}

} // namespace orbilux
