/*
 * Draws the planet-orbit diagram face on, from above or below as the FaceOnView selects. The
 * layers go in this order: the star, the orbit ellipse, the planet's lit and dark halves, the
 * optional equator and polar circles, and the selected latitude circle in orange. After those come
 * the planet outline, an optional perpendicular cross, the pole and axis, and an optional legend.
 * Later steps paint over earlier ones, so the outline covers the ends of the latitude arcs. Each
 * DrawLatitudeCircle call rewrites the ellipse fields in state.
 */
#include "views/orbit/OrbitViewSteps.h"

#include "model/NumberFormat.h"

namespace orbilux {
namespace {

void drawOrbitEllipse(GraphicsContext& g, const SimulationState& state,
                      const OrbitWorkingValues& w)
{
    // The axes come from the planet-orbit tab's entries, and the ellipse is drawn as half-axes
    // about the orbit centre.
    const double a = state.MajorEllipticalAxis[PlanetOrbitTab];
    const double b = state.MinorEllipticalAxis[PlanetOrbitTab];
    g.setForeColor(OrbitLineColor);
    g.setPenWidth(2);
    g.drawOval(w.xOrbitCenter - a, w.yOrbitCenter - b, 2 * a, 2 * b);
}

// The lit half faces the star; the dark half completes the disc.
void drawPlanetHalves(GraphicsContext& g, const SimulationState& state, OrbitWorkingValues& w,
                      PointD c, double litHalfStart)
{
    // One arc shape from the working values serves both halves. Each half spans π, and the dark
    // half starts π after the lit one; for example, a lit start of 0 gives a dark half from π to
    // 2π.
    ArcShape& shape = w.planetHalfShape;
    shape.arcAngle = state.Pi;
    shape.width = 2 * w.planetSize;
    shape.height = shape.width;
    shape.startAngle = litHalfStart;
    shape.fill = PlanetLitColor;
    g.drawArcShape(shape, c.x, c.y);
    shape.startAngle = shape.startAngle + state.Pi;
    shape.fill = PlanetDarkColor;
    g.drawArcShape(shape, c.x, c.y);
}

// A small cross over the foot of the perpendicular to the orbit's plane.
void drawPerpendicularMarker(GraphicsContext& g, PointD c)
{
    g.setForeColor({0, 200, 200});
    g.setPenWidth(1);
    g.drawLine(c.x + 4, c.y - 4, c.x - 4, c.y + 4);
    g.drawLine(c.x + 4, c.y + 4, c.x - 4, c.y - 4);
}

void drawPoleAndAxis(GraphicsContext& g, const PoleAndAxis& p)
{
    g.setForeColor(PoleColor);
    // The pole dot is 6 pixels wide and starts 2 pixels up and left of the pole point.
    g.fillOval(p.pole.x - 2, p.pole.y - 2, 6, 6);
    g.setForeColor(AxisColor);
    g.setPenWidth(2);
    g.drawLine(p.pole.x, p.pole.y, p.nearEnd.x, p.nearEnd.y);
    g.setForeColor(AxisColor);
    g.setPenWidth(2);
    // Only the near part of the axis is always drawn; the far part is drawn only when farDrawn is
    // set.
    if (p.farDrawn)
        g.drawLine(p.farStart.x, p.farStart.y, p.farEnd.x, p.farEnd.y);
}

} // namespace

void drawStarDisc(GraphicsContext& g, const OrbitWorkingValues& w)
{
    g.setForeColor(OrbitStarColor);
    g.fillOval(w.xStar - w.starSize, w.yStar - w.starSize, 2 * w.starSize, 2 * w.starSize);
}

void drawPlanetOutline(GraphicsContext& g, const OrbitWorkingValues& w, PointD c)
{
    g.setForeColor(OutlineColor);
    g.setPenWidth(1);
    const double r = w.planetSize;
    g.drawOval(c.x - r, c.y - r, 2 * r, 2 * r);
}

void drawFaceOnView(GraphicsContext& g, SimulationState& state,
                    const PlanetOrbitOptions& options, OrbitWorkingValues& w,
                    const FaceOnView& view)
{
    const int tab = options.tab;
    const PointD c = planetCentre(w, view.view);
    drawStarDisc(g, w);
    drawOrbitEllipse(g, state, w);
    drawPlanetHalves(g, state, w, c, view.litHalfStart);

    if (options.showSpecialLatitudes) {
        g.setForeColor(SpecialLatitudeColor);
        g.setPenWidth(1);
        DrawLatitudeCircle(g, state, tab, w, view.view, 0, view.equator);
        DrawLatitudeCircle(g, state, tab, w, view.view, view.polarLatitude, view.polar);
    }
    // Orange pen and size 16 text for the selected latitude's circle and its label.
    g.setForeColor({255, 127, 0});
    g.setTextSize(16);
    g.setPenWidth(1);
    DrawLatitudeCircle(g, state, tab, w, view.view, state.Latitude[size_t(tab)], view.selected);

    drawPlanetOutline(g, w, c);
    if (options.orbitPerpendicular)
        drawPerpendicularMarker(g, c);
    const double degree = state.DtR;
    // Obliquity and precession are stored in degrees and converted to radians here.
    drawPoleAndAxis(g, view.poleAndAxis(c, w.planetSize, state.Obliquity[size_t(tab)] * degree,
                                        state.Precession[size_t(tab)] * degree));

    if (options.showSpecialLatitudes) {
        g.setTextFont("Helvetica");
        g.setTextSize(18);
        g.setForeColor(SpecialLatitudeColor);
        const int x = g.width() - 400;
        g.drawText(std::string("Blue half circle represents the Equator (0") + DegreeSign + "),",
                   x, g.height() - 80);
        g.drawText(view.legendSecondLine, x, g.height() - 60);
    }
}

} // namespace orbilux
