/*
 * Draws the Daily Trends diagram. It clears the context to white, lays out the sky circle from the
 * context's size, places the planet for the chosen sol and then picks the view by mode. Modes
 * below the graph get the parameter panel, and the two side views also get the sky circle. All
 * view steps share one DailyTrendsWorkingValues that this frame fills. placePlanet runs before any
 * view step, so the orbit values, the planet's position and Declination are current when they
 * draw.
 */
#include "views/daily/DailyTrendsDiagram.h"

#include "model/NumberFormat.h"
#include "views/daily/DailyTrendsViewSteps.h"
#include "views/shared/PlanetOnOrbit.h"
#include "views/shared/ValuePanel.h"

#include <cmath>
#include <string>

namespace orbilux {
namespace {

constexpr Rgb White{255, 255, 255};
constexpr Rgb SkyColor{245, 245, 255};
constexpr Rgb GroundColor{245, 225, 200};
constexpr Rgb HorizonColor{0, 200, 0};
constexpr Rgb GridColor{180, 180, 180};
constexpr Rgb RimBlue{0, 0, 255};
constexpr Rgb RimRed{255, 0, 0};

void drawParameterPanel(GraphicsContext& g, const SimulationState& state, int tab,
                        const DailyTrendsWorkingValues& w)
{
    // Distance along x from the focus at cFocus, with the planet's coordinates on an orbit of
    // semi-major axis 1000; dividing by 1000 gives the distance in units of that axis.
    const double dx = w.xPlanet - state.cFocus[size_t(tab)];
    const double distance = std::sqrt(dx * dx + w.yPlanet * w.yPlanet) / 1000;
    g.setForeColor(ParameterTextColor);
    g.setTextSize(16);
    drawValuePanel(g, state, tab, distance, 10, 25);
    g.drawText(state.VariableOut, 10, 165);
}

void drawDirectionGrid(GraphicsContext& g, const DailyTrendsWorkingValues& w, double dtr)
{
    const double xc = w.xCircleCenter;
    const double yc = w.yCircleCenter;
    const double r = w.circleRadius;
    // Chords across the sky every 10 degrees from the zenith, then chords
    // upright every 10 degrees either side of the zenith line.
    for (int i = 1; i <= 17; ++i) {
        // A chord i tens of degrees from the zenith; at i = 9 it falls on the horizon line, which
        // is drawn anyway.
        const double a = 10 * i * dtr;
        g.drawLine(xc + r * std::sin(a), yc - r * std::cos(a), xc - r * std::sin(a), yc - r * std::cos(a));
    }
    // Upright chords 10 to 80 degrees right of the zenith line, each from the upper rim point to
    // its mirror below the horizon; the next loop does the same on the left.
    for (int i = 1; i <= 8; ++i) {
        const double a = 10 * i * dtr;
        g.drawLine(xc + r * std::sin(a), yc - r * std::cos(a), xc + r * std::sin(a), yc + r * std::cos(a));
    }
    for (int i = 1; i <= 8; ++i) {
        const double a = 10 * i * dtr;
        g.drawLine(xc - r * std::sin(a), yc - r * std::cos(a), xc - r * std::sin(a), yc + r * std::cos(a));
    }
}

// A mark every degree round the rim, larger and red every 5 and 10 degrees.
void drawRimMarks(GraphicsContext& g, const DailyTrendsWorkingValues& w, double dtr)
{
    const auto mark = [&](int degrees, double size) {
        const double px = std::trunc(w.xCircleCenter + w.circleRadius * std::sin(degrees * dtr));
        const double py = std::trunc(w.yCircleCenter - w.circleRadius * std::cos(degrees * dtr));
        g.fillOval(px - size / 2, py - size / 2, size, size);
    };
    g.setForeColor(RimBlue);
    // Blue every degree first, then red every 5 degrees, then red again at 4 pixels every 10, so
    // the later colour and size win where angles coincide.
    for (int a = 0; a <= 359; ++a)
        mark(a, 2);
    g.setForeColor(RimRed);
    for (int a = 0; a <= 355; a += 5)
        mark(a, 2);
    for (int a = 0; a <= 350; a += 10)
        mark(a, 4);
}

// Sky, ground, horizon, zenith line, the optional grid and the rim marks of
// the two side views.
void drawSkyCircle(GraphicsContext& g, const SimulationState& state, const DailyTrendsOptions& options,
                   DailyTrendsWorkingValues& w)
{
    const double r = w.circleRadius;
    ArcShape& arc = w.DailyArcShape;
    // The half arc is first filled with the sky colour, then drawn again from start angle 0 with
    // the ground colour for the other half.
    arc.arcAngle = state.Pi;
    arc.startAngle = -state.Pi;
    arc.width = 2 * r;
    arc.height = arc.width;
    arc.fill = SkyColor;
    g.drawArcShape(arc, double(g.width()) / 2, double(g.height()) / 2);
    arc.startAngle = 0;
    arc.fill = GroundColor;
    g.drawArcShape(arc, double(g.width()) / 2, double(g.height()) / 2);

    g.setForeColor(HorizonColor);
    g.setPenWidth(2);
    g.drawLine(w.xCircleCenter - r, w.yCircleCenter, w.xCircleCenter + r, w.yCircleCenter);
    g.setForeColor(GridColor);
    g.setPenWidth(1);
    g.drawLine(w.xCircleCenter, w.yCircleCenter - r, w.xCircleCenter, w.yCircleCenter + r);
    if (options.directionGrid)
        drawDirectionGrid(g, w, state.DtR);
    drawRimMarks(g, w, state.DtR);
}

} // namespace

void placePlanet(SimulationState& state, int tab, int sol, DailyTrendsWorkingValues& w)
{
    // 1000 is the semi-major axis that xPlanet and yPlanet are scaled to.
    const PlanetOnOrbit p = placePlanetOnOrbit(state, tab, sol, 1000);
    w.orbitAngle = p.orbitAngle;
    w.xPlanet = p.x;
    w.yPlanet = p.y;
}

void DrawDailyTrendsDiagram(GraphicsContext& g, SimulationState& state,
                            const DailyTrendsOptions& options)
{
    // A context without area gets nothing, not even the white ground.
    if (g.width() <= 0 || g.height() <= 0)
        return;
    DailyTrendsWorkingValues w;
    g.setForeColor(White);
    g.fillRect(0, 0, g.width(), g.height());
    // Checked after the white fill, so an invalid tab still leaves a cleared context.
    if (!SimulationState::isValidTab(options.tab))
        return;
    const int tab = options.tab;

    const DailyTrendsLayout layout = dailyTrendsLayout(g.width(), g.height());
    w.circleRadius = layout.circleRadius;
    w.xCircleCenter = layout.xCircleCenter;
    w.yCircleCenter = layout.yCircleCenter;

    g.setTextFont("Helvetica");
    g.setTextSize(16);
    g.setForeColor(ParameterTextColor);
    placePlanet(state, tab, options.sol, w);
    state.DateOut = formatPlain(options.sol);

    const int mode = options.viewMode;
    // Relies on the enum's order: the three views below the graph get the parameter panel, and the
    // two side views below the map also get the sky circle.
    if (mode < DailySolarDeclinationGraph)
        drawParameterPanel(g, state, tab, w);
    if (mode < MapViewFromAbove) {
        drawSkyCircle(g, state, options, w);
        if (mode == NorthSouthView)
            drawNorthSouthView(g, state, options, w);
        if (mode == EastWestView)
            drawEastWestView(g, state, options, w);
    }
    if (mode == MapViewFromAbove)
        drawMapViewFromAbove(g, state, options, w);
    if (mode == DailySolarDeclinationGraph)
        drawDailySolarDeclinationGraph(g, state, options, w);
}

} // namespace orbilux
