/*
 * Stores the challenge questions of the five simulation tabs and serves them by tab and 1-based
 * number. questionsOf picks a tab's array as a span, and challengeCount and challengeQuestion read
 * from it. challengeText adds item 0 as the tab's introduction, so a menu index maps straight
 * through: index 0 is the introduction and index k is question k. Any other tab gets an empty
 * span, so its count is 0 and every question is empty.
 */
#include "content/Challenges.h"

#include "model/SimulationState.h"

#include <array>
#include <span>

namespace orbilux {
namespace {

// Each question keeps the settings a student sets on the tab's controls, so
// that the answer's numbers are the ones the diagram then shows.

constexpr std::array PlanetOrbitQuestions = {
    "On Sol 1, with obliquity 10º, precession 30º and eccentricity 0.1, which latitude or latitudes have 24 hours "
    "of daylight? Which latitudes have 24 hours of daylight on Sol 313?",

    "View the orbit from the side with obliquity 0º, eccentricity 0 and precession 90º. Move the obliquity slider "
    "up and down and describe the patterns you see. Compare them with the views from above and from below. Do the "
    "patterns change with the sol?",

    "Set the obliquity to 90º, the eccentricity to 0 and the precession to 0º. On which sol does the North Pole "
    "face the star directly, and on which sol does the South Pole? How many sols lie between the two, and what "
    "conditions do the poles have on those two sols?",

    "Set the obliquity to 0º, the eccentricity to 0 and the precession to 0º. Move the eccentricity slider up and "
    "down and describe the patterns you see in the orbit.",

    "Set the obliquity to 90º, the eccentricity to 0.1 and the precession to 0º. On which sol does each pole face "
    "the star directly, and how many sols lie between the two? How do your results compare with those of "
    "question 3?",

    "Set the obliquity to 90º, the eccentricity to 0 and the precession to 0º. Move the precession slider up and "
    "down and describe the patterns you see. Does the same happen when the obliquity is 0º?",

    "Set both the obliquity and the precession to 90º and the eccentricity to 0.0. On which sol does each pole "
    "face the star directly, and how many sols lie between the two? How do your results compare with those of "
    "questions 3 and 5?",

    "A polar circle is the latitude nearest the equator that has 24 hours of daylight at some time of the year. "
    "On Sol 4, with the obliquity and the precession at 90º and the eccentricity at 0.0, what does someone "
    "standing on the equator experience? What do they experience on Sol 186?",

    "View the orbit from the side with “Special Latitudes” ticked. For a planet whose declination reaches 50º (set "
    "the obliquity to 50º), with eccentricity 0 and precession 0º, what range of latitudes can have the star "
    "directly overhead? Does this range change with the eccentricity? Does it change with the precession?",

    "Can one latitude be both a tropic circle and a polar circle, with the star overhead at local noon and 24 "
    "hours of daylight at one time of the year, and 24 hours of darkness about half a year later? "
    "Which conditions create this, and what are such days like?",
};

// Eight questions for Planet View. Questions 2 to 5 refer back to earlier ones by number, so their
// order within the array is part of the content.
constexpr std::array PlanetViewQuestions = {
    "Choose the “Hours Daylight” diagram and set the obliquity to 0º, the eccentricity to 0 and the precession to "
    "0º. Watch the hours of daylight over the planet through the year from either viewpoint. Then raise the "
    "obliquity in steps of 10º, leaving everything else unchanged. How does the distribution of daylight change "
    "as the obliquity rises and falls?",

    "Repeat the experiment of question 1 with the “Local Noon Sun Angle” diagram: start at obliquity 0º and raise "
    "it in steps of 10º, with eccentricity 0 and precession 0º. How does the star’s angle at local noon change "
    "through the year as the obliquity rises and falls?",

    "Repeat the same experiment with the “Total Daily Solar Energy” diagram. How does the energy reaching the "
    "surface change through the year as the obliquity changes? How are the day/night cycles, the seasons and the "
    "climate regimes affected?",

    "Explore the eccentricity as you explored the obliquity in questions 1 to 3 (hours of daylight, local noon "
    "star angle and total daily solar energy), with the obliquity and the precession at Earth’s 23.5º and 256º. "
    "How does the energy change through the year as the eccentricity rises and falls? How are the day/night "
    "cycles, the seasons and the climate regimes affected?",

    "Explore the precession as you explored the obliquity and the eccentricity in questions 1 to 4, with the "
    "obliquity and the eccentricity at Earth’s 23.5º and 0.017. How do the hours of daylight, the local noon star "
    "angle and the total daily solar energy change as the precession changes? How are the day/night cycles, the "
    "seasons and the climate regimes affected?",

    "Choose the “Illumination At Local Noon” diagram and set the obliquity to 50º, the eccentricity to 0 and the "
    "precession to 180º. On which sols does the star stand directly overhead at local noon for someone at 50ºS? "
    "What does that person experience through the sol?",

    "Which orbital settings give a latitude no total daily solar energy at any time of the year? What would the "
    "climate at that latitude be like through the year?",

    "Which orbital settings, latitude and sol give the greatest total daily solar energy? How does it compare with "
    "Earth, whose obliquity is 23.5º, eccentricity 0.017 and precession 256º?",
};

// Four questions for Daily Trends.
constexpr std::array DailyTrendsQuestions = {
    "When the obliquity is 0º, does the eccentricity change the star’s daily movement across the sky? Does it "
    "change that movement when the obliquity is above zero? What causes the patterns you see?",

    "When the obliquity is 0º, does the precession change the star’s daily movement across the sky? Does it "
    "change that movement when the obliquity is above zero? What causes the patterns you see?",

    "Which orbital settings give the equator more or less than 12 hours of daylight at some time of the year? Try "
    "different obliquities, eccentricities and precessions and watch the star’s path.",

    "Which orbital settings keep the star at the position of its local noon angle all day long, so that it does "
    "not seem to move across the sky at all?",
};

// Five questions for Yearly Trends; question 3 relies on the results of questions 1 and 2.
constexpr std::array YearlyTrendsQuestions = {
    "Design controlled experiments to find out how the obliquity, the eccentricity and the precession affect the "
    "length of the seasons. Change one variable at a time and keep the other two fixed.",

    "Design controlled experiments to find out how the obliquity, the eccentricity and the precession affect the "
    "timing of the seasons. Change one variable at a time and keep the other two fixed.",

    "Design controlled experiments to find out how the obliquity, the eccentricity and the precession affect the "
    "intensity of the seasons. The eccentricity is the hardest of the three; your experiments from questions 1 "
    "and 2 will help.",

    "Design controlled experiments to find out how the obliquity, the eccentricity and the precession affect the "
    "night/day heating cycles. Change one variable at a time and keep the other two fixed.",

    "Which conditions give the planet the greatest total daily solar radiation? Explain why each orbital variable "
    "needs its own particular value, drawing on the results of your earlier experiments.",
};

// Seven questions for Earth Comparison. The first three quote the same Milankovitch ranges as the
// Overview's second Big Ideas paragraph.
constexpr std::array EarthComparisonQuestions = {
    "In the Milankovitch cycles Earth’s obliquity varies between 22.1º and 24.5º, its eccentricity between "
    "0.000055 and 0.0679, and its precession through 0º to 360º. Which conditions give the poles the highest and "
    "the lowest total daily solar energy at the summer solstice? What is the percent difference between the two, "
    "and how do they compare with Earth’s present values (obliquity 23.5º, eccentricity 0.017, precession 256º)?",

    "Which conditions of Earth’s Milankovitch cycles tend to start ice ages? Remember that Earth’s obliquity "
    "varies between 22.1º and 24.5º, its eccentricity between 0.000055 and 0.0679, and its precession through 0º "
    "to 360º.",

    "Which conditions of Earth’s Milankovitch cycles tend to end ice ages? Remember that Earth’s obliquity varies "
    "between 22.1º and 24.5º, its eccentricity between 0.000055 and 0.0679, and its precession through 0º to "
    "360º.",

    "Strong day/night heating cycles need periods of darkness and daylight, a large change in the star’s angle "
    "above the horizon, or both. How do the obliquity, the eccentricity and the precession affect these diurnal "
    "cycles?",

    "Compare the planet’s seasons with Earth’s. How do the obliquity, the eccentricity and the precession explain "
    "the differences and the likenesses that you find?",

    "Earth has three climate regimes: the tropics, the temperate mid-latitudes and the polar regions. How do the "
    "obliquity, the eccentricity and the precession affect each of these regimes?",

    "Complex life evolved and survived on Earth. How do the obliquity, the eccentricity and the precession affect "
    "whether complex life can evolve on a planet and be supported there?",
};

// Returns a view over the tab's array, which has static storage, so the span stays valid after the
// call. Each array is deduced as a std::array of const char* sized by its question count, and that
// size becomes the span's size. Order inside each array is content: Planet Orbit questions 5 and 7
// compare with questions 3 and 5. The same number k also selects the answer in the Big Ideas text.
std::span<const char* const> questionsOf(int tab)
{
    switch (tab) {
    case PlanetOrbitTab:
        return PlanetOrbitQuestions;
    case PlanetViewTab:
        return PlanetViewQuestions;
    case DailyTrendsTab:
        return DailyTrendsQuestions;
    case YearlyTrendsTab:
        return YearlyTrendsQuestions;
    case EarthComparisonTab:
        return EarthComparisonQuestions;
    default:
        // Overview and unknown tab numbers get an empty span, which gives a count of 0.
        return {};
    }
}

} // namespace

// The counts are 10, 8, 4, 5 and 7 from Planet Orbit to Earth Comparison, and 0 for any other tab.
int challengeCount(int tab)
{
    return int(questionsOf(tab).size());
}

std::string challengeQuestion(int tab, int k)
{
    const auto questions = questionsOf(tab);
    // Numbers are 1-based, and k = 0 or any k past the count gives an empty string. For Planet
    // View, k = 8 reads index 7, the last question, while k = 9 returns empty.
    if (k < 1 || k > int(questions.size()))
        return {};
    // The element is a const char*, from which a new std::string is built.
    return questions[size_t(k - 1)];
}

// Item 0 gives the introduction built with cr, and any other item is passed on as a question
// number, so negative or too large items give an empty string. The questions hold no line breaks
// of their own, so cr matters only for the introduction.
std::string challengeText(int tab, int item, const std::string& cr)
{
    if (item == 0)
        return challengeIntroduction(tab, cr);
    return challengeQuestion(tab, item);
}

} // namespace orbilux
