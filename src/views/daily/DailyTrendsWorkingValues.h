#pragma once

#include "toolkit/GraphicsContext.h"
#include "views/shared/PointD.h"

#include <array>
#include <string>

namespace orbilux {

inline constexpr Rgb SunUpColor{255, 200, 0};
inline constexpr Rgb ParameterTextColor{100, 100, 100};

// The sky circle for a context of width × height: R = min(300 W / 700,
// 300 H / 687), not rounded, around the truncated middle of the context.
struct DailyTrendsLayout {
    double circleRadius = 0;
    double xCircleCenter = 0; // Int(W / 2)
    double yCircleCenter = 0; // Int(H / 2)
};
DailyTrendsLayout dailyTrendsLayout(int width, int height);

// The working values of one drawing, computed by the frame and handed to the
// view steps. Nothing survives the drawing.
struct DailyTrendsWorkingValues {
    double circleRadius = 0;
    double xCircleCenter = 0;
    double yCircleCenter = 0;
    double orbitAngle = 0;
    double xPlanet = 0; // from the orbit's centre, semi-major axis 1000
    double yPlanet = 0;
    ArcShape DailyArcShape;
    TextShape labelShape;
};

// The point of the sky circle `degrees` from the zenith, clockwise on screen:
// (xc + R sin a, yc - R cos a).
PointD skyPoint(const DailyTrendsWorkingValues& w, double degrees, double dtr);

// The star's daily path seen as an ellipse, from the two points where the
// sol's declination circle crosses the meridian plane: centred half-way up
// between them, as wide as the chord between them, as high as their height
// difference.
struct PathEllipse {
    double centreY = 0;
    double halfWidth = 0;
    double halfHeight = 0;
};
PathEllipse pathEllipse(PointD p1, PointD p2);

// The truncated point of the path at `degrees` round it, clockwise on screen
// from its right end.
PointD pathPoint(double xCentre, const PathEllipse& path, double degrees, double dtr);

// One hourly sun: where its point lies and its colour.
struct HourlySun {
    PointD at;
    Rgb color;
};

// The north/south view's line from noon to midnight, truncated, and its
// fourteen suns in pairs: step i = 0..6 of each half, from the midpoint to
// the noon end and to the midnight end.
struct NorthSouthSuns {
    PointD noon;
    PointD midnight;
    std::array<HourlySun, 7> noonSide;
    std::array<HourlySun, 7> midnightSide;
};
NorthSouthSuns northSouthSuns(const DailyTrendsWorkingValues& w, double latitude,
                              double declination, double dtr, int height);

// The east/west view's ellipse and its 24 suns, one per 15 degrees from the
// east end (6 o'clock) downward.
struct EastWestSuns {
    PathEllipse path;
    std::array<HourlySun, 24> suns;
};
EastWestSuns eastWestSuns(const DailyTrendsWorkingValues& w, double latitude,
                          double declination, double dtr, int height);

// The map view's path of the star projected onto the horizon plane.
PathEllipse mapPath(const DailyTrendsWorkingValues& w, double latitude, double declination,
                    double dtr);

// The names of the side views' left and right horizon ends: both "S" with the
// latitude bar at the north pole, both "N" at the south pole.
struct HorizonEnds {
    const char* left;
    const char* right;
};
HorizonEnds horizonEnds(int latitudePosition, const char* left, const char* right);

// Where and what the map view writes beside its hourly disc k (15k degrees
// round the path): hours run clockwise from 6 in the north, anticlockwise in
// the south, where midnight reads "00".
struct HourLabel {
    std::string text;
    int dx;
    int dy;
};
HourLabel mapHourLabel(int k, double latitude);

} // namespace orbilux
