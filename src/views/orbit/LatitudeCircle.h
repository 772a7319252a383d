#pragma once

#include "model/SimulationState.h"
#include "toolkit/GraphicsContext.h"
#include "views/orbit/OrbitWorkingValues.h"

#include <array>
#include <optional>
#include <string>

namespace orbilux {

// A circle of latitude on the tilted planet, seen as an ellipse. The three
// operations below write the state's current circle (rLong, rShort,
// xEllCenter, yEllCenter, AmountLatitudeCircleToDraw, EllipseX, EllipseY);
// each circle overwrites the one before.

// How much of a circle is drawn.
enum LatitudeCircleAmount : int {
    NoCircle = 0,
    PartialArcs = 5,
    HalfCircle = 50,
    WholeCircle = 100,
};

// Radii, centre offset and amount of the circle of `latitude` degrees on a
// disc of `radius` pixels, for the tab's obliquity O and precession P:
//   from above and below: rLong = radius cos L, rShort = cos O rLong,
//     centre = (sin P sin O radius sin L, cos P sin O radius sin L);
//   from the side: the ellipse is flattened by the axis's apparent tilt A,
//     sin A = |(sin P sin O, cos O)| (at most 1), centre y = cos O radius sin L.
// Another view, or a tab outside 0..5, changes nothing.
void CalculateLatidueCircleParameters(SimulationState& state, int tab, double radius,
                                      double latitude, int view);

// Point j (0..360) of the unrotated ellipse: (sin j rLong, cos j rShort).
void CalculateEllipse(SimulationState& state);

// Turns the 361 points clockwise by the precession (from above and below) or
// by the axis's apparent tilt atan(sin P tan O) (from the side).
void RotateEllipse(SimulationState& state, int tab, int view);

// The angle of (x, y) measured from +y toward +x, 0 up to 2 × pi, by the
// quadrant of the point; 0 for the origin or a coordinate that is not a number.
double angleFromPlusY(double x, double y, double pi);

// The screen offsets from the planet's centre at which the current circle's
// points are drawn in this view as this amount: each view mirrors the ellipse
// its own way.
std::array<PointD, 361> circlePointOffsets(const SimulationState& state, int view, int amount);

// How many segments a partial arc draws: it walks from point `start` by
// `step`, drawing each segment whose first point lies within `limit` of the
// centre, and stops at the first point beyond it (for good) or at `end`.
int arcSegmentCount(const std::array<PointD, 361>& offsets, int start, int step, int end,
                    double limit);

// Where one amount of a circle puts its label: after the segment that starts
// at point `index`, at that segment's first or last point, or at the
// reflection of that point through the planet's centre, moved `dx` left and
// `dy` up.
struct CircleLabel {
    enum Anchor { SegmentStart, SegmentEnd, ReflectedStart, ReflectedEnd };
    std::string text;
    int index = 0;
    Anchor anchor = SegmentStart;
    double dx = 12;
    double dy = 6;
    bool beforeWalk = false; // arcs only: at the first arc's start, before any segment
};

// The amounts that one circle of a view draws, each with its label; an
// amount without an entry draws nothing of the circle.
struct CircleSite {
    std::optional<CircleLabel> whole;
    std::optional<CircleLabel> half;
    std::optional<CircleLabel> arcs;
};

// The planet's centre on screen in a view.
PointD planetCentre(const OrbitWorkingValues& w, int view);

// Computes the circle of `latitude` for `view` and draws what `site` asks for
// around the planet, in the fore colour and pen that the caller set. Sets the
// arcs' ends (and, from the side, their starts) in the working values.
void DrawLatitudeCircle(GraphicsContext& g, SimulationState& state, int tab,
                        OrbitWorkingValues& w, int view, double latitude, const CircleSite& site);

} // namespace orbilux
