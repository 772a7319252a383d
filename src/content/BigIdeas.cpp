/*
 * Holds the fixed Big Ideas paragraphs of each tab and builds the text a logo shows.
 * composeBigIdeas fetches the challenge answer for the chosen menu item and joins its paragraphs,
 * then adds the "Big Ideas" heading and the tab's paragraphs from bigIdeasParagraphs. The four
 * simulation tabs share one paragraph list, built anew on each call, that differs only in the
 * wording of its sixth paragraph. Overview and Earth Comparison use fixed lists. Every block and
 * paragraph is separated by two copies of the line break string the caller passes in.
 */
#include "content/BigIdeas.h"

#include "content/Answers.h"
#include "content/Challenges.h"
#include "model/SimulationState.h"

namespace orbilux {
namespace {

// Seven paragraphs for the Overview tab; bigIdeasParagraphs returns a copy, and the vector's order
// is the display order.
const std::vector<std::string> OverviewBigIdeas = {
    "Most planets orbit a star, and the star’s radiation, reaching the planet’s surface, drives its night/day "
    "heating cycles, its seasons and its climate regimes. Complex life needs the star’s energy to stay spread "
    "over the planet in a stable way for a long time, above all so that water can exist as a liquid. The "
    "properties of liquid water also support key inorganic chemical reactions.",

    "Three orbital parameters govern how the star’s radiation is spread over the planet in the long term: "
    "obliquity, eccentricity and precession. Each of them changes in cycles, driven by the gravity of "
    "neighbouring planets and moons; for Earth these are the Milankovitch cycles. Earth’s obliquity swings "
    "between 22.1º and 24.5º, its eccentricity between 0.000055 and 0.0679, and the precession of its axis runs "
    "through 0º to 360º.",

    "Obliquity is the angle between the plane of the planet’s equator and the plane of its orbit. Put another "
    "way, it is how far the planet’s rotation axis leans away from the perpendicular to the orbital plane.",

    "Eccentricity is how far the orbit departs from a circle: the larger it is, the more elongated the ellipse. "
    "Earth’s eccentricity of 0.0167 (0.017 in Orbilux’s Earth setting) makes its orbit nearly circular, with the "
    "short axis 99.986% of the long one. Orbilux allows eccentricities up to 0.3, where the short axis is 95.4% "
    "of the long one.",

    "Precession is the slow change in the direction of a rotating body’s axis, like the wobble of the axis of a "
    "spinning top.",

    "A note on precession: like longitude, it needs a reference point. As none is generally agreed, Orbilux "
    "measures it from the direction of the planet’s rotation around the star at perihelion, that is, the "
    "direction in which the planet moves along its orbit there, and its values grow to the left when the orbit "
    "is viewed from above.",

    "The star’s radiation weakens with the square of the distance: a planet at half the distance of another "
    "receives four times as much radiation.",
};

// Paragraph 6 of the simulation tabs' text, with the parenthesis that
// "Planet's Orbit" words its own way; the meaning is the same.
std::string intensityParagraph(bool planetOrbitWording)
{
    // Only this parenthesis differs between the two wordings, so both versions read as the same
    // paragraph around it.
    const std::string parenthesis =
        planetOrbitWording ? "(the intensity at the star’s surface divided by the square of the smallest distance "
                             "between the planet and the star, that distance counted in radii of the star)"
                           : "(the intensity at the star’s surface divided by the smallest distance squared, the "
                             "distance counted in radii of the star)";
    // The parenthesis sits between "perihelion" and "and least at aphelion", with one space on
    // each side supplied by the surrounding literals.
    return "Like gravity, the intensity of the star’s radiation reaching the planet falls with the square of the "
           "distance: it is greatest at perihelion " +
           parenthesis +
           " and least at aphelion. Depending on the obliquity and the precession, this changes how intense the "
           "seasons are, alters the climate regimes and changes the patterns of day/night heating.";
}

// Builds the eight paragraphs shared by the four simulation tabs. Only the sixth entry depends on
// the flag, and true gives the Planet Orbit wording.
std::vector<std::string> simulationBigIdeas(bool planetOrbitWording)
{
    return {
        "The star always lights half of the globe. As the planet rotates, this gives night/day (diurnal) heating "
        "cycles, which need not mean that there are seasons.",

        "A latitude circle that is lit along its whole length has 24 hours of daylight and no darkness; one that "
        "lies entirely in shadow has 24 hours of darkness. Seasons come mainly from the cyclic, uneven lighting of "
        "the northern and southern hemispheres that the obliquity causes. With obliquity 0º and a small eccentricity "
        "the midlatitudes do not get four seasons as they do on Earth.",

        "In these simulations the mean distance between the planet and the star is 93 million miles (150 "
        "million kilometres), the mean distance from the Sun to Earth.",

        "Obliquity (the angle between the planes of the equator and of the orbit, or how far the axis leans from "
        "the perpendicular to the orbital plane). At 0º the poles are in an endless sunrise or sunset: the star "
        "stays on the horizon all year, its rays never strike the ground (the beam spread is infinite), and the "
        "ground stays bitterly cold. At 90º each pole has the star overhead for 24 hours at its summer solstice "
        "and is halfway through six months of darkness at its winter solstice, swinging from extreme heat to "
        "bitter cold. The seasons grow more severe as the obliquity grows: there are none at 0º unless the "
        "eccentricity is large, and they are most severe at 90º.",

        "Eccentricity (how far the orbit departs from a circle; the larger it is, the more elliptical the orbit). "
        "The star stands at one of the ellipse’s two foci, so the planet is nearest the star (perihelion) at one "
        "time of the year and farthest from it (aphelion) half a year later. Gravity weakens with the square of "
        "the distance, so the star’s pull is strongest at perihelion and weakest at aphelion; the stronger the "
        "pull, the faster the planet moves, and so the lengths of the seasons change. On a circular orbit "
        "(eccentricity 0) each of the four seasons bounded by the equinoxes and solstices lasts a quarter of "
        "the year.",

        intensityParagraph(planetOrbitWording),

        "Precession is the directional wobble of the planet’s rotation axis, which shifts the timing of the "
        "seasons set by the equinoxes and solstices.",

        "The total daily solar energy depends on how long the star stays above the horizon, how high it climbs and "
        "how far away it is.",
    };
}

// Three paragraphs for the Earth Comparison tab.
const std::vector<std::string> EarthBigIdeas = {
    "Liquid water is essential for most life to arise and flourish. It takes part in life’s chemistry, forms "
    "reflective surfaces (clouds, snow and ice), plays several roles in a planet’s energy budget and drives "
    "processes that move material around the planet. At the air pressure of Earth’s surface, water is liquid "
    "from 0 to 100 ºC (32 to 212 ºF). Colder, it freezes, and many of Earth’s processes stop or change greatly; "
    "hotter, it turns to steam, which kills most life. A planet’s energy budget begins with its orbit, and the "
    "simulations let you explore which orbital conditions keep water liquid all year.",

    "Most life on Earth depends on liquid water being available in large amounts.",

    "Life has itself changed Earth’s energy budget and so its climate. It changed the composition of the "
    "atmosphere, and with it the chemistry of many surface processes; it also changed how much sunlight large "
    "parts of the surface and of the atmosphere reflect.",
};

// Joins paragraphs with two line breaks between neighbours and none before the first or after the
// last. For {"A", "B", "C"} and cr "\n" the result is "A\n\nB\n\nC". An empty list gives an empty
// string.
std::string joined(const std::vector<std::string>& paragraphs, const std::string& cr)
{
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        // Testing the text built so far, rather than a position, puts the separator only before
        // later paragraphs. An empty first paragraph therefore also drops the separator before the
        // second.
        if (!text.empty())
            text += cr + cr;
        text += paragraph;
    }
    return text;
}

} // namespace

// Overview gets its fixed seven paragraphs and Planet Orbit gets the simulation list with its own
// wording. Planet View, Daily Trends and Yearly Trends get the simulation list with the shared
// wording, and Earth Comparison gets its three. Any other number yields an empty list.
std::vector<std::string> bigIdeasParagraphs(int tab)
{
    switch (tab) {
    case OverviewTab:
        return OverviewBigIdeas;
    case PlanetOrbitTab:
        return simulationBigIdeas(true);
    case PlanetViewTab:
    case DailyTrendsTab:
    case YearlyTrendsTab:
        return simulationBigIdeas(false);
    case EarthComparisonTab:
        return EarthBigIdeas;
    default:
        return {};
    }
}

// Example: for Planet Orbit with item 2, the answer's paragraphs come first, then an empty line,
// "Big Ideas", an empty line and the eight paragraphs. With item 0, or any item whose answer is
// empty, the text starts with "Big Ideas".
std::string composeBigIdeas(int tab, int challengeItem, const std::string& cr)
{
    std::string text;
    const std::vector<std::string> answer = challengeAnswer(tab, challengeItem);
    // The two line breaks after the answer make the empty line before the heading. They are added
    // only when there is an answer, so no blank line leads the text.
    if (!answer.empty())
        text = joined(answer, cr) + cr + cr;
    // The separator after the heading is unconditional, so for a tab with no paragraphs the result
    // ends with the heading and two line breaks.
    return text + "Big Ideas" + cr + cr + joined(bigIdeasParagraphs(tab), cr);
}

} // namespace orbilux
