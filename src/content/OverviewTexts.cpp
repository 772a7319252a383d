// The words of the two text pages of "Overview".
#include "content/OverviewPages.h"

#include <array>

namespace orbilux {
namespace {

// The short layout steps 30 from line to line; the tall one leaves 40 above
// each tab's name. Descriptions sit 20 right of their tab's name.
const std::array<PageLine, 15> Introduction{{
    {"The Orbilux", 30, 30, 40, 30, true},
    {"Stars are the essential source of the energy that drives most of the surface processes", 30, 60, 40, 60},
    {"of an orbiting planet, and orbital parameters control how this energy interacts with", 30, 90, 40, 90},
    {"planets. Challenges are offered on every simulation tab, and clicking the Quendry logo shows a", 30, 120,
     40, 120},
    {"summary of the Big Ideas and the answers. Key terms and support materials are in the menu bar.",
     30, 150, 40, 150},
    {"Planet's Orbit", 30, 180, 40, 190, true},
    {"- Explore visually the obliquity, eccentricity and precession of a planet's orbit.", 50, 210, 60, 220},
    {"Planet View", 30, 240, 40, 260, true},
    {"- Explore how obliquity, eccentricity and precession affect the planet's surface.", 50, 270, 60, 290},
    {"Daily Trends", 30, 300, 40, 330, true},
    {"- See the star's path across the sky at different latitudes throughout the year.", 50, 330, 60, 360},
    {"Yearly Trends", 30, 360, 40, 400, true},
    {"- Compare the patterns of daylight and energy at different latitudes through the year.", 50, 390, 60,
     430},
    {"Earth Comparison", 30, 420, 40, 470, true},
    {"- Compare the planet's energy budget with Earth's.", 50, 450, 60, 500},
}};

// The lines at x 70 belong to the third statement: what follows from the
// star being like the Sun.
const std::array<PageLine, 14> Assumptions{{
    {"Assumptions and Limitations of Simulations", 40, 30, 40, 30, true},
    {"The planet orbits its star in one Earth year and has Earth's mass and rate of rotation.", 40, 70, 40, 80},
    {"The mean distance between the star and the planet equals that between the Sun and Earth.", 40, 100, 40,
     110},
    {"The star has the Sun's mass and temperature.", 40, 130, 40, 140},
    {"The intensity of the star's radiation at the planet decreases with the square of the distance.", 70, 160, 70,
     170},
    {"The menu below has a graph of the Sun's energy reaching each planet of the solar system.", 70, 190, 70, 200},
    {"To carry the results over to planets at other distances from their star, use that graph:", 70, 230, 70,
     260},
    {"it gives the factor by which to multiply the total daily solar energy for the chosen orbital parameters.",
     70, 260, 70, 290},
    {"Only the precession of the axis of rotation is modelled, not the precession of the orbital plane.", 40,
     300, 40, 350},
    {"The precession is measured from 0º, the direction in which the planet moves along its orbit", 40, 340, 40,
     380},
    {"at perihelion, and the angle grows to the left as seen from above the orbit. There is no", 40, 370, 40,
     410},
    {"standard scale of precession, so this one was made for the simulation.", 40, 400, 40, 440},
    {"Every orbit reaches perihelion on Sol 4 and aphelion on Sol 186, as Earth's does. What matters", 40,
     440, 40, 490},
    {"is how the planet's axis of rotation is oriented relative to perihelion and aphelion.", 40, 470, 40, 520},
}};

} // namespace

// The span is a view over the namespace-scope array, so it stays valid for the whole program and
// nothing is copied. Callers get all 15 lines in drawing order, title first, each holding both its
// short and tall position. drawPageLines picks one of the two per call. In the tall layout the
// introduction reaches y 500 for its last line, against 450 in the short one.
std::span<const PageLine> introductionLines()
{
    return Introduction;
}

// Gives all 14 lines, heading first, with both layouts in each line. In the tall layout the gaps
// between statements grow, so the last line drops from y 470 to 520. This is why the page compares
// the canvas height with its design height before choosing. The x positions are the same in both
// layouts; only the y positions differ.
std::span<const PageLine> assumptionsLines()
{
    return Assumptions;
}

} // namespace orbilux
