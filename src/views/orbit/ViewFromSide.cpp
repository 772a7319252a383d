/*
 * Draws the orbit seen edge-on: the orbit as a horizontal line, the star, the planet's disc with
 * its dark part, the orbit's perpendicular, the tilted spin axis and the latitude circles.
 * drawViewFromSide chooses whether the planet is in front of or behind the star from the orbit
 * angle. It packs the context, state, options and working values into a SideScene that every
 * helper reads. computeDarkHalfPoints writes the dark part's outline into the working values
 * before returning it as a polygon. sideAxis projects obliquity and precession onto the screen,
 * and the order of the drawing calls decides what covers what.
 */
#include "views/orbit/OrbitViewSteps.h"
#include "views/orbit/SideView.h"

#include "model/NumberFormat.h"

#include <cmath>

namespace orbilux {
namespace {

constexpr Rgb PerpendicularColor{0, 255, 255};

// Everything the drawing steps share during one drawViewFromSide call; the references point at
// that call's arguments and are valid only while it runs.
struct SideScene {
    GraphicsContext& g;
    SimulationState& state;
    const PlanetOrbitOptions& options;
    OrbitWorkingValues& w;
    SideDrawingOrder order;
    // The planet's centre on the screen, from planetCentre for this view.
    PointD c;
    double armLength; // from C to either end of the axis and of the perpendicular
};

// Fills the whole disc in the lit colour; the dark part is laid over it afterwards, so this must
// run first.
void drawPlanetLitDisc(const SideScene& s)
{
    const double r = s.w.planetSize;
    s.g.setForeColor(PlanetLitColor);
    s.g.fillOval(s.c.x - r, s.c.y - r, 2 * r, 2 * r);
}

void drawPlanetDarkPart(const SideScene& s)
{
    // Besides returning the polygon, this overwrites w.darkHalfPoints.
    const std::vector<IntPoint> points =
        computeDarkHalfPoints(s.w, s.order, s.state.Pi, s.state.DtR);
    s.g.setForeColor(PlanetDarkColor);
    s.g.fillPolygon(points);
}

void drawUpperPerpendicular(const SideScene& s)
{
    // Starts at the rim, planetSize above the centre, so the line never crosses the disc.
    s.g.drawLine(s.c.x, s.c.y - s.w.planetSize, s.c.x, s.c.y - s.armLength);
}

void drawLowerPerpendicular(const SideScene& s)
{
    s.g.drawLine(s.c.x, s.c.y + s.w.planetSize, s.c.x, s.c.y + s.armLength);
}

void drawPerpendicularLine(const SideScene& s)
{
    if (s.options.orbitPerpendicular) {
        s.g.setPenWidth(2);
        s.g.setForeColor(PerpendicularColor);
        drawUpperPerpendicular(s);
        drawLowerPerpendicular(s);
    }
    // The pen is left at width 2 whether or not the perpendicular is shown, so the axis that
    // follows is drawn with it.
    s.g.setPenWidth(2);
}

// The axis hides the perpendicular where they cross unless the perpendicular
// is drawn again between the axis's parts; at obliquity 0 the axis covers it.
void drawPerpendicularAgain(const SideScene& s, void (*piece)(const SideScene&))
{
    if (s.options.orbitPerpendicular && s.state.Obliquity[PlanetOrbitTab] > 0) {
        s.g.setForeColor(PerpendicularColor);
        // piece is one half of the perpendicular, so only the half lying between the axis parts is
        // redrawn over them.
        piece(s);
    }
}

void drawAxisPart(const SideScene& s, PointD from, PointD to)
{
    s.g.setForeColor(AxisColor);
    s.g.drawLine(from.x, from.y, to.x, to.y);
}

void drawAxisLine(const SideScene& s)
{
    const double p = s.state.Precession[PlanetOrbitTab];
    const SideAxis axis =
        sideAxis(s.c, s.w.planetSize, s.state.Obliquity[PlanetOrbitTab], p, s.state.DtR);
    // The part behind the planet starts at the rim and shows only beyond it.
    const bool behindShows = axis.projectedLength > s.w.planetSize;
    if (p > 90 && p < 270) { // the north pole faces the viewer
        // A front part starts at its pole point on the disc and covers the perpendicular half
        // drawn before it; a behind part starts at the rim and is covered by the half drawn after
        // it.
        drawPerpendicularAgain(s, drawUpperPerpendicular);
        drawAxisPart(s, axis.northPole, axis.north);
        if (behindShows)
            drawAxisPart(s, axis.southRim, axis.south);
        drawPerpendicularAgain(s, drawLowerPerpendicular);
    } else {
        if (behindShows)
            drawAxisPart(s, axis.northRim, axis.north);
        drawPerpendicularAgain(s, drawUpperPerpendicular);
        drawPerpendicularAgain(s, drawLowerPerpendicular);
        drawAxisPart(s, axis.southPole, axis.south);
    }
}

void drawSideLegend(GraphicsContext& g)
{
    // The legend sits 420 pixels left of the right edge; at height 687 its lines fall at y 487,
    // 507 and 527.
    const int x = g.width() - 420;
    const int h = g.height();
    g.setForeColor({255, 0, 255});
    g.setTextSize(16);
    g.drawText("Magenta line represents the declination - the latitude", x, h - 200);
    g.drawText("with the star directly overhead at local noon that sol.", x, h - 180);
    g.setForeColor(SpecialLatitudeColor);
    g.drawText(std::string("Blue line represents the Equator (0") + DegreeSign + ").", x, h - 160);
}

} // namespace

SideDrawingOrder sideDrawingOrder(double orbitAngle, double pi)
{
    // At exactly pi the planet counts as in front of the star.
    return orbitAngle >= pi ? PlanetInFrontOrder : PlanetBehindOrder;
}

std::vector<IntPoint> computeDarkHalfPoints(OrbitWorkingValues& w, SideDrawingOrder order,
                                            double pi, double dtr)
{
    const double xc = w.xOrbitCenter + w.xPlanet;
    const double yc = w.yOrbitCenter;
    const double r = w.planetSize;
    // d is +1 when the planet is right of the orbit's centre or on it, and the rim half of the
    // outline lies on side d.
    const double d = w.xPlanet >= 0 ? 1 : -1;              // the dark side
    // Example: xPlanet = orbitScale / 2 gives k = cos(pi / 4) ≈ 0.707, so the terminator's
    // half-width is 0.707 r.
    const double k = std::cos(w.xPlanet / w.orbitScale * pi / 2); // 0 at the ends, 1 mid-orbit
    // With t = -d the terminator lies opposite the rim half and the dark part covers more than
    // half the disc; with t = d it is a crescent of less than half.
    const double t = order == PlanetInFrontOrder ? -d : d; // which way the terminator bulges
    std::array<int, 362>& points = w.darkHalfPoints;
    // 91 terminator points, θ from 90° down to -90° in 2° steps, stored as x, y pairs in entries
    // 1..182.
    for (int i = 0; i <= 180; i += 2) {
        const double theta = (90 - i) * dtr;
        points[size_t(i + 1)] = truncToInt(xc + t * (r * k) * std::cos(theta));
        points[size_t(i + 2)] = truncToInt(yc + r * std::sin(theta));
    }
    // 89 rim points, φ from -88° to 88°, in entries 183..360; the ends are skipped because the
    // terminator already holds them. The rim points lie at radius r - 1, one pixel inside the
    // disc.
    for (int i = 2; i <= 178; i += 2) {
        const double phi = (i - 90) * dtr;
        points[size_t(i + 181)] = truncToInt(xc + d * (r - 1) * std::cos(phi));
        points[size_t(i + 182)] = truncToInt(yc + (r - 1) * std::sin(phi));
    }
    std::vector<IntPoint> polygon;
    polygon.reserve(180);
    // 180 vertices read as pairs from entry 1; entries 0 and 361 are never used.
    for (size_t e = 1; e < 360; e += 2)
        polygon.push_back({points[e], points[e + 1]});
    return polygon;
}

SideAxis sideAxis(PointD c, double r, double obliquityDegrees, double precessionDegrees,
                  double dtr)
{
    // l matches the scene's armLength, planetSize + 50. Example: obliquity 30 and precession 90
    // put north at (c.x - 0.5 l, c.y - 0.866 l); obliquity 0 puts it straight above c.
    const double l = r + 50;
    const double sO = std::sin(obliquityDegrees * dtr);
    const double cO = std::cos(obliquityDegrees * dtr);
    const double sP = std::sin(precessionDegrees * dtr);
    SideAxis axis;
    axis.north = {c.x - sP * sO * l, c.y - cO * l};
    axis.south = {c.x + sP * sO * l, c.y + cO * l};
    axis.northPole = {c.x - sP * sO * r, c.y - cO * r};
    axis.southPole = {c.x + sP * sO * r, c.y + cO * r};
    // The tangent below grows without bound near 90°, so exactly 90 places the rim points
    // directly.
    if (obliquityDegrees == 90) {
        // The axis lies in the orbit's plane: it meets the rim on the orbit's line.
        const double side = precessionDegrees > 180 ? 1 : -1;
        axis.northRim = {c.x + side * r, c.y};
        axis.southRim = {c.x - side * r, c.y};
    } else {
        // e is the rim point's angle from the vertical. Example: obliquity 30 and precession 90
        // give e = 30°; precession 0 gives e = 0, the top of the rim.
        const double e = std::atan(sP * std::tan(obliquityDegrees * dtr));
        axis.northRim = {c.x - r * std::sin(e), c.y - r * std::cos(e)};
        axis.southRim = {c.x + r * std::sin(e), c.y + r * std::cos(e)};
    }
    // Equals l · sqrt(sP² sO² + cO²): l at precession 0 or 90, and 0 at obliquity 90 with
    // precession 0, where drawAxisLine then hides the parts behind the planet.
    axis.projectedLength = std::sqrt((sP * sO * l) * (sP * sO * l) + (cO * l) * (cO * l));
    return axis;
}

void drawViewFromSide(GraphicsContext& g, SimulationState& state,
                      const PlanetOrbitOptions& options, OrbitWorkingValues& w)
{
    const double a = state.MajorEllipticalAxis[PlanetOrbitTab];
    g.setForeColor(OrbitLineColor);
    g.setPenWidth(2);
    g.drawLine(w.xOrbitCenter - a, w.yOrbitCenter, w.xOrbitCenter + a, w.yOrbitCenter);

    const SideScene s{g, state, options, w, sideDrawingOrder(w.orbitAngle, state.Pi),
                      planetCentre(w, ViewFromSide), w.planetSize + 50};
    // In front, the star is drawn first and the latitude circles last; behind, the circles go
    // under the outline and the star is drawn last, over the planet.
    if (s.order == PlanetInFrontOrder) {
        drawStarDisc(g, w);
        drawPlanetLitDisc(s);
        drawPlanetDarkPart(s);
        drawPlanetOutline(g, w, s.c);
        drawPerpendicularLine(s);
        drawAxisLine(s);
        LatitudeCircleBlock(g, state, options, w);
    } else {
        drawPlanetLitDisc(s);
        drawPlanetDarkPart(s);
        LatitudeCircleBlock(g, state, options, w);
        drawPlanetOutline(g, w, s.c);
        drawPerpendicularLine(s);
        drawAxisLine(s);
        drawStarDisc(g, w);
    }

    if (options.showSpecialLatitudes)
        drawSideLegend(g);
}

} // namespace orbilux
