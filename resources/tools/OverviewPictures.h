#pragma once

// The three pictures of the Overview pages, each drawn at twice the size of
// the rectangle the page shows it in at the window's design size.
#include <QImage>

// 962 × 441 shown: the Sun's radiation at each planet and the factor that
// carries the simulation's daily energy over to it.
QImage drawPlanetsSolarIntensity();
// 762 × 561 shown: the planets' orbital parameters. The page lets the lowest
// 50 points run past the canvas, so nothing that matters lies there.
QImage drawPlanetOrbitalParameters();
// 962 × 401 shown: Earth's eccentricity, obliquity and precession index over
// the last 800,000 years.
QImage drawMilankovitchCycles();
