#pragma once

// Earth's orbit at a given time, from Berger's (1978) series.
struct OrbitalElements {
    double eccentricity;
    double obliquityDeg;
    double perihelionRad;   // longitude of perihelion from the moving vernal equinox
    double precessionIndex; // eccentricity × sin(perihelion longitude)
};

// Negative years lie before 1950.
OrbitalElements bergerElements(double yearsAfter1950);

// How many terms the three series carry together.
int bergerTermCount();
