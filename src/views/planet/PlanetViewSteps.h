#pragma once

// The two viewpoints of the planet view. Each draws on the frame's graphics
// context (font, grey text and the pen of R / 100 set) from the working values
// the frame computed, and keeps nothing.

#include "model/SimulationState.h"
#include "toolkit/GraphicsContext.h"
#include "views/planet/PlanetViewDiagram.h"
#include "views/planet/PlanetWorkingValues.h"
#include "views/shared/PointD.h"

#include <optional>
#include <string>
#include <vector>

namespace orbilux {

inline constexpr Rgb PlanetLit{245, 245, 200};
inline constexpr Rgb PlanetNight{220, 220, 220};
inline constexpr Rgb ValueGrey{100, 100, 100};
inline constexpr Rgb SunBeam{240, 240, 0};
inline constexpr Rgb LocationMagenta{255, 0, 255};
inline constexpr Rgb SelectedLatitudeOrange{255, 120, 0};
inline constexpr Rgb HorizonGreen{0, 200, 0};
inline constexpr Rgb TropicPink{255, 150, 150};
inline constexpr Rgb PolarBlue{150, 150, 255};
inline constexpr Rgb TextBlack{0, 0, 0};

void drawViewFromEquator(GraphicsContext& g, const SimulationState& state,
                         const PlanetViewOptions& options, PlanetWorkingValues& w);
void drawViewFromPole(GraphicsContext& g, const SimulationState& state,
                      const PlanetViewOptions& options, PlanetWorkingValues& w);

// The value the shading modes show for the location's step, with its unit
// ("15.4 hr", "68.5º", "93%", "9,573 Wh/m^2"); no text for other modes.
std::string shadedValueText(const LatitudeTables& tables, int mode, int step);

// The table entry of a latitude step, kept inside the tables.
int tableStep(int step);

// Seen from the equator at sunrise (mode 1) or sunset (mode 2): the location
// where the terminator, the diameter turned by δ from the vertical, crosses
// the latitude's height ys = -R sin φ, as offsets from the centre; xs = ys / m
// for the terminator's slope m (0 for an upright terminator). `visible` when
// it lies on the disc (|(xs, ys)| <= R). Angles in radians.
struct TerminatorCrossing {
    double xs = 0;
    double ys = 0;
    bool visible = false;
};
TerminatorCrossing terminatorCrossing(int mode, double radius, double declination, double latitude);

// The noon elevation above a pole's view, degrees: 90 - (φ - δ) north of the
// equator and on it, 90 + (φ - δ) south; daylight at noon where it is >= 0.
double noonElevationAbovePole(double latitude, double declination);

// The night side seen above a pole: the day-night boundary, a half ellipse of
// horizontal semi-axis R |sin δ| from the top of the disc to its bottom, then
// the left half of the rim back up; 180 vertices truncated to whole pixels,
// written into entries 1..360 of the point list (x, then y). `side` is -1
// above the north pole and +1 above the south pole.
void fillNightPolygon(std::array<int, 362>& points, double radius, int cx, int cy,
                      double sinDeclination, int side, double dtr);
std::vector<IntPoint> polygonVertices(const std::array<int, 362>& points);

// The seen hemisphere's latitude circles above a pole, in the order they are
// laid: from the equator inward above the north pole, from the pole outward
// above the south pole; the pole step itself is a dot, not a circle. Each
// circle has radius R cos φ, its grey, and a stroke of the frame's pen.
struct HemisphereRings {
    std::array<double, 180> radius{};
    std::array<int, 180> shade{};
    double halfPen = 0;
};
HemisphereRings hemisphereRings(const LatitudeTables& tables, double radius, double penWidth,
                                bool north, double dtr);
// The grey left at a distance from the centre once every circle is laid:
// the last circle whose stroke covers it; -1 where none does.
int hemisphereShadeAt(const HemisphereRings& rings, double distance);
void drawShadedHemisphere(GraphicsContext& g, const SimulationState& state,
                          const PlanetWorkingValues& w, bool north);

// Above a pole, where the location's circle meets the day-night boundary at
// sunrise (mode 1, below the centre) or sunset (mode 2, above it); on the side
// toward which the boundary bulges. Nothing where no such point exists: polar
// day or night, or the star straight over a pole. Degrees in, pixels out.
std::optional<PointD> sunriseSunsetAbovePole(int mode, double radius, int cx, int cy,
                                                  double latitude, double declination,
                                                  double dtr);

} // namespace orbilux
