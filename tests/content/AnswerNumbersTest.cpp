/*
 * Checks that numbers quoted in the challenge answers match what the diagrams draw. Each
 * QuotedNumber names a tab and answer whose paragraphs must contain the quoted text. It also
 * carries a function that sets the orbit through scroll-bar positions, draws the Planet View or
 * Yearly Trends diagram onto a RecordingContext and reads the number back from the drawn texts.
 * Helpers search those texts by prefix and suffix, sweep sols, latitudes or precessions, and turn
 * labels into numbers. Each quote is therefore checked against what the program draws, not against
 * a constant.
 */
#include "content/Answers.h"
#include "model/NumberFormat.h"
#include "model/SimulationState.h"
#include "toolkit/RecordingContext.h"
#include "views/planet/PlanetViewDiagram.h"
#include "views/yearly/YearlyTrendsDiagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace orbilux {
namespace {

// Obliquity in degrees, eccentricity as a fraction and precession in degrees, in the same units
// the answers use.
struct Orbit {
    double obliquity;
    double eccentricity;
    double precession;
};

// A tab set through its scroll-bar positions, as a student sets it.
SimulationState stateWith(Orbit orbit, int tab = PlanetViewTab)
{
    SimulationState s;
    s.setStartingParameters();
    s.setAngleConstants();
    // Scroll positions: obliquity in half degrees (23.5 → 47), eccentricity in thousandths (0.068
    // → 68), precession in whole degrees. lround is used instead of a cast, so a product that
    // lands a hair under a whole number still gives that number.
    s.UpdateVariableOutput(tab, ObliquityVariable, int(std::lround(orbit.obliquity * 2)));
    s.UpdateVariableOutput(tab, EccentricityVariable, int(std::lround(orbit.eccentricity * 1000)));
    s.UpdateVariableOutput(tab, PrecessionVariable, int(std::lround(orbit.precession)));
    return s;
}

// The texts the "Planet View" draws for a sol, a latitude step (0 south
// pole, 180 equator, 360 north pole) and a shading mode.
std::vector<std::string> planetViewTexts(Orbit orbit, int sol, int step, int mode)
{
    SimulationState s = stateWith(orbit);
    PlanetViewOptions options;
    options.sol = sol;
    options.latitudeStep = step;
    options.mode = mode;
    RecordingContext g(700, 687);
    // Every call draws a whole diagram, so the sweeps below draw many times.
    DrawPlanetViewDiagram(g, s, options);
    return g.texts();
}

// The first drawn text that begins (or ends) with the given part; empty when
// there is none.
std::string drawnText(const std::vector<std::string>& texts, const std::string& start, const std::string& end)
{
    for (const std::string& t : texts)
        if (t.starts_with(start) && t.ends_with(end) && t.size() > start.size() + end.size())
            return t;
    return {};
}

// The day's solar energy the "Planet View" prints at a latitude step.
std::string dailyEnergy(Orbit orbit, int sol, int step)
{
    // The empty prefix and the " Wh/m^2" suffix take the energy text whole, unit included.
    return drawnText(planetViewTexts(orbit, sol, step, TotalDailySolarEnergy), "", " Wh/m^2");
}

std::string withoutUnit(const std::string& value)
{
    // Keeps what comes before the first space, so "66,955 Wh/m^2" becomes "66,955"; with no space
    // the whole text is kept.
    return value.substr(0, value.find(' '));
}

// "15,663 Wh/m^2" as 15663.
double energyNumber(std::string value)
{
    // Commas are removed first, then stod reads the leading number and stops at the space; an
    // empty text makes stod throw.
    std::erase(value, ',');
    return std::stod(value);
}

// The northern latitude nearest the equator, in half degrees, that the
// "Planet View" shows with 24 hours of daylight ("85ºN"); empty when none.
std::string firstFullyLitLatitude(Orbit orbit, int sol)
{
    // Steps 180 to 359 run from the equator north, stopping short of the pole, so the first match
    // is the one nearest the equator; step 350 gives 350 / 2 − 90 = 85.
    for (int step = 180; step < 360; ++step)
        if (drawnText(planetViewTexts(orbit, sol, step, HoursDaylight), "", " hr") == "24.0 hr")
            return formatPlain(step / 2.0 - 90) + "ºN";
    return {};
}

std::string declination(Orbit orbit, int sol)
{
    // Read at step 270, which is 45ºN, in the noon illumination mode, taking the text that begins
    // "Dec = ".
    return drawnText(planetViewTexts(orbit, sol, 270, IlluminationAtLocalNoon), "Dec = ", "");
}

// The year of the model, as every diagram of the year computes it.
SimulationState year(Orbit orbit)
{
    SimulationState s = stateWith(orbit);
    // Fills the year's solstice sols that the cases below quote, such as solSummerSolistice and
    // SolWinterSolstice.
    s.CalculateYearOfDeclinations(PlanetViewTab);
    return s;
}

// The season lengths the "Yearly Trends" diagram labels, by season name
// ("NH Winter / SH Summer" → "90 Sols").
std::map<std::string, std::string> seasonLabels(Orbit orbit)
{
    SimulationState s = stateWith(orbit, YearlyTrendsTab);
    RecordingContext g(700, 687);
    DrawYearlyTrendsDiagram(g, s, YearlyTrendsOptions{});
    const std::vector<std::string> texts = g.texts();
    std::map<std::string, std::string> labels;
    // Each " Sols" label is keyed by the text drawn just before it, the season name; starting at 1
    // keeps i − 1 valid, and a repeated name keeps its last label.
    for (size_t i = 1; i < texts.size(); ++i)
        if (texts[i].ends_with(" Sols"))
            labels[texts[i - 1]] = texts[i];
    return labels;
}

int sols(const std::string& label)
{
    // stoi reads the leading integer, so "90 Sols" gives 90.
    return std::stoi(label);
}

// The shortest and the longest season the diagram labels over every
// precession, at eccentricity 0.3.
std::pair<int, int> seasonLengthsAtTheLargestEccentricity()
{
    // SolsPerYear and 0 start as the bounds for the minimum and maximum; the sweep covers 361
    // precessions, 0 to 360 inclusive, and each draws a whole diagram.
    int shortest = SolsPerYear;
    int longest = 0;
    for (int p = 0; p <= 360; ++p) {
        for (const auto& [season, label] : seasonLabels({23.5, 0.3, double(p)})) {
            shortest = std::min(shortest, sols(label));
            longest = std::max(longest, sols(label));
        }
    }
    return {shortest, longest};
}

std::string number(int n)
{
    return std::to_string(n);
}

// The greatest total daily solar energy of the year at either pole, with
// its sol and pole ("13,525 Wh/m^2 on Sol 355 at its South Pole").
std::string greatestAtAPole(Orbit orbit)
{
    std::string best;
    double most = -1;
    // Step 0 is the south pole and 360 the north; the strict > keeps the first sol and pole to
    // reach the peak, so the south pole wins a tie.
    for (int step : {0, 360}) {
        for (int sol = 1; sol <= SolsPerYear; ++sol) {
            const std::string shown = dailyEnergy(orbit, sol, step);
            if (energyNumber(shown) > most) {
                most = energyNumber(shown);
                best = shown + " on Sol " + number(sol) + " at its " + (step == 0 ? "South" : "North") + " Pole";
            }
        }
    }
    return best;
}

std::string percent(double part)
{
    // The pattern gives one decimal: 195 / 365 = 0.5342 becomes "53.4%".
    return formatNumber(100 * part, "##.#") + "%";
}

// why names the case, tab and answer pick the paragraphs from challengeAnswer, and quoted is the
// text those paragraphs must contain.
struct QuotedNumber {
    const char* why;
    int tab;
    int answer;
    const char* quoted;
    std::function<std::string()> shown; // what the program shows for the answer's settings
};

// googletest prints a parameter through this operator, so a failure shows the case name.
std::ostream& operator<<(std::ostream& out, const QuotedNumber& q)
{
    return out << q.why;
}

class AnswerNumbersTest : public testing::TestWithParam<QuotedNumber> {};

TEST_P(AnswerNumbersTest, TheAnswerQuotesWhatTheProgramShows)
{
    const QuotedNumber& q = GetParam();
    std::string answer;
    // Paragraphs are joined with newlines so a quote is searched across the whole answer, and the
    // full answer is printed on failure.
    for (const std::string& paragraph : challengeAnswer(q.tab, q.answer))
        answer += paragraph + "\n";
    EXPECT_NE(answer.find(q.quoted), std::string::npos) << answer;
    // Besides appearing in the answer, the quote must equal exactly what the program shows.
    EXPECT_EQ(q.shown(), q.quoted);
}

// Each orbit is obliquity, eccentricity and precession; the names pair each orbit with the tab
// letter and answer number that use it, and the North and South variants differ only in
// precession.
const Orbit A1{10, 0.1, 30};
const Orbit A3{90, 0, 0};
const Orbit A5{90, 0.1, 0};
const Orbit A7{90, 0, 90};
const Orbit B6{50, 0, 180};
const Orbit NorthPeak{90, 0.3, 90};
const Orbit SouthPeak{90, 0.3, 270};
const Orbit D3{0, 0.3, 0};
const Orbit E1North{24.5, 0.068, 90};
const Orbit E1South{24.5, 0.068, 270};
const Orbit E1LeastNorth{22.5, 0.068, 270};
const Orbit E1LeastSouth{22.5, 0.068, 90};
const Orbit Earth{23.5, 0.017, 256};

// Test names come from each case's why.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerNumbersTest,
    testing::Values(
        QuotedNumber{"A1_85NIsTheFirstFullyLitCircleOnSol1", PlanetOrbitTab, 1, "85ºN",
                     [] { return firstFullyLitLatitude(A1, 1); }},
        QuotedNumber{"A1_Sol313IsTheNorthernSolstice", PlanetOrbitTab, 1, "Sol 313",
                     [] { return "Sol " + number(year(A1).solSummerSolistice); }},
        QuotedNumber{"A1_DeclinationTenOnSol313", PlanetOrbitTab, 1, "declination is 10º",
                     [] { return declination(A1, 313) == "Dec = 10.00º" ? "declination is 10º" : declination(A1, 313); }},
        QuotedNumber{"A1_80NIsTheFirstFullyLitCircleOnSol313", PlanetOrbitTab, 1, "80ºN",
                     [] { return firstFullyLitLatitude(A1, 313); }},
        QuotedNumber{"A3_NorthernSolstice", PlanetOrbitTab, 3, "Sol 278",
                     [] { return "Sol " + number(year(A3).solSummerSolistice); }},
        QuotedNumber{"A3_SouthernSolstice", PlanetOrbitTab, 3, "Sol 95",
                     [] { return "Sol " + number(year(A3).SolWinterSolstice); }},
        QuotedNumber{"A5_NorthernSolstice", PlanetOrbitTab, 5, "Sol 284",
                     [] { return "Sol " + number(year(A5).solSummerSolistice); }},
        QuotedNumber{"A5_SouthernSolstice", PlanetOrbitTab, 5, "Sol 89",
                     [] { return "Sol " + number(year(A5).SolWinterSolstice); }},
        QuotedNumber{"A5_NorthernWinterAndSpring", PlanetOrbitTab, 5, "195 sols (53.4% of the year)",
                     [] {
                         // Winter and spring together give 195 sols, and 195 / 365 gives "53.4%".
                         auto labels = seasonLabels(A5);
                         const int total = sols(labels["NH Winter / SH Summer"]) + sols(labels["NH Spring / SH Fall"]);
                         return number(total) + " sols (" + percent(total / 365.0) + " of the year)";
                     }},
        QuotedNumber{"A5_NorthernSummerAndFall", PlanetOrbitTab, 5, "170 sols (46.6%)",
                     [] {
                         // 170 / 365 = 0.4658 gives "46.6%"; this quote has no "of the year", so
                         // none is added.
                         auto labels = seasonLabels(A5);
                         const int total = sols(labels["NH Summer / SH Winter"]) + sols(labels["NH Fall / SH Spring"]);
                         return number(total) + " sols (" + percent(total / 365.0) + ")";
                     }},
        QuotedNumber{"A7_NorthernSolstice", PlanetOrbitTab, 7, "Sol 4,",
                     [] { return "Sol " + number(year(A7).solSummerSolistice) + ","; }},
        QuotedNumber{"A7_SouthernSolstice", PlanetOrbitTab, 7, "Sol 186",
                     [] { return "Sol " + number(year(A7).SolWinterSolstice); }},
        QuotedNumber{"B6_OverheadWhereTheDeclinationReadsMinus50", PlanetViewTab, 6, "Sols 277 and 278",
                     [] {
                         // Every sol is swept, and the quote holds only if exactly two sols read
                         // −50.00º; otherwise the result is empty.
                         std::vector<int> sols;
                         for (int sol = 1; sol <= SolsPerYear; ++sol)
                             if (declination(B6, sol) == "Dec = -50.00º")
                                 sols.push_back(sol);
                         return sols.size() == 2 ? "Sols " + number(sols[0]) + " and " + number(sols[1]) : "";
                     }},
        QuotedNumber{"B8_NorthPolePeak", PlanetViewTab, 8, "66,955 Wh/m^2",
                     [] { return dailyEnergy(NorthPeak, 4, 360); }},
        QuotedNumber{"B8_SouthPoleTheSame", PlanetViewTab, 8, "66,955",
                     [] { return withoutUnit(dailyEnergy(SouthPeak, 4, 0)); }},
        QuotedNumber{"B8_EarthsGreatestAtAPole", PlanetViewTab, 8, "13,525 Wh/m^2 on Sol 355 at its South Pole",
                     [] { return greatestAtAPole(Earth); }},
        QuotedNumber{"D1_ShortestSeasonAtTheLargestEccentricity", YearlyTrendsTab, 1, "68 sols",
                     [] { return number(seasonLengthsAtTheLargestEccentricity().first) + " sols"; }},
        QuotedNumber{"D1_LongestSeasonAtTheLargestEccentricity", YearlyTrendsTab, 1, "120 sols",
                     [] { return number(seasonLengthsAtTheLargestEccentricity().second) + " sols"; }},
        QuotedNumber{"D3_EquatorAtPerihelion", YearlyTrendsTab, 3, "21,312 Wh/m^2",
                     [] { return dailyEnergy(D3, 4, 180); }},
        QuotedNumber{"D3_EquatorAtAphelion", YearlyTrendsTab, 3, "6,179 Wh/m^2",
                     [] { return dailyEnergy(D3, 186, 180); }},
        QuotedNumber{"D5_NorthPolePeak", YearlyTrendsTab, 5, "66,955 Wh/m^2",
                     [] { return dailyEnergy(NorthPeak, 4, 360); }},
        QuotedNumber{"E1_GreatestAtTheNorthPole", EarthComparisonTab, 1, "15,663 Wh/m^2",
                     [] {
                         // The energy is read on sol 4 only if that is the computed northern
                         // solstice; otherwise the empty result fails the comparison.
                         return year(E1North).solSummerSolistice == 4 ? dailyEnergy(E1North, 4, 360)
                                                                      : "";
                     }},
        QuotedNumber{"E1_GreatestAtTheSouthPoleTheSame", EarthComparisonTab, 1, "15,663",
                     [] { return year(E1South).SolWinterSolstice == 4 ? withoutUnit(dailyEnergy(E1South, 4, 0)) : ""; }},
        QuotedNumber{"E1_LeastAtTheNorthPole", EarthComparisonTab, 1, "11,007 Wh/m^2",
                     [] {
                         // In the same way, sol 186 must be the northern solstice of the
                         // least-energy orbit before its north pole is read.
                         return year(E1LeastNorth).solSummerSolistice == 186
                                    ? dailyEnergy(E1LeastNorth, 186, 360)
                                    : "";
                     }},
        QuotedNumber{"E1_LeastAtTheSouthPoleTheSame", EarthComparisonTab, 1, "11,007",
                     [] {
                         // The mirror case at the south pole: sol 186 must be the southern
                         // solstice.
                         return year(E1LeastSouth).SolWinterSolstice == 186 ? withoutUnit(dailyEnergy(E1LeastSouth, 186, 0)) : "";
                     }},
        QuotedNumber{"E1_EarthTodayAtItsNorthernSolstice", EarthComparisonTab, 1,
                     "12,662 Wh/m^2 at its summer solstice on Sol 172",
                     [] {
                         // The solstice sol is taken from the computed year instead of being
                         // fixed, and the north pole's energy is read on that sol.
                         const int sol = year(Earth).solSummerSolistice;
                         return dailyEnergy(Earth, sol, 360) + " at its summer solstice on Sol " + number(sol);
                     }},
        QuotedNumber{"E1_PercentDifference", EarthComparisonTab, 1, "about 42% more",
                     [] {
                         // 15,663 / 11,007 − 1 = 0.423, and the "###" pattern gives "42".
                         const double greatest = energyNumber(dailyEnergy(E1North, 4, 360));
                         const double least = energyNumber(dailyEnergy(E1LeastNorth, 186, 360));
                         return "about " + formatNumber(100 * (greatest / least - 1), "###") + "% more";
                     }},
        QuotedNumber{"E2_NinetyDegreePolesAgainstEarthsToday", EarthComparisonTab, 2,
                     "2 to 6 times more daily solar radiation at the summer solstice than",
                     [] {
                         // From a circular orbit to the largest eccentricity with the
                         // solstice at perihelion, against either of Earth's poles now.
                         const double circular = energyNumber(dailyEnergy(A7, 4, 360));
                         const double largest = energyNumber(dailyEnergy(NorthPeak, 4, 360));
                         // Earth's poles are read on sols 172 and 355, the solstices quoted
                         // elsewhere in this table; 66,955 / 12,662 ≈ 5.3 and 66,955 / 13,525 ≈
                         // 5.0 both stay within 6.
                         const double earthNorth = energyNumber(dailyEnergy(Earth, 172, 360));
                         const double earthSouth = energyNumber(dailyEnergy(Earth, 355, 0));
                         const bool within = circular / earthSouth >= 2 && circular / earthNorth >= 2 &&
                                             largest / earthSouth <= 6 && largest / earthNorth <= 6;
                         return within ? "2 to 6 times more daily solar radiation at the summer solstice than"
                                       : "outside 2 to 6";
                     }},
        QuotedNumber{"E5_EarthsNorthernSeasons", EarthComparisonTab, 5,
                     "winter lasts 90 days, spring 92, summer 93 and fall 90",
                     [] {
                         // Earth's Yearly Trends labels, read by northern season name.
                         auto labels = seasonLabels(Earth);
                         return "winter lasts " + number(sols(labels["NH Winter / SH Summer"])) + " days, spring " +
                                number(sols(labels["NH Spring / SH Fall"])) + ", summer " +
                                number(sols(labels["NH Summer / SH Winter"])) + " and fall " +
                                number(sols(labels["NH Fall / SH Spring"]));
                     }}),
    [](const auto& info) { return std::string(info.param.why); });

} // namespace
} // namespace orbilux
