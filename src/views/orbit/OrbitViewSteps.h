#pragma once

// The view steps of the orbit diagram and the layers they share. Each step
// draws on the frame's graphics context from the working values the frame
// computed; none keeps anything.

#include "model/SimulationState.h"
#include "toolkit/GraphicsContext.h"
#include "views/orbit/LatitudeCircle.h"
#include "views/orbit/OrbitWorkingValues.h"
#include "views/orbit/PlanetOrbitDiagram.h"

#include <string>

namespace orbilux {

inline constexpr Rgb OrbitStarColor{240, 240, 0};
inline constexpr Rgb OrbitLineColor{150, 255, 150};
inline constexpr Rgb PlanetLitColor{245, 245, 200};
inline constexpr Rgb PlanetDarkColor{220, 220, 220};
inline constexpr Rgb OutlineColor{0, 0, 0};
inline constexpr Rgb AxisColor{255, 0, 0};
inline constexpr Rgb PoleColor{0, 0, 255};
inline constexpr Rgb SpecialLatitudeColor{100, 100, 255};

// The orbit seen face-on, from above or from below its plane.
void drawViewFromAbove(GraphicsContext& g, SimulationState& state,
                       const PlanetOrbitOptions& options, OrbitWorkingValues& w);
void drawViewFromBelow(GraphicsContext& g, SimulationState& state,
                       const PlanetOrbitOptions& options, OrbitWorkingValues& w);
// The orbit edge-on, with the planet in front of or behind the star.
void drawViewFromSide(GraphicsContext& g, SimulationState& state,
                      const PlanetOrbitOptions& options, OrbitWorkingValues& w);
// The side view's latitude circles on the planet disc.
void LatitudeCircleBlock(GraphicsContext& g, SimulationState& state,
                         const PlanetOrbitOptions& options, OrbitWorkingValues& w);

// Layers common to the views.
void drawStarDisc(GraphicsContext& g, const OrbitWorkingValues& w);
void drawPlanetOutline(GraphicsContext& g, const OrbitWorkingValues& w, PointD c);

// Where the face-on views put the pole dot and the two parts of the axis:
// the near part runs from the pole outward, the far part (only where the axis
// reaches beyond the disc) from the rim on the other side.
struct PoleAndAxis {
    PointD pole;
    PointD nearEnd;
    bool farDrawn = false;
    PointD farStart;
    PointD farEnd;
};

// From above: the pole at C - r sin O d with d = (sin P, cos P), the axis out
// to r + 50 from the centre. O and P in radians.
PoleAndAxis poleAndAxisFromAbove(PointD c, double r, double obliquity, double precession);
// From below: the view from above's pole and axis reflected left to right,
// that is its top-to-bottom mirror image turned half a turn about the centre.
PoleAndAxis poleAndAxisFromBelow(PointD c, double r, double obliquity, double precession);

// What differs between the views from above and from below; the layers and
// their order are the same.
struct FaceOnView {
    int view = ViewFromAbove;
    double litHalfStart = 0; // screen angle where the half facing the star begins
    double polarLatitude = 0;
    CircleSite equator;
    CircleSite polar;
    CircleSite selected;
    PoleAndAxis (*poleAndAxis)(PointD, double, double, double) = nullptr;
    std::string legendSecondLine;
};
void drawFaceOnView(GraphicsContext& g, SimulationState& state,
                    const PlanetOrbitOptions& options, OrbitWorkingValues& w,
                    const FaceOnView& view);

} // namespace orbilux
