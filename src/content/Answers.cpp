/*
 * Stores the challenge answers of five tabs as static text and returns one on request. Each tab
 * has a list of answers in challenge order, and each answer is a list of paragraphs. answersOf
 * picks a tab's list by its id. challengeAnswer, the one function outside the anonymous namespace,
 * takes a 1-based challenge number, checks it against that list and copies the answer's paragraphs
 * into std::string values. Nothing here computes the figures the text cites, and some figures
 * recur across tabs, so an edit to one must be matched in the others.
 */
#include "content/Answers.h"

#include "model/SimulationState.h"

namespace orbilux {
namespace {

using Answer = std::vector<const char*>; // paragraphs

// Every number below is what the tab's diagrams show for the settings the
// answer names; the tests recompute them.

const std::vector<Answer> PlanetOrbitAnswers = {
    {"Answer 1) Daylight Hours:  The part of a latitude circle that is lit is the share of the sol that has "
     "daylight, so a circle that is lit all the way round has 24 hours of daylight (100% of 24 hours). In the "
     "“View from Above” on Sol 1, with obliquity 10º, precession 30º and eccentricity 0.1, the latitude circle at "
     "85ºN is fully lit: 85ºN and every latitude north of it have 24 hours of daylight.",
     "Sol 313 is the northern summer solstice, when the declination is 10º, so 24 hours of daylight reach from "
     "80ºN all the way to the North Pole."},

    {"Answer 2) Obliquity #1:  The obliquity tilts the planet’s axis relative to the plane of its orbit. At 0º "
     "the axis stands perpendicular to the orbital plane.",
     "At 90º the axis lies parallel to the orbital plane. In between, the larger the obliquity, the further the "
     "axis leans away from the perpendicular. Seen from above at obliquity 0º, the North Pole sits on the line "
     "between day and night, right where the line perpendicular to the orbit meets the surface, and every "
     "latitude circle is cut in half by that line; seen from below, the South Pole does the same. As the "
     "obliquity grows, the pole moves away from that point, and the circles near it come to lie wholly in the "
     "lit or the dark half. At 0º the pattern is the same on every sol. Above 0º it changes with the sol: the "
     "axis keeps pointing the same way in space while the planet moves around the star, so each pole leans "
     "towards the star at one time of the year and away from it half a year later."},

    {"Answer 3) Obliquity #2:  The North Pole faces the star directly on Sol 278, the northern summer solstice, "
     "and the South Pole on Sol 95, the southern summer solstice. The 182 or 183 sols between them are half a "
     "year, give or take half a sol.",
     "On each of these sols the pole that faces the star has the star at its zenith for 24 hours, while the "
     "other pole is halfway through its six months of darkness."},

    {"Answer 4) Eccentricity #1:  A larger eccentricity stretches the orbit into a longer ellipse. The star stays "
     "at one of the ellipse’s two foci, which both lie on the major axis, the long axis of the ellipse; the "
     "shorter minor axis crosses it at right angles at its midpoint.",
     "Because the star sits at a focus and not at the centre, one end of the major axis is the point of the "
     "orbit nearest the star (perihelion) and the other end is the point farthest from it (aphelion)."},

    {"Answer 5) Eccentricity #2:  The North Pole faces the star on Sol 284, the northern summer solstice, and the "
     "South Pole on Sol 89, the southern summer solstice. From Sol 89 to Sol 284 there are 195 sols (53.4% of the "
     "year), and from Sol 284 on to Sol 89 there are 170 sols (46.6%). So the northern winter and spring together "
     "last longer than its summer and fall, and in the south it is the other way round. In question 3 the two "
     "halves of the year were equal."},

    {"Answer 6) Precession #1:  Precession turns the direction in which the axis points, but not its angle to the "
     "orbital plane, which is the obliquity. So it mainly decides when the solstices and equinoxes occur. At "
     "obliquity 0º the axis is perpendicular to the orbit, and turning it changes nothing. The eccentricity also "
     "affects the timing of the seasons, because it changes their lengths."},

    {"Answer 7) Precession #2:  The North Pole faces the star on Sol 4, the northern summer solstice, and the "
     "South Pole on Sol 186, the southern summer solstice. They are 182 or 183 sols apart: half a year, give or "
     "take half a sol. As in question 3 the two halves of the year are equal, but the precession has moved the "
     "solstices; in question 5 the eccentricity made the halves unequal."},

    {"Answer 8) Polar Circles:  On Sol 4 someone at the equator sees the star stay on the horizon due north all "
     "day; on Sol 186 it stays on the horizon due south. With obliquity 90º every latitude away from the equator "
     "has at least one sol with 24 hours of daylight, and so does the equator itself, where on these two sols "
     "the star stays on the horizon without setting. So the polar circle, the latitude nearest the equator with "
     "24 hours of daylight, is the equator itself: 90º minus the obliquity of 90º gives 0º.",
     "Seen from above or from below the orbit, the polar circle always passes through the point where the line "
     "through the planet’s centre, perpendicular to the orbit, meets the surface."},

    {"Answer 9) Tropic Circles:  With obliquity 50º the star reaches the zenith at local noon as far south as "
     "50ºS and as far north as 50ºN, whatever the eccentricity and the precession: these two latitudes are the "
     "tropic circles. Between them the star stands overhead at local noon twice a year. The latitude of a tropic "
     "circle always equals the obliquity."},

    {"Answer 10) Tropic and Polar Circles: Yes. With obliquity 45º, whatever the precession and the eccentricity, "
     "45ºN and 45ºS are both tropic circles and polar circles. At the equinoxes they have 12 hours of daylight and "
     "12 hours of darkness, with the star rising due east and setting due west. At their summer solstice they have "
     "24 hours of daylight: the star stands overhead at local noon and just touches the horizon at local midnight, a "
     "very warm day. At their winter solstice the star only touches the horizon at local noon and the whole sol is "
     "dark, a very cold day."},
};

// Eight answers, so challenge numbers 1 to 8. Answer 1 has two paragraphs, answer 3 three, and the
// rest one each. The 66,955 Wh/m^2 of answer 8 (obliquity 90º, eccentricity 0.3, precession 90º or
// 270º) is the same figure Yearly Trends answer 5 gives. Answer 8 names Sol 4 as perihelion, and
// Yearly Trends answer 3 names Sol 186 as aphelion, the same two sols Planet Orbit answer 8 uses.
const std::vector<Answer> PlanetViewAnswers = {
    {"Answer 1) Obliquity #1:  At obliquity 0º every place except the poles has 12 hours of daylight on every sol "
     "of the year, and at the poles the star moves along the horizon all year.",
     "At the equinoxes every place except the poles has 12 hours of daylight, while the poles are turning towards "
     "six months of darkness or of daylight. Towards the solstices, the larger the obliquity, the larger the area "
     "of each hemisphere that has complete darkness or complete daylight. At 90º each hemisphere is completely "
     "dark or completely lit for 24 hours at the solstices."},

    {"Answer 2) Obliquity #2:  Radiation on level ground is most intense when the star is directly overhead, with "
     "a beam spread of 1. At obliquity 0º the star is overhead at local noon only at the equator. As the "
     "obliquity grows, more latitudes reach a local noon sun angle of 90º at some time of the year, and at the "
     "summer solstice the latitude with a noon angle of 90º equals the obliquity. So a larger obliquity lets the "
     "star warm more of the planet strongly, at different times of the year."},

    {"Answer 3) Obliquity #3:  The total daily solar energy depends on the hours of daylight and on how high the "
     "star climbs during the day. It is greatest when the star stays overhead all day, which happens at a pole at "
     "its summer solstice when the obliquity is 90º. But with six months of darkness, high obliquities give the "
     "poles deadly hot summers that turn quickly into frigid winters (the star sinks from overhead to the "
     "horizon within a quarter of a year and then stays down for six months), and even the equator swings from warm "
     "equinoxes to cold solstices, when the star stays on the horizon for 24 hours.",
     "High obliquities still give climate regimes, but unlike Earth’s: the tropics have two cold and two warm "
     "periods a year, while the midlatitudes have long stretches of full daylight and of darkness and the star "
     "overhead twice a year, and so a long warm-to-hot period and a long very cold one.",
     "The night/day heating varies greatly over the year. At 90º each latitude has a sol on which the star does "
     "not move in the sky (its hemisphere’s summer solstice; the equator has two such sols, with the star on the "
     "horizon), and every latitude except the equator has at least one sol of complete darkness."},

    {"Answer 4) Eccentricity:  With the obliquity and the precession fixed, the eccentricity does not change the "
     "yearly pattern or the range of the hours of daylight and the local noon star angle: each latitude keeps "
     "practically the same longest and shortest days and the same highest and lowest noon star, although a "
     "given sol can fall a little earlier or later in that pattern. The eccentricity does change the total daily "
     "solar energy, because the distance between the star and the planet varies through the year: the radiation "
     "is more intense when they are closer and less intense when they are farther apart. This yearly variation "
     "shapes the day/night heating, the seasons and the climate regimes, in a way that depends on when it "
     "happens, which the precession sets."},

    {"Answer 5) Precession:  For a chosen obliquity and eccentricity, sweeping the precession gives patterns like "
     "stepping through the sols (days) of a year. A year is one 360º trip around the orbit, and turning the "
     "precession from 0º to 360º runs through the year’s course of daylight hours, local noon sun angle and "
     "total daily solar radiation at a latitude. So the precession moves the timing of the seasons, which "
     "affects the night/day cycles and the climate regimes when the eccentricity is above 0."},

    {"Answer 6) Tropic Circle:  The star stands directly overhead at local noon at 50ºS on Sols 277 and 278, when "
     "the diagram shows a declination of -50.00º. On each of these sols the person at 50ºS has 24 hours of "
     "daylight: the star circles the sky without setting and is still 10º above the horizon at local midnight."},

    {"Answer 7) Total Daily Solar Energy #1:  With obliquity 0º the star stays on the horizon all year at both "
     "poles, whatever the eccentricity and the precession, so its radiation never strikes the ground there. The "
     "poles then receive no solar energy on any sol and stay bitterly cold all year."},

    {"Answer 8) Total Daily Solar Energy #2:  Because the poles can have 24 hours of daylight, they receive the "
     "largest total daily solar radiation. This is true for Earth’s obliquity of 23.5º but not at 0º, when the "
     "poles get no starlight all year; at 90º the poles get tremendously intense daily radiation. Perihelion "
     "falls on Sol 4 (January 4 on Earth), so a pole’s radiation peaks when the precession puts its summer "
     "solstice there: the North Pole receives 66,955 Wh/m^2 on Sol 4 with obliquity 90º, eccentricity 0.3 (the "
     "largest the simulation allows) and precession 90º, and the South Pole receives the same with precession "
     "270º. Earth’s greatest is far less: 13,525 Wh/m^2 on Sol 355 at its South Pole, whose summer solstice "
     "lies near perihelion."},
};

// Four answers of one paragraph each, so only numbers 1 to 4 give text here;
// challengeAnswer(DailyTrendsTab, 5) returns an empty vector.
const std::vector<Answer> DailyTrendsAnswers = {
    {"Answer 1) Eccentricity:  At obliquity 0º the eccentricity does not change the star’s path across the sky. "
     "As the obliquity grows, the eccentricity shifts the declination circle slightly, because it changes the "
     "lengths of the seasons."},

    {"Answer 2) Precession: At obliquity 0º there are no seasons for the precession to shift. Above 0º, changing "
     "the precession turns the tilted axis and so moves the timing of the seasons."},

    {"Answer 3) Hours of Daylight:  None, except one: with obliquity 90º, at a solstice the equator has the star "
     "on the horizon for 24 hours that day. At all other times the equator has half of the sol in darkness and "
     "half in daylight: whatever the obliquity, the eccentricity and the precession, the star is up for 12 hours "
     "of every sol there."},

    {"Answer 4) Local Noon Star Angle: With obliquity 90º, at a solstice (declination 90º or -90º) the star does not "
     "move in the sky. Away from the equator the star stays below the horizon all day on that latitude’s winter "
     "solstice. The equator sees the star on the horizon due north for 24 hours at the northern summer solstice and "
     "due south for 24 hours at the southern one. At a northern latitude, on the northern summer solstice, the star "
     "stands as many degrees above the horizon as the latitude, due north, for 24 hours; at a southern latitude "
     "likewise, due south, on the southern summer solstice."},
};

const std::vector<Answer> YearlyTrendsAnswers = {
    {"Answer 1) Duration of Seasons:  With eccentricity 0 and a fixed precession the obliquity does not change the "
     "lengths of the seasons, and with eccentricity 0 the precession does not either: each season lasts a quarter of "
     "the year. The eccentricity does: at the largest eccentricity, 0.3, depending on the precession, the shortest "
     "season can last only 68 sols and the longest 120 sols. The shortest season is the one around perihelion and "
     "the longest the one around aphelion: the nearer the planet is to the star, the stronger their attraction and "
     "the faster the planet moves; at aphelion the attraction is weakest and the planet slowest."},

    {"Answer 2) Timing of Seasons:  The obliquity changes how strongly the seasons differ, not their length or "
     "their timing. The eccentricity changes their lengths, making some longer and others shorter, which in a "
     "sense shifts their timing: the solstices and equinoxes move a little earlier or later, while the middle "
     "of each season moves only slowly. The precession controls the timing: changing it moves the season "
     "boundaries across the graph of the year, evenly when the eccentricity is 0 and unevenly when it is "
     "larger, because the planet then moves faster near perihelion."},

    {"Answer 3) Intensity Change Between Seasons:  With eccentricity 0 the precession has no effect on how "
     "intense the seasons are, but the eccentricity has. Set the obliquity to 0º and one latitude to 0º, show the "
     "total daily solar energy and change the eccentricity. The star is overhead at local noon every day and "
     "there are always 12 hours of daylight, so the daily energy varies only with the distance between the star "
     "and the planet. The Planet View gives the exact values for eccentricity 0.3: at perihelion (Sol 4) the "
     "equator receives 21,312 Wh/m^2 and at aphelion (Sol 186) 6,179 Wh/m^2, more than 70% less. So the tropics "
     "would have seasons: much hotter near Sol 4, much cooler near Sol 186, with transitions in between.",
     "With a large eccentricity and obliquity 0º, the contrast between the seasons that the distance causes "
     "weakens away from the equator, because the beam spread grows.",
     "In all conditions a larger obliquity strengthens the contrast between the seasons, most of all at 90º. "
     "Eccentricity together with precession can make it stronger still, above all when the summer solstice "
     "falls near perihelion and the winter solstice near aphelion. The hemisphere whose winter solstice falls "
     "near perihelion and whose summer solstice falls near aphelion has a smaller contrast. With the equinoxes "
     "near perihelion and aphelion, both hemispheres have seasons of similar intensity."},

    {"Answer 4) Night/Day Heating Cycles:  The daily heating follows the hours of daylight: the ground warms "
     "while the star is up and cools in the dark. At the poles there is no night-time cooling while the star "
     "stays up, for six months at a time when the obliquity is above 0º.",
     "The higher the star, the smaller the beam spread and the stronger the heating around local noon. So at "
     "obliquity 0º, where every place but the poles has 12 hours of daylight all year, steady night/day cycles "
     "occur everywhere but at the poles. Higher latitudes warm less, because their noon star is lower, but they "
     "still have night/day cycles. As the obliquity rises above 0º, the hours of daylight and the height of the "
     "noon star change through the year: the cycles grow stronger in summer, with long days and a high star, and "
     "weaker in winter, and at high latitudes they give way to spans of constant daylight or darkness.",
     "A larger eccentricity makes the star’s radiation vary more over the year: near perihelion the days warm "
     "more at every latitude where the star is up, and near aphelion they warm less.",
     "The precession moves the seasons relative to perihelion and aphelion, so it affects the night/day heating "
     "only indirectly."},

    {"Answer 5) Total Daily Solar Radiation:  The greatest comes with obliquity 90º, the eccentricity at its largest "
     "possible value (0.3 here), and the precession set so that a summer solstice falls at perihelion (Sol 4). The "
     "obliquity must be 90º so that a pole has the star overhead all day; the eccentricity must be largest so that "
     "at perihelion the planet comes as close to the star as it can, since the radiation grows with one over the "
     "square of the distance; and the summer solstice must fall at perihelion so that both happen on the same sol. "
     "Because a pole is lit for all 24 hours at its summer solstice, the North Pole receives its greatest daily "
     "total, 66,955 Wh/m^2, when the precession is 90º; with precession 270º the South Pole faces the star at "
     "perihelion and receives the same."},
};

// Seven answers: answer 2 has five paragraphs, answers 5 and 7 four each, answer 4 three, answers
// 1 and 6 two each, and answer 3 one. Answer 1's ratio follows from its own figures: 15,663 /
// 11,007 ≈ 1.42, about 42% more. Its 0.068 and 22.5º are named as the nearest and lowest available
// settings, so they follow the slider steps. Answer 5's season lengths sum to a full year: 90 + 92
// + 93 + 90 = 365.
const std::vector<Answer> EarthComparisonAnswers = {
    {"Answer 1) Milankovitch Cycles on Earth:  The greatest total daily solar energy at a pole at its summer "
     "solstice is 15,663 Wh/m^2, with obliquity 24.5º, eccentricity 0.068 (the setting nearest 0.0679) and the "
     "precession set so that the summer solstice falls on Sol 4, at perihelion: 90º for the North Pole, 270º for the "
     "South Pole.",
     "The least at a pole at its summer solstice is 11,007 Wh/m^2, with obliquity 22.5º (the lowest setting "
     "within Earth’s range), eccentricity 0.068 and the summer solstice at aphelion (Sol 186): precession "
     "270º for the North Pole, 90º for the South Pole. The greatest is about 42% more than the least. With "
     "Earth’s present values (obliquity 23.5º, eccentricity 0.017, precession 256º) the North Pole receives "
     "12,662 Wh/m^2 at its summer solstice on Sol 172, between the two."},

    {"Answer 2) Creation of Ice Ages:  At obliquity 0º both poles would be cold all year, and ice would most "
     "likely cover them. Snow and ice reflect sunlight strongly, which keeps the region cold even in summer and "
     "cools the neighbouring regions, so ice could last at lower latitudes too: there would be permanent ice caps "
     "at both poles.",
     "At obliquity 90º the poles would get 2 to 6 times more daily solar radiation at the summer solstice than "
     "Earth’s poles get at theirs now, a deadly heat that melts the ice formed during the six dark months. The "
     "exposed water or land absorbs more sunlight and heats the region further.",
     "Earth’s obliquity varies by only 2.4º and stays low (22.1º to 24.5º), so its poles warm less, especially "
     "where ice lasts all year. An ice age starts and grows stronger when reflective ice survives the whole year, "
     "since the sunlight it reflects in spring and summer keeps the region cool and helps the ice spread to lower "
     "latitudes.",
     "So cool polar springs and summers favour ice ages. Fall and winter are always cold at the poles, because of "
     "the six dark months.",
     "The North Pole has its coolest spring and summer with the lowest obliquity (22.5º here, the lowest setting "
     "within Earth’s range), the greatest eccentricity (0.068) and precession 270º, which puts its summer solstice "
     "at aphelion, the point of the orbit farthest from the Sun. With those settings the South Pole’s summer "
     "solstice falls at perihelion, with more radiation to melt ice. The southern polar regions are coolest with "
     "obliquity 22.5º, eccentricity 0.068 and precession 90º, 180º out of phase with the northern case. Within "
     "Earth’s range a low obliquity cools the summers of both poles, but the precession can put only one pole’s "
     "summer at aphelion at a time, so the orbit alone can hardly give both poles their coolest summers at once; "
     "global wind and ocean-current patterns, a later topic, help to bring ice ages to both poles together."},

    {"Answer 3) Loss of Ice Ages:  If the polar ice melts completely in spring and summer, water or land takes its "
     "place and absorbs far more sunlight, which heats the region further. More solar radiation at the poles in "
     "spring and summer melts more ice and tends to end an ice age. This happens with the largest obliquity "
     "(24.5º), the largest eccentricity (0.068) and the summer solstice at perihelion (Sol 4 for Earth)."},

    {"Answer 4) Day/Night Heating Cycles:  Earth’s tropics have steady day/night cycles, with roughly half of "
     "each day light and half dark and the Sun near the zenith at local noon. The midlatitudes have a wide range "
     "over the year: long days and a high noon Sun in summer, mostly darkness and a low noon Sun in winter. The "
     "polar regions have little or no daily heating cycle, with up to half a year of daylight and half a year of "
     "darkness.",
     "As the obliquity grows, the tropics keep the steadiest daylight, but the star’s height changes more sharply "
     "twice a year. The midlatitudes see larger changes in the share of daylight and in the local noon sun angle. "
     "The polar regions keep their long periods of daylight and darkness, but the star climbs much higher, so "
     "their springs and summers are warm.",
     "As the eccentricity grows, the tropics have larger daily temperature changes near perihelion and smaller "
     "ones near aphelion, and so do the midlatitudes. The poles still have no daily cycle: long darkness, and "
     "long spans with the star at a constant angle above the horizon for 24 hours. The precession decides "
     "whether perihelion falls in a hemisphere’s summer or its winter, and so which season gets the stronger "
     "and which the weaker day/night cycles."},

    {"Answer 5) Seasons:  Earth’s obliquity gives it seasons, and its small eccentricity makes them nearly equal in "
     "length: in the Northern Hemisphere winter lasts 90 days, spring 92, summer 93 and fall 90. The warm tropics "
     "change little with the seasons. The midlatitudes have four distinct seasons: a cold winter, a transitional "
     "spring, a warm summer and a transitional fall. The polar regions are bitterly cold in winter and cold in fall "
     "and spring, with a short summer that is perhaps just above freezing, depending on the ground: colder over ice, "
     "slightly warmer over land.",
     "With both the obliquity and the eccentricity at or near zero there are no seasons: the tropics are always "
     "warm, the midlatitudes temperate and the poles deadly cold.",
     "As the obliquity grows, the seasonal change grows: the tropics get two mild-to-cold periods a year, the "
     "poles one very warm to hot summer, and the midlatitudes four seasons with larger differences in "
     "temperature.",
     "As the eccentricity grows, the seasons that fall near perihelion become warmer and those near aphelion "
     "colder, depending on where the solstices and equinoxes lie. The precession decides when the seasons fall "
     "relative to perihelion and aphelion."},

    {"Answer 6) Climate Regimes:  As the obliquity grows, the tropics get two mild-to-cold periods a year, the "
     "poles one very warm to hot summer, and the midlatitudes four seasons with larger differences in "
     "temperature.",
     "As the eccentricity grows, the tropics develop a hot period near perihelion that turns into a cold period "
     "near aphelion. In the midlatitudes and the polar regions the seasons near perihelion become warmer and "
     "those near aphelion colder, depending on where the solstices and equinoxes lie. The precession decides when "
     "the seasons fall relative to perihelion and aphelion."},

    {"Answer 7) Complex Life:  Extremophiles show that life can arise and last in very hot and very cold conditions, "
     "but complex life and a developed food chain need temperate conditions, with liquid water readily available "
     "(which needs enough water on the planet), and a climate that stays stable over long times. Some of Earth’s "
     "large climate changes of the past caused mass extinctions, mostly of animals, though none was severe enough to "
     "end all complex life. If a planet’s whole ocean froze or boiled away, complex life of the kind found on Earth "
     "would die out.",
     "A climate that stays stable over a long time greatly helps complex life to develop and evolve, since "
     "simple life forms would struggle with rapid climate change or with extreme daily or seasonal swings in "
     "temperature. This needs an obliquity and an eccentricity that are both low and change little.",
     "With a large eccentricity the whole planet would go through large swings in temperature at some time of "
     "the year, which is hard on single-celled life. Animals that migrate or hibernate might cope, but it is "
     "doubtful that simple single-celled organisms could last the eons needed to evolve into them.",
     "For further reading, Peter D. Ward and Donald Brownlee’s book “Rare Earth: Why Complex Life Is Uncommon in "
     "the Universe” (2000) discusses how Earth’s climate and orbit have shaped the evolution of its life forms, "
     "and it touches on many of the remaining topics of Earth system science."},
};

// Returns a pointer to one of the static lists, which live for the whole program, or null for any
// id without answers; callers only read through it.
const std::vector<Answer>* answersOf(int tab)
{
    switch (tab) {
    // Planet Orbit's ten answers use a 365-sol year. In answer 5, the 195 and 170 sols sum to 365
    // and give 195 / 365 = 53.4% and 170 / 365 = 46.6%. In answer 3, Sol 95 to Sol 278 is 183
    // sols, leaving 182. In answer 7, Sol 4 to Sol 186 is 182, leaving 183.
    case PlanetOrbitTab:
        return &PlanetOrbitAnswers;
    case PlanetViewTab:
        return &PlanetViewAnswers;
    case DailyTrendsTab:
        return &DailyTrendsAnswers;
    case YearlyTrendsTab:
        return &YearlyTrendsAnswers;
    case EarthComparisonTab:
        return &EarthComparisonAnswers;
    // Any id not listed above ends here, and challengeAnswer turns the null into an empty result.
    default:
        return nullptr;
    }
}

} // namespace

// k is the challenge number counted from 1, as in the answer titles. Example: (YearlyTrendsTab, 3)
// returns the three paragraphs of "Intensity Change Between Seasons". (YearlyTrendsTab, 0),
// (YearlyTrendsTab, 6) and any call for an unlisted tab return an empty vector.
std::vector<std::string> challengeAnswer(int tab, int k)
{
    const std::vector<Answer>* answers = answersOf(tab);
    // The null test comes first, so size() is never called through a null pointer. Casting size()
    // to int keeps the comparison signed, so a negative k is rejected rather than converted to a
    // huge unsigned value.
    if (!answers || k < 1 || k > int(answers->size()))
        return {};
    // k − 1 turns the 1-based number into an index, which is within range after the check above.
    const Answer& answer = (*answers)[size_t(k - 1)];
    // Each const char* paragraph is copied into a new std::string, in order, so the result does
    // not point into the static tables.
    return {answer.begin(), answer.end()};
}

} // namespace orbilux
