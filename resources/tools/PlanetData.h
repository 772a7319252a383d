#pragma once

// The eight planets as the two planet pictures show them. Mean distances
// (semi-major axes), eccentricities and orbital periods are NASA/JPL's mean
// orbital elements for the epoch J2000; the axial tilts (obliquities) are
// those of NASA's planetary fact sheets.
#include <QColor>

#include <array>

struct Planet {
    const char* name;
    double distanceAu;   // mean distance from the Sun, astronomical units
    double eccentricity;
    double obliquityDeg; // tilt of the axis of rotation to the orbit
    double periodDays;   // sidereal orbital period, Earth days
    QColor color;
};

inline const std::array<Planet, 8> kPlanets{{
    {"Mercury", 0.387, 0.2056, 0.03, 87.969, QColor(0x9a, 0x8f, 0x86)},
    {"Venus", 0.723, 0.0068, 177.36, 224.701, QColor(0xe3, 0xbb, 0x76)},
    {"Earth", 1.000, 0.0167, 23.44, 365.256, QColor(0x2f, 0x7d, 0xcf)},
    {"Mars", 1.524, 0.0934, 25.19, 686.98, QColor(0xc8, 0x5a, 0x32)},
    {"Jupiter", 5.203, 0.0484, 3.13, 4332.6, QColor(0xc9, 0x9e, 0x78)},
    {"Saturn", 9.537, 0.0542, 26.73, 10759.2, QColor(0xd9, 0xc0, 0x8a)},
    {"Uranus", 19.191, 0.0472, 97.77, 30685, QColor(0x8f, 0xd0, 0xd6)},
    {"Neptune", 30.069, 0.0086, 28.32, 60190, QColor(0x4a, 0x6f, 0xd8)},
}};

// The mean solar irradiance at Earth's mean distance, measured from space
// (1361 W/m², total solar irradiance at solar minimum); the simulation's
// diagrams use the older 1367.
inline constexpr double kSolarIrradianceAt1Au = 1361;
