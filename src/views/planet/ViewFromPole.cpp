/*
 * Draws the planet seen from above the pole of the hemisphere that holds the selected latitude;
 * latitude 0 counts as north. drawViewFromPole lays the layers in order: the lit disc with its
 * night side, or the shaded hemisphere, then optional meridians and reference circles, the orange
 * latitude circle, the black outline over them, and for the noon, sunrise and sunset modes the
 * location dot on top. The night side passes through w.PolygonPoints: fillNightPolygon writes 180
 * x,y pairs from slot 1 and polygonVertices reads them back. Latitude and declination stay in
 * degrees and go through state.DtR only at each trig call.
 */
#include "views/planet/PlanetViewSteps.h"

#include "model/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orbilux {
namespace {

// An oval whose radius comes out as a tiny negative number (cos 90º through
// the rounded DtR) is a point: it is left out rather than drawn inside out.
void drawCircle(GraphicsContext& g, int cx, int cy, double radius)
{
    if (radius < 0)
        return;
    g.drawOval(cx - radius, cy - radius, 2 * radius, 2 * radius);
}

// The whole disc lit, the night side over it, the view's own title and the
// mode's legend.
void drawIlluminatedDisc(GraphicsContext& g, const SimulationState& state,
                         const PlanetViewOptions& options, PlanetWorkingValues& w, bool north)
{
    const double r = w.PlanetRadius;
    const int cx = w.xPlanetCenter;
    const int cy = w.yPlanetCenter;
    const double halfWidth = g.width() / 2.0;
    g.setForeColor(PlanetLit);
    g.fillOval(cx - r, cy - r, 2 * r, 2 * r);

    g.setForeColor(TextBlack);
    g.setTextSize(20);
    g.drawText(north ? "Illuminated Planet Viewed Above North Pole"
                     : "Illuminated Planet Viewed Above South Pole",
               halfWidth - 200, 60);

    // side is -1 for the north view and 1 for the south, so the same declination bends the
    // terminator toward opposite sides of the upright diameter.
    fillNightPolygon(w.PolygonPoints, r, cx, cy, std::sin(state.Declination * state.DtR),
                     north ? -1 : 1, state.DtR);
    g.setForeColor(PlanetNight);
    g.fillPolygon(polygonVertices(w.PolygonPoints));

    g.setForeColor(LocationMagenta);
    g.setTextSize(16);
    const int h = g.height();
    const std::string second = "for the selected latitude at given solar illumination.";
    switch (options.mode) {
    case IlluminationAtLocalNoon:
        g.drawText("Magenta dot represents location when it is local noon", halfWidth - 190, h - 60);
        g.drawText(second, halfWidth - 180, h - 30);
        break;
    case IlluminationAtSunrise:
        g.drawText("Magenta dot represents location when it is sunrise", halfWidth - 180, h - 60);
        g.drawText(second, halfWidth - 180, h - 30);
        break;
    case IlluminationAtSunset:
        g.drawText("Magenta dot represents location when it is sunset", halfWidth - 180, h - 60);
        g.drawText(second, halfWidth - 180, h - 30);
        break;
    default:
        break;
    }
}

// Six diameters 30 degrees apart, the first upright (thirteen lines).
void drawLongitudes(GraphicsContext& g, const SimulationState& state, const PlanetWorkingValues& w)
{
    g.setForeColor(PolarBlue);
    g.setPenWidth(1);
    const double r = w.PlanetRadius;
    for (int theta = 0; theta <= 360; theta += 30) {
        const double s = std::sin(theta * state.DtR);
        const double c = std::cos(theta * state.DtR);
        g.drawLine(w.xPlanetCenter + r * s, w.yPlanetCenter - r * c, w.xPlanetCenter - r * s,
                   w.yPlanetCenter + r * c);
    }
}

// The equator, the seen hemisphere's tropic and polar circle, each label
// drawn before its circle.
void drawReferenceCircles(GraphicsContext& g, const SimulationState& state,
                          const PlanetViewOptions& options, const PlanetWorkingValues& w, bool north)
{
    const double r = w.PlanetRadius;
    const int cx = w.xPlanetCenter;
    const int cy = w.yPlanetCenter;
    const double obliquity = state.Obliquity[size_t(options.tab)];
    const std::string ending = std::string(DegreeSign) + (north ? "N" : "S");
    g.setForeColor(TropicPink);
    g.setPenWidth(1);
    g.setTextSize(16);
    g.drawText(std::string("0") + DegreeSign, cx - r - 20, cy + 4);
    g.drawOval(cx - r, cy - r, 2 * r, 2 * r);

    // The tropic's circle has radius r·cos(obliquity) and the polar circle's r·cos(90 −
    // obliquity); with r 200 and obliquity 23.4 they are about 183.5 and 79.4, each label 20 px
    // left of its circle on the centre line.
    const double t = r * std::cos(obliquity * state.DtR);
    g.drawText(formatNumber(obliquity, "##.#") + ending, cx - t - 20, cy + 4);
    drawCircle(g, cx, cy, t);

    g.setForeColor(PolarBlue);
    const double p = r * std::cos((90 - obliquity) * state.DtR);
    g.drawText(formatNumber(90 - obliquity, "##.#") + ending, cx - p - 20, cy + 4);
    drawCircle(g, cx, cy, p);
}

// The latitude shown in the illuminated modes: "0.0º" on the equator.
std::string locationLatitudeText(double latitude)
{
    return latitude == 0 ? formatNumber(latitude, "#.0") + DegreeSign : latitudeText(latitude);
}

// The selected latitude's circle in orange, its text 15 degrees up its right
// side; in the shading modes that text is the value, also shown in grey
// under the parameters.
void drawSelectedLatitude(GraphicsContext& g, const SimulationState& state,
                          const PlanetViewOptions& options, const PlanetWorkingValues& w,
                          double latitude)
{
    g.setTextSize(16);
    g.setPenWidth(1);
    // rho is the latitude circle's radius seen from above: r 200 at 60 degrees gives 100, and the
    // text starts at about (cx + 99.6, cy − 25.9).
    const double rho = w.PlanetRadius * std::cos(latitude * state.DtR);
    const double h = rho * std::sin(15 * state.DtR);
    const std::string text = options.mode < HoursDaylight
        ? locationLatitudeText(latitude)
        : shadedValueText(w.tables, options.mode, options.latitudeStep);
    if (options.mode >= HoursDaylight && options.mode <= TotalDailySolarEnergy) {
        g.setForeColor(ValueGrey);
        g.drawText(text, 10, 170);
    }
    g.setForeColor(SelectedLatitudeOrange);
    g.drawText(text, w.xPlanetCenter + std::cos(15 * state.DtR) * rho + 3, w.yPlanetCenter - h);
    drawCircle(g, w.xPlanetCenter, w.yPlanetCenter, rho);
}

void drawNoDaylight(GraphicsContext& g, const PlanetWorkingValues& w, double rho)
{
    g.setTextSize(16);
    g.setForeColor(TextBlack);
    g.drawText("No Daylight", w.xPlanetCenter + rho + 6, w.yPlanetCenter + 12);
}

// The beam takes whatever colour and pen the caller set and runs 500 px to the right; the 9 px
// magenta dot, centred on the point, is laid after it so it covers the beam's start.
void drawBeamAndDot(GraphicsContext& g, double x, double y)
{
    g.drawLine(x, y, x + 500, y);
    g.setForeColor(LocationMagenta);
    g.fillOval(x - 4, y - 4, 9, 9);
}

// The location at noon, sunrise or sunset with the beam from the right, or
// "No Daylight" where the star stays below the horizon at noon.
void drawLocation(GraphicsContext& g, const SimulationState& state, int mode,
                  const PlanetWorkingValues& w, double latitude)
{
    g.setForeColor(SunBeam);
    g.setPenWidth(6);
    const double rho = w.PlanetRadius * std::cos(latitude * state.DtR);
    // In polar night this check stops every mode; in polar day it passes, but
    // sunriseSunsetAbovePole returns no point and nothing is drawn.
    if (noonElevationAbovePole(latitude, state.Declination) < 0) {
        drawNoDaylight(g, w, rho);
        return;
    }
    if (mode == IlluminationAtLocalNoon) {
        drawBeamAndDot(g, w.xPlanetCenter + rho, w.yPlanetCenter);
        return;
    }
    const std::optional<PointD> p =
        sunriseSunsetAbovePole(mode, w.PlanetRadius, w.xPlanetCenter, w.yPlanetCenter, latitude,
                               state.Declination, state.DtR);
    if (p)
        drawBeamAndDot(g, p->x, p->y);
}

} // namespace

// The star's noon elevation in degrees: 90 less the gap between latitude and declination, mirrored
// for the south. Latitude 80 with declination −23.4 gives 90 − 103.4 = −13.4, below the horizon.
double noonElevationAbovePole(double latitude, double declination)
{
    return latitude >= 0 ? 90 - (latitude - declination) : 90 + (latitude - declination);
}

// Traces the night side in 180 vertices: the terminator as half an ellipse of half-width
// radius·|sinDeclination| from the disc's top (theta 0) to its bottom (theta 180), then back up
// the left rim from theta 2 to 178, leaving out the two poles already written. Each truncated x
// and y take two consecutive slots from slot 1 to 360; slots 0 and 361 are left as they were.
void fillNightPolygon(std::array<int, 362>& points, double radius, int cx, int cy,
                      double sinDeclination, int side, double dtr)
{
    for (int theta = 0; theta <= 180; theta += 2) {
        const double x = cx + side * radius * sinDeclination * std::sin(theta * dtr);
        const double y = cy - radius * std::cos(theta * dtr);
        points[size_t(theta + 1)] = int(std::trunc(x));
        points[size_t(theta + 2)] = int(std::trunc(y));
    }
    for (int theta = 2; theta <= 178; theta += 2) {
        const double x = cx - radius * std::sin(theta * dtr);
        const double y = cy + radius * std::cos(theta * dtr);
        points[size_t(theta + 181)] = int(std::trunc(x));
        points[size_t(theta + 182)] = int(std::trunc(y));
    }
}

// Reads the slots in pairs at i = 1, 3, …, 359, giving the 180 vertices in the order
// fillNightPolygon wrote them.
std::vector<IntPoint> polygonVertices(const std::array<int, 362>& points)
{
    std::vector<IntPoint> vertices;
    vertices.reserve(180);
    for (size_t i = 1; i + 1 < points.size(); i += 2)
        vertices.push_back({points[i], points[i + 1]});
    return vertices;
}

// Where the latitude circle, radius rho = r·cos(latitude), meets the terminator ellipse of
// half-widths a = r·sin|declination| across and r up and down: putting x² = a²(1 − y²/r²) into x²
// + y² = rho² gives y² = (rho² − a²)/(1 − a²/r²). With r 200, declination 23.4 and latitude 45: a
// ≈ 79.4, rho ≈ 141.4, yOffset ≈ 127.5, xOffset ≈ 61.2.
std::optional<PointD> sunriseSunsetAbovePole(int mode, double radius, int cx, int cy,
                                                  double latitude, double declination, double dtr)
{
    const double r = radius;
    const bool sunrise = mode == IlluminationAtSunrise;
    // On the equator the circle is the rim itself, met at the bottom for sunrise and at the top
    // for sunset.
    if (latitude == 0)
        return PointD{double(cx), sunrise ? cy + r : cy - r};

    const double rho = r * std::cos(latitude * dtr);
    const double a = r * std::sin(std::fabs(declination) * dtr);
    // Polar day or night leaves the circle clear of the boundary; with the
    // star over a pole the boundary is the whole rim.
    if (!(r > 0))
        return std::nullopt;
    const double denominator = 1 - a * a / (r * r);
    if (!(denominator > 0))
        return std::nullopt;
    const double squared = (rho * rho - a * a) / denominator;
    // A negative square means rho < a and the circle lies wholly inside the ellipse: latitude 80
    // with declination 23.4 gives rho ≈ 34.7 against a ≈ 79.4.
    if (!(squared >= 0))
        return std::nullopt;
    const double yOffset = std::sqrt(squared);
    const double xOffset = std::sqrt(std::max(0.0, rho * rho - yOffset * yOffset));
    if (!std::isfinite(yOffset) || !std::isfinite(xOffset))
        return std::nullopt;

    // The crossing lies left of centre when latitude and declination share a side of the equator,
    // a zero declination counting as south; sunrise lies below the centre and sunset above.
    const bool left = (declination > 0 && latitude > 0) || (declination <= 0 && latitude < 0);
    return PointD{left ? cx - xOffset : cx + xOffset, sunrise ? cy + yOffset : cy - yOffset};
}

void drawViewFromPole(GraphicsContext& g, const SimulationState& state,
                      const PlanetViewOptions& options, PlanetWorkingValues& w)
{
    const double latitude = state.Latitude[size_t(options.tab)];
    const bool north = latitude >= 0;
    if (options.mode < HoursDaylight)
        drawIlluminatedDisc(g, state, options, w, north);
    else
        drawShadedHemisphere(g, state, w, north);

    if (options.longitudes)
        drawLongitudes(g, state, w);
    if (options.referenceLatitudes)
        drawReferenceCircles(g, state, options, w, north);
    drawSelectedLatitude(g, state, options, w, latitude);

    g.setForeColor(TextBlack);
    g.setPenWidth(2);
    const double r = w.PlanetRadius;
    g.drawOval(g.width() / 2.0 - r, g.height() / 2.0 - r, 2 * r + 1, 2 * r + 1);

    if (options.mode >= IlluminationAtLocalNoon && options.mode <= IlluminationAtSunset)
        drawLocation(g, state, options.mode, w, latitude);
}

} // namespace orbilux
