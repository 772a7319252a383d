#pragma once

// Geometry of the side view, where the orbit is seen edge-on.

#include "toolkit/GraphicsContext.h"
#include "views/orbit/OrbitWorkingValues.h"

#include <vector>

namespace orbilux {

// Which body covers the other: the planet is in front of the star for orbit
// angles from pi on (sols 187..365 and 1..3), behind it otherwise.
enum SideDrawingOrder { PlanetInFrontOrder, PlanetBehindOrder };
SideDrawingOrder sideDrawingOrder(double orbitAngle, double pi);

// Fills entries 1..360 of darkHalfPoints with the 180 points of the planet's
// dark part: half the terminator (an ellipse of half-width R cos(xPlanet /
// orbitScale × pi / 2)) from the bottom of the disc to its top, then the rim
// one pixel inside on the dark side back down. Returns those points.
std::vector<IntPoint> computeDarkHalfPoints(OrbitWorkingValues& w, SideDrawingOrder order,
                                            double pi, double dtr);

// The axis through the planet's centre C, drawn to L = R + 50 either way.
struct SideAxis {
    PointD north;     // N, the axis's northern end
    PointD south;     // S
    PointD northPole; // Np, where the axis leaves the surface
    PointD southPole; // Sp
    PointD northRim;  // where the drawn axis crosses the disc's outline
    PointD southRim;
    double projectedLength = 0; // Lp, the apparent half-length of the axis
};
// Obliquity and precession in degrees; an obliquity of exactly 90 takes the
// rim points on the orbit's line without evaluating tan 90.
SideAxis sideAxis(PointD c, double r, double obliquityDegrees, double precessionDegrees,
                  double dtr);

} // namespace orbilux
