#include "content/Answers.h"
#include "model/NumberFormat.h"
#include "model/SimulationState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace orbilux {
namespace {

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
    s.UpdateVariableOutput(tab, ObliquityVariable, int(std::lround(orbit.obliquity * 2)));
    s.UpdateVariableOutput(tab, EccentricityVariable, int(std::lround(orbit.eccentricity * 1000)));
    s.UpdateVariableOutput(tab, PrecessionVariable, int(std::lround(orbit.precession)));
    return s;
}

// What the "Planet View" works out for a sol: the declination and the
// factor of the day's energy at the planet's distance.
struct SolValues {
    double declination;
    double energyFactor;
};

SolValues planetViewSol(SimulationState& s, int sol, int tab = PlanetViewTab)
{
    s.CalculateOrbitalParameters(tab, 1000);
    const double m = orbitAngle(sol, s.Pi);
    const double x = s.MajorEllipticalAxis[tab] * std::cos(m);
    const double y = s.MinorEllipticalAxis[tab] * std::sin(m);
    s.CalculateDeclination(tab, x, y);
    const double a = s.MajorEllipticalAxis[tab];
    const double c = s.cFocus[tab];
    return {s.Declination, SolarConstant * a * a * (24 / s.Pi) / ((x - c) * (x - c) + y * y)};
}

// The day's solar energy on level ground at latitude step i (0 south pole,
// 360 north pole), in Wh/m², as the diagram prints it.
std::string dailyEnergy(Orbit orbit, int sol, int step)
{
    SimulationState s = stateWith(orbit);
    const auto [d, S] = planetViewSol(s, sol);
    const double phi = double(step) / 2 - 90;
    double e = 0;
    if (step == 0)
        e = d < 0 ? -S * s.Pi * std::sin(d * s.DtR) : 0;
    else if (step == 360)
        e = d > 0 ? S * s.Pi * std::sin(d * s.DtR) : 0;
    else {
        const double x = std::clamp(-std::tan(phi * s.DtR) * std::tan(d * s.DtR), -1.0, 1.0);
        const double h0 = std::acos(x);
        e = S * (std::cos(phi * s.DtR) * std::cos(d * s.DtR) * std::sin(h0) +
                 std::sin(phi * s.DtR) * std::sin(d * s.DtR) * h0);
    }
    return formatNumber(std::max(e, 0.0), "##,###");
}

// Hours of daylight at a latitude between the poles, as the diagram prints them.
std::string daylightHours(Orbit orbit, int sol, double latitude)
{
    SimulationState s = stateWith(orbit);
    const double d = planetViewSol(s, sol).declination;
    const double x = -std::tan(latitude * s.DtR) * std::tan(d * s.DtR);
    const double h = x < -1 ? 24 : x > 1 ? 0 : 2 * (std::acos(x) / s.DtR / 15);
    return formatNumber(h, "##.#");
}

// The northern latitude nearest the equator, in half degrees, that the
// diagram shows with 24 hours of daylight ("85ºN"); empty when there is none.
std::string firstFullyLitLatitude(Orbit orbit, int sol)
{
    for (int halves = 0; halves < 180; ++halves)
        if (daylightHours(orbit, sol, halves / 2.0) == "24.0")
            return formatPlain(halves / 2.0) + "ºN";
    return {};
}

std::string declination(Orbit orbit, int sol)
{
    SimulationState s = stateWith(orbit);
    return formatNumber(planetViewSol(s, sol).declination, "-##.#0");
}

SimulationState year(Orbit orbit)
{
    SimulationState s = stateWith(orbit);
    s.CalculateYearOfDeclinations(PlanetViewTab);
    return s;
}

// The shortest and the longest season over every precession, at
// eccentricity 0.3.
std::pair<int, int> seasonLengthsAtTheLargestEccentricity()
{
    int shortest = SolsPerYear;
    int longest = 0;
    for (int p = 0; p <= 360; ++p) {
        const SimulationState s = year({23.5, 0.3, double(p)});
        shortest = std::min({shortest, s.solsSpring, s.solsSummer, s.solsFall, s.solsWinter});
        longest = std::max({longest, s.solsSpring, s.solsSummer, s.solsFall, s.solsWinter});
    }
    return {shortest, longest};
}

std::string number(int n)
{
    return std::to_string(n);
}

std::string percent(double part)
{
    return formatNumber(100 * part, "##.#") + "%";
}

struct QuotedNumber {
    const char* why;
    int tab;
    int answer;
    const char* quoted;
    std::function<std::string()> shown; // what the program shows for the answer's settings
};

std::ostream& operator<<(std::ostream& out, const QuotedNumber& q)
{
    return out << q.why;
}

class AnswerNumbersTest : public testing::TestWithParam<QuotedNumber> {};

TEST_P(AnswerNumbersTest, TheAnswerQuotesWhatTheProgramShows)
{
    const QuotedNumber& q = GetParam();
    std::string answer;
    for (const std::string& paragraph : challengeAnswer(q.tab, q.answer))
        answer += paragraph + "\n";
    EXPECT_NE(answer.find(q.quoted), std::string::npos) << answer;
    EXPECT_EQ(q.shown(), q.quoted);
}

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

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerNumbersTest,
    testing::Values(
        QuotedNumber{"A1_85NIsTheFirstFullyLitCircleOnSol1", PlanetOrbitTab, 1, "85ºN",
                     [] { return firstFullyLitLatitude(A1, 1); }},
        QuotedNumber{"A1_Sol313IsTheNorthernSolstice", PlanetOrbitTab, 1, "Sol 313",
                     [] { return "Sol " + number(year(A1).solSummerSolistice); }},
        QuotedNumber{"A1_DeclinationTenOnSol313", PlanetOrbitTab, 1, "declination is 10º",
                     [] { return declination(A1, 313) == "10.00" ? "declination is 10º" : declination(A1, 313); }},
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
                         const SimulationState s = year(A5);
                         const int sols = s.solsWinter + s.solsSpring;
                         return number(sols) + " sols (" + percent(sols / 365.0) + " of the year)";
                     }},
        QuotedNumber{"A5_NorthernSummerAndFall", PlanetOrbitTab, 5, "170 sols (46.6%)",
                     [] {
                         const SimulationState s = year(A5);
                         const int sols = s.solsSummer + s.solsFall;
                         return number(sols) + " sols (" + percent(sols / 365.0) + ")";
                     }},
        QuotedNumber{"A7_NorthernSolstice", PlanetOrbitTab, 7, "Sol 4,",
                     [] { return "Sol " + number(year(A7).solSummerSolistice) + ","; }},
        QuotedNumber{"A7_SouthernSolstice", PlanetOrbitTab, 7, "Sol 186",
                     [] { return "Sol " + number(year(A7).SolWinterSolstice); }},
        QuotedNumber{"B6_OverheadWhereTheDeclinationReadsMinus50", PlanetViewTab, 6, "Sols 277 and 278",
                     [] {
                         std::vector<int> sols;
                         for (int sol = 1; sol <= SolsPerYear; ++sol)
                             if (declination(B6, sol) == "-50.00")
                                 sols.push_back(sol);
                         return sols.size() == 2 ? "Sols " + number(sols[0]) + " and " + number(sols[1]) : "";
                     }},
        QuotedNumber{"B8_NorthPolePeak", PlanetViewTab, 8, "66,955 Wh/m^2",
                     [] { return dailyEnergy(NorthPeak, 4, 360) + " Wh/m^2"; }},
        QuotedNumber{"B8_SouthPoleTheSame", PlanetViewTab, 8, "66,955",
                     [] { return dailyEnergy(SouthPeak, 4, 0); }},
        QuotedNumber{"D1_ShortestSeasonAtTheLargestEccentricity", YearlyTrendsTab, 1, "68 sols",
                     [] { return number(seasonLengthsAtTheLargestEccentricity().first) + " sols"; }},
        QuotedNumber{"D1_LongestSeasonAtTheLargestEccentricity", YearlyTrendsTab, 1, "120 sols",
                     [] { return number(seasonLengthsAtTheLargestEccentricity().second) + " sols"; }},
        QuotedNumber{"D3_EquatorAtPerihelion", YearlyTrendsTab, 3, "21,312 Wh/m^2",
                     [] { return dailyEnergy(D3, 4, 180) + " Wh/m^2"; }},
        QuotedNumber{"D3_EquatorAtAphelion", YearlyTrendsTab, 3, "6,179 Wh/m^2",
                     [] { return dailyEnergy(D3, 186, 180) + " Wh/m^2"; }},
        QuotedNumber{"D5_NorthPolePeak", YearlyTrendsTab, 5, "66,955 Wh/m^2",
                     [] { return dailyEnergy(NorthPeak, 4, 360) + " Wh/m^2"; }},
        QuotedNumber{"E1_GreatestAtTheNorthPole", EarthComparisonTab, 1, "15,663 Wh/m^2",
                     [] {
                         return year(E1North).solSummerSolistice == 4 ? dailyEnergy(E1North, 4, 360) + " Wh/m^2"
                                                                      : "";
                     }},
        QuotedNumber{"E1_GreatestAtTheSouthPoleTheSame", EarthComparisonTab, 1, "15,663",
                     [] { return year(E1South).SolWinterSolstice == 4 ? dailyEnergy(E1South, 4, 0) : ""; }},
        QuotedNumber{"E1_LeastAtTheNorthPole", EarthComparisonTab, 1, "11,007 Wh/m^2",
                     [] {
                         return year(E1LeastNorth).solSummerSolistice == 186
                                    ? dailyEnergy(E1LeastNorth, 186, 360) + " Wh/m^2"
                                    : "";
                     }},
        QuotedNumber{"E1_LeastAtTheSouthPoleTheSame", EarthComparisonTab, 1, "11,007",
                     [] {
                         return year(E1LeastSouth).SolWinterSolstice == 186 ? dailyEnergy(E1LeastSouth, 186, 0) : "";
                     }},
        QuotedNumber{"E1_EarthTodayAtItsNorthernSolstice", EarthComparisonTab, 1,
                     "12,662 Wh/m^2 at its summer solstice on Sol 172",
                     [] {
                         const int sol = year(Earth).solSummerSolistice;
                         return dailyEnergy(Earth, sol, 360) + " Wh/m^2 at its summer solstice on Sol " + number(sol);
                     }},
        QuotedNumber{"E1_PercentDifference", EarthComparisonTab, 1, "about 42% more",
                     [] { return "about " + formatNumber(100 * (15663.0 / 11007.0 - 1), "###") + "% more"; }},
        QuotedNumber{"E5_EarthsNorthernSeasons", EarthComparisonTab, 5,
                     "winter lasts 90 days, spring 92, summer 93 and fall 90",
                     [] {
                         const SimulationState s = year(Earth);
                         return "winter lasts " + number(s.solsWinter) + " days, spring " + number(s.solsSpring) +
                                ", summer " + number(s.solsSummer) + " and fall " + number(s.solsFall);
                     }}),
    [](const auto& info) { return std::string(info.param.why); });

} // namespace
} // namespace orbilux
