#pragma once

// The day's quantities the planet view shades latitude by latitude, for a
// declination δ and the latitude φ = i / 2 - 90 of step i (degrees; angles
// turned into radians with the rounded DtR). These are this view's own
// formulas: negative noon angles are kept, the day of the star straight over
// a pole weighs the hemisphere by sin φ sin δ, and energy is in Wh/m².

#include "views/planet/PlanetWorkingValues.h"

namespace orbilux {

// φ of a latitude step, i / 2 taken in doubles.
double stepLatitude(int step);

// Whether the star counts as over a pole is decided as for the year graphs
// (starOverNorthPole in YearlyQuantities.h): within 1e-7 of ±90 off the
// equator, exactly ±90 on it.

// Hours of daylight: the poles by the sign of δ, the star over a pole lights
// the hemisphere north (south) of the equator all day and leaves the rest
// dark; otherwise 2 × acos(-tan φ tan δ) / DtR / 15, 24 where the star never
// sets and 0 where it never rises.
double daylightHours(int step, double declination, double dtr);
int daylightShade(double hours); // Int(H × 255 / 24)

// Noon elevation: 90 + φ - δ south of the equator, 90 - φ + δ from it
// northward, folded over the zenith (A > 90 gives 180 - A); negative kept.
double noonSunAngle(int step, double declination);
int noonSunAngleShade(double angle); // Int(A × 255 / 90) above 0, else 0

// The fraction of the peak energy at noon, sin A, and its grey; a fraction
// not above 0 is 0.
double peakEnergyFraction(double angle, double dtr);
int peakEnergyShade(double fraction); // Int(255 × f)

// S = SolarConstant × a × a × (24 / pi) / r², r² = (xPlanet - c)² + yPlanet².
double dailyEnergyFactor(double a, double xPlanet, double yPlanet, double c, double pi);

// Energy on a horizontal square metre over the day, Wh/m², never negative:
// S (cos φ cos δ sin h0 + sin φ sin δ h0), h0 = acos(clamp(-tan φ tan δ));
// at a pole ±S pi sin δ under a star of its own sign; with the star over a
// pole S pi sin φ sin δ on the lit hemisphere.
double dailySolarEnergy(int step, double declination, double factor, double pi, double dtr);
int dailyEnergyShade(double energy); // Int(E × 255 / 13600), at most 255

// Fills the chosen mode's table and the shades for all 361 steps; any other
// mode fills nothing.
void fillLatitudeTables(LatitudeTables& tables, int mode, double declination,
                        double factor, double pi, double dtr);

} // namespace orbilux
