#include "views/planet/PlanetViewSteps.h"

#include "model/NumberFormat.h"
#include "views/planet/LatitudeQuantities.h"

#include <cmath>
#include <string>

namespace orbilux {
namespace {

// The lit and dark halves from the declination; at sunset the star is on the
// left and the dark half is laid first.
void drawIlluminatedHalves(GraphicsContext& g, const SimulationState& state, int mode,
                           PlanetWorkingValues& w, double declination)
{
    const double cx = g.width() / 2.0;
    const double cy = g.height() / 2.0;
    ArcShape& shape = w.PlanetArcShape;
    shape.arcAngle = state.Pi;
    shape.width = 2 * w.PlanetRadius;
    shape.height = shape.width;
    if (mode < IlluminationAtSunset) {
        shape.startAngle = -state.Pi / 2 - declination;
        shape.fill = PlanetLit;
        g.drawArcShape(shape, cx, cy);
        shape.startAngle = state.Pi / 2 - declination;
        shape.fill = PlanetNight;
        g.drawArcShape(shape, cx, cy);
    } else {
        shape.startAngle = -state.Pi / 2 + declination;
        shape.fill = PlanetNight;
        g.drawArcShape(shape, cx, cy);
        shape.startAngle = state.Pi / 2 + declination;
        shape.fill = PlanetLit;
        g.drawArcShape(shape, cx, cy);
    }
}

// One line per latitude step from the south pole up, each in its grey; the
// later, more northern line covers part of the one before.
void drawLatitudeLines(GraphicsContext& g, const SimulationState& state,
                       const PlanetWorkingValues& w, double pw)
{
    const double r = w.PlanetRadius;
    for (int i = 0; i < LatitudeStepCount; ++i) {
        const int v = w.tables.LatitudeShadeTable[i];
        g.setForeColor({v, v, v});
        const double lambda = stepLatitude(i) * state.DtR;
        const double dx = r * std::cos(lambda);
        const double y = w.yPlanetCenter - r * std::sin(lambda);
        g.drawLine(w.xPlanetCenter - dx + pw / 4, y - pw / 3, w.xPlanetCenter + dx - pw / 2, y - pw / 3);
    }
}

// Neighbouring lines overlap, but where the antialiased edges of two of them
// share a pixel the ground would show through as a light stripe; the same
// lines laid first with a wider pen leave their own greys there instead.
void drawShadedLatitudes(GraphicsContext& g, const SimulationState& state,
                         const PlanetWorkingValues& w)
{
    const double pw = g.penWidth();
    g.setPenWidth(pw * 1.5);
    drawLatitudeLines(g, state, w, pw);
    g.setPenWidth(pw);
    drawLatitudeLines(g, state, w, pw);
}

// Five meridians, -60 to 60 degrees, from the north pole down in 2-degree
// segments on whole pixels.
void drawMeridians(GraphicsContext& g, const SimulationState& state, const PlanetWorkingValues& w)
{
    g.setForeColor(PolarBlue);
    g.setPenWidth(1);
    const double r = w.PlanetRadius;
    const int xc = w.xPlanetCenter;
    const int yc = w.yPlanetCenter;
    for (int j = -60; j <= 60; j += 30) {
        const double a = r * std::sin(j * state.DtR);
        int xPrev = 0;
        int yPrev = int(std::trunc(-r));
        for (int k = 2; k <= 180; k += 2) {
            const int x = int(std::trunc(std::sin(k * state.DtR) * a));
            const int y = int(std::trunc(-r * std::cos(k * state.DtR)));
            g.drawLine(xc + xPrev, yc + yPrev, xc + x, yc + y);
            xPrev = x;
            yPrev = y;
        }
    }
}

void drawAxisAndOutline(GraphicsContext& g, const PlanetWorkingValues& w)
{
    const double r = w.PlanetRadius;
    const int xc = w.xPlanetCenter;
    const int yc = w.yPlanetCenter;
    g.setForeColor({255, 0, 0});
    g.setPenWidth(2);
    g.drawLine(xc, yc + r, xc, yc + r + 60);
    g.drawLine(xc, yc - r, xc, yc - r - 60);
    g.setForeColor(TextBlack);
    g.drawOval(g.width() / 2.0 - r, g.height() / 2.0 - r, 2 * r + 1, 2 * r + 1);
}

// Sunrise or sunset: the location on the terminator with its beam and dot,
// or a note at its height where the terminator does not reach it.
void drawTerminatorLocation(GraphicsContext& g, int mode, const PlanetWorkingValues& w,
                            double declination, double latitude)
{
    g.setForeColor(SunBeam);
    g.setPenWidth(6);
    const TerminatorCrossing t = terminatorCrossing(mode, w.PlanetRadius, declination, latitude);
    if (!t.visible) {
        g.setTextSize(16);
        g.setForeColor(TextBlack);
        g.drawText(mode == IlluminationAtSunrise ? "No Sunrise" : "No Sunset", w.xPlanetCenter - 30,
                   w.yPlanetCenter + t.ys - 4);
        return;
    }
    const double px = w.xPlanetCenter + t.xs;
    const double py = w.yPlanetCenter + t.ys;
    const double toward = mode == IlluminationAtSunrise ? 1 : -1;
    g.drawLine(px, py, px + toward * 500 * std::cos(declination), py - 500 * std::sin(declination));
    g.setForeColor(LocationMagenta);
    g.fillOval(px - 4, py - 4, 9, 9);
}

// Noon and the shading modes: the location on the right-hand rim with its
// horizon, zenith and beam, and the mode's value beside the zenith line.
void drawRimLocation(GraphicsContext& g, const SimulationState& state,
                     const PlanetViewOptions& options, const PlanetWorkingValues& w,
                     double declination, double latitude)
{
    const double r = w.PlanetRadius;
    const size_t tab = size_t(options.tab);
    g.setForeColor(HorizonGreen);
    g.setPenWidth(3);
    const double px = w.xPlanetCenter + r * std::cos(latitude);
    const double py = w.yPlanetCenter - r * std::sin(latitude);
    const double tangent = (state.Latitude[tab] + 90) * state.DtR;
    const double hx = 60 * std::cos(tangent);
    const double hy = 60 * std::sin(tangent);
    g.drawLine(px + hx + 1, py - hy + 1, px - hx + 1, py + hy + 1);

    g.setForeColor(LocationMagenta);
    g.drawLine(px, py, px + 60 * std::cos(latitude), py - 60 * std::sin(latitude));

    g.setForeColor(SunBeam);
    g.setPenWidth(6);
    g.drawLine(px, py, px + 500 * std::cos(declination), py - 500 * std::sin(declination));

    const double qx = (w.xPlanetCenter + r * std::cos(latitude)) + 60 * std::cos(latitude) + 8;
    const double qy = (w.yPlanetCenter - r * std::sin(latitude)) - 60 * std::sin(latitude);
    const std::string text = options.mode == IlluminationAtLocalNoon
        ? state.VariableOut
        : shadedValueText(w.tables, options.mode, options.latitudeStep);
    g.setTextSize(16);
    if (options.mode > IlluminationAtSunset) {
        g.setForeColor(ValueGrey);
        g.drawText(text, 10, 170);
    }
    g.setForeColor(SelectedLatitudeOrange);
    g.drawText(text, qx, qy);
}

void drawLegend(GraphicsContext& g)
{
    const int h = g.height();
    g.setForeColor(ValueGrey);
    g.setTextSize(16);
    g.drawText("Orange Line is Selected Latitude", 20, h - 70);
    g.drawText("Green Line is Local Horizon", 20, h - 50);
    g.drawText("Magenta Line is Local Zenith", 20, h - 30);
    g.drawText("Yellow Line is Beam of Sun Light Hitting Location", 20, h - 10);
}

// The equator, the tropics at ±obliquity and the polar circles at
// ±(90 - obliquity), as chords with their labels on the left.
void drawReferenceLatitudes(GraphicsContext& g, const SimulationState& state,
                            const PlanetViewOptions& options, const PlanetWorkingValues& w)
{
    const double r = w.PlanetRadius;
    const int xc = w.xPlanetCenter;
    const int yc = w.yPlanetCenter;
    const double obliquity = state.Obliquity[size_t(options.tab)];
    g.setForeColor(TropicPink);
    g.setPenWidth(1);
    g.setTextSize(16);
    g.drawLine(xc - r, yc, xc + r, yc);
    g.drawText(std::string("0") + DegreeSign, xc - r - 20, yc + 4);

    const double ox = r * std::cos(obliquity * state.DtR);
    const double oy = r * std::sin(obliquity * state.DtR);
    g.drawLine(xc - ox, yc + oy, xc + ox, yc + oy);
    g.drawLine(xc - ox, yc - oy, xc + ox, yc - oy);
    const std::string tropic = formatNumber(obliquity, "##.#") + DegreeSign;
    g.drawText(tropic + "N", xc - ox - 50, yc - oy + 4);
    g.drawText(tropic + "S", xc - ox - 50, yc + oy + 4);

    g.setForeColor(PolarBlue);
    const double ax = r * std::cos((90 - obliquity) * state.DtR);
    const double ay = r * std::sin((90 - obliquity) * state.DtR);
    g.drawLine(xc - ax, yc + ay, xc + ax, yc + ay);
    g.drawLine(xc - ax, yc - ay, xc + ax, yc - ay);
    const std::string polar = formatNumber(90 - obliquity, "##.#") + DegreeSign;
    g.drawText(polar + "N", xc - ax - 60, yc - ay + 4);
    g.drawText(polar + "S", xc - ax - 60, yc + ay + 4);
}

} // namespace

TerminatorCrossing terminatorCrossing(int mode, double radius, double declination, double latitude)
{
    const double r = radius;
    const double sinD = std::sin(declination);
    const double cosD = std::cos(declination);
    // The terminator's ends: at sunset the sunrise picture mirrored.
    const double t1x = mode == IlluminationAtSunset ? r * sinD : -r * sinD;
    const double t2x = mode == IlluminationAtSunset ? -r * sinD : r * sinD;
    const double t1y = -r * cosD;
    const double t2y = r * cosD;

    TerminatorCrossing t;
    t.ys = -r * std::sin(latitude);
    const double run = t1x - t2x;
    const double rise = t1y - t2y;
    if (run == 0) {
        t.xs = 0; // upright terminator: infinite slope
    } else {
        const double m = rise / run;
        if (m == 0)
            return t; // a level terminator meets no other height
        t.xs = t.ys / m;
    }
    const double d = std::sqrt(t.xs * t.xs + t.ys * t.ys);
    t.visible = r >= d;
    return t;
}

void drawViewFromEquator(GraphicsContext& g, const SimulationState& state,
                         const PlanetViewOptions& options, PlanetWorkingValues& w)
{
    const int mode = options.mode;
    const double declination = state.Declination * state.DtR;
    const double latitude = state.Latitude[size_t(options.tab)] * state.DtR;

    if (mode < HoursDaylight)
        drawIlluminatedHalves(g, state, mode, w, declination);
    else
        drawShadedLatitudes(g, state, w);

    if (options.longitudes)
        drawMeridians(g, state, w);
    drawAxisAndOutline(g, w);

    if (mode == IlluminationAtSunrise || mode == IlluminationAtSunset)
        drawTerminatorLocation(g, mode, w, declination, latitude);
    else
        drawRimLocation(g, state, options, w, declination, latitude);

    drawLegend(g);
    if (options.referenceLatitudes)
        drawReferenceLatitudes(g, state, options, w);

    const double r = w.PlanetRadius;
    g.setForeColor(SelectedLatitudeOrange);
    g.setPenWidth(2);
    g.drawLine(w.xPlanetCenter - r * std::cos(latitude), w.yPlanetCenter - r * std::sin(latitude),
               w.xPlanetCenter + r * std::cos(latitude), w.yPlanetCenter - r * std::sin(latitude));
}

} // namespace orbilux
