// The yearly quantities of a latitude on a sol and their yearly ranges.
#include "views/ViewTestSupport.h"
#include "views/shared/YearlyQuantities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace orbilux {
namespace {

// A year of one quantity at one latitude for the "Yearly Trends" tab's
// parameters, from the model's declinations.
struct Year {
    std::array<double, 366> values{};
    double max() const { return *std::max_element(values.begin() + 1, values.end()); }
    double min() const { return *std::min_element(values.begin() + 1, values.end()); }
    int solOfMax() const { return int(std::max_element(values.begin() + 1, values.end()) - values.begin()); }
    int solOfMin() const { return int(std::min_element(values.begin() + 1, values.end()) - values.begin()); }
};

Year yearOf(SimulationState& state, YearlyQuantity q, double latitude)
{
    state.CalculateYearOfDeclinations(YearlyTrendsTab);
    Year year;
    yearOfQuantity(q, latitude, state.yDec, unitOrbit(state.Eccentricity[YearlyTrendsTab]), state.Pi,
                   state.DtR, year.values);
    return year;
}

TEST(YearlyQuantities, EarthsYearAtSomeLatitudes)
{
    SimulationState state = openedState();

    const Year daylight45 = yearOf(state, YearlyQuantity::DaylightHours, 45);
    EXPECT_NEAR(daylight45.max(), 15.4364, 5e-5);
    EXPECT_EQ(daylight45.solOfMax(), 172);
    EXPECT_NEAR(daylight45.min(), 8.5636, 5e-5);
    EXPECT_EQ(daylight45.solOfMin(), 355);

    // Just south of the polar circle the sun still rises and sets every day.
    const Year daylight665 = yearOf(state, YearlyQuantity::DaylightHours, 66.5);
    EXPECT_LT(daylight665.max(), 24);
    EXPECT_GT(daylight665.min(), 0);

    const Year energy90 = yearOf(state, YearlyQuantity::DailySolarEnergy, 90);
    EXPECT_NEAR(energy90.max(), 12.6616, 5e-5);
    EXPECT_EQ(energy90.solOfMax(), 172);

    // Polar night at the north pole: no daylight and no energy on the sols
    // whose declination is at most 0.
    const Year daylight90 = yearOf(state, YearlyQuantity::DaylightHours, 90);
    for (int s = 1; s <= 365; ++s) {
        SCOPED_TRACE("sol " + std::to_string(s));
        if (state.yDec[size_t(s)] <= 0) {
            EXPECT_EQ(daylight90.values[size_t(s)], 0);
            EXPECT_EQ(energy90.values[size_t(s)], 0);
        } else {
            EXPECT_EQ(daylight90.values[size_t(s)], 24);
        }
    }
    EXPECT_EQ(daylight90.values[355], 0);
}

TEST(YearlyQuantities, PlainValuesWorkedOutByHand)
{
    const SimulationState state = openedState();
    const double pi = state.Pi;
    const double dtr = state.DtR;
    const double flatS = DailyEnergyFactor(1, 0, pi); // eccentricity 0: the same every sol
    struct Row {
        const char* why;
        double value;
        double expected;
        double tolerance;
    };
    const Row rows[] = {
        {"noon angle, northern summer", NoonSunAngle(45, 23.5), 68.5, 0},
        {"noon angle, southern winter", NoonSunAngle(-45, 23.5), 21.5, 0},
        {"noon angle folds down past the zenith", NoonSunAngle(10, 23.5), 76.5, 0},
        {"noon angle below the horizon is 0", NoonSunAngle(80, -23.5), 0, 0},
        {"noon angle at the equator on an equinox", NoonSunAngle(0, 0), 90, 0},
        {"noon energy at the zenith", NoonEnergyPercent(0, 0, dtr), 100, 1e-9},
        {"noon energy at 45N in summer", NoonEnergyPercent(45, 23.5, dtr), 93.0, 0.05},
        {"daylight at 45N in summer", DaylightHours(45, 23.5, dtr), 15.4, 0.05},
        {"daylight at 45S in summer", DaylightHours(-45, 23.5, dtr), 8.6, 0.05},
        {"midnight sun at 70N", DaylightHours(70, 23.5, dtr), 24, 0},
        {"polar night at 70S", DaylightHours(-70, 23.5, dtr), 0, 0},
        {"equinox falls just short of 12 hours", 12 - DaylightHours(30, 0, dtr), 1.6e-9, 0.2e-9},
        {"north pole at declination 0 is dark", DaylightHours(90, 0, dtr), 0, 0},
        {"south pole at declination 0 is dark", DaylightHours(-90, 0, dtr), 0, 0},
        {"equator under a star at the pole", DaylightHours(0, 90, dtr), 0, 0},
        {"30N under a star at the pole", DaylightHours(30, 90, dtr), 24, 0},
        {"30S under a star at the south pole", DaylightHours(-30, -90, dtr), 24, 0},
        {"energy at the equator on an equinox", DailySolarEnergy(0, 0, flatS, pi, dtr), 10.4, 0.05},
        {"energy at 45N in summer", DailySolarEnergy(45, 23.5, flatS, pi, dtr), 12.0, 0.05},
        {"energy at 45S in summer", DailySolarEnergy(-45, 23.5, flatS, pi, dtr), 2.8, 0.05},
        {"energy at the north pole in summer", DailySolarEnergy(90, 23.5, flatS, pi, dtr), 13.1, 0.05},
        {"energy at the equator under a star at the pole", DailySolarEnergy(0, 90, flatS, pi, dtr), 0, 0},
        {"energy at 30N under a star at the pole", DailySolarEnergy(30, 90, flatS, pi, dtr),
         std::sin(30 * dtr) * (flatS * pi) / 1000, 0},
        {"energy at the pole at perihelion of the widest orbit",
         DailySolarEnergy(90, 90, solEnergyFactor(unitOrbit(0.3), 4, pi), pi, dtr), 67.0, 0.05},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(r.value, r.expected, r.tolerance) << r.why;
}

// At obliquity 90 the year's declination can come within a few billionths of
// 90 on one sol; that sol must still count as the star over the pole, not
// flip the hemispheres between its neighbours.
TEST(YearlyQuantities, ADeclinationAHairShortOfThePoleCountsAsThePole)
{
    SimulationState state = openedState();
    setTabObliquity(state, YearlyTrendsTab, 90);
    setTabEccentricity(state, YearlyTrendsTab, 0.014);
    setTabPrecession(state, YearlyTrendsTab, 88);
    state.CalculateYearOfDeclinations(YearlyTrendsTab);
    const double d2 = state.yDec[2];
    ASSERT_LT(d2, 90);
    ASSERT_GT(d2, 90 - 1e-7);

    const Year daylight = yearOf(state, YearlyQuantity::DaylightHours, 45);
    EXPECT_EQ(daylight.values[1], 24);
    EXPECT_EQ(daylight.values[2], 24);
    EXPECT_EQ(daylight.values[3], 24);

    const Year energy = yearOf(state, YearlyQuantity::DailySolarEnergy, 45);
    const double s2 = solEnergyFactor(unitOrbit(0.014), 2, state.Pi);
    EXPECT_EQ(energy.values[2], std::sin(45 * state.DtR) * (s2 * state.Pi) / 1000);
    EXPECT_EQ(DailySolarEnergy(-45, d2, s2, state.Pi, state.DtR), 0);
    EXPECT_EQ(DaylightHours(-45, -d2, state.DtR), 24);
}

// At the equator -tan 0 makes the sunset cosine 0 whatever the declination,
// so a sol a hair short of ±90 keeps its twelve hours there: only a
// declination of exactly ±90 takes the pole's rule. Off the equator the
// hair still counts as the pole, or the hemispheres would swap.
TEST(YearlyQuantities, TheEquatorKeepsItsDayUnlessTheStarIsExactlyOverAPole)
{
    struct Row {
        const char* why;
        double eccentricity;
        int precession;
    };
    const Row rows[] = {
        {"e 0.017, precession 27", 0.017, 27},   {"e 0.004, precession 62", 0.004, 62},
        {"e 0.004, precession 118", 0.004, 118}, {"e 0.004, precession 242", 0.004, 242},
        {"e 0.004, precession 298", 0.004, 298},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        SimulationState state = openedState();
        setTabObliquity(state, YearlyTrendsTab, 90);
        setTabEccentricity(state, YearlyTrendsTab, r.eccentricity);
        setTabPrecession(state, YearlyTrendsTab, r.precession);
        state.CalculateYearOfDeclinations(YearlyTrendsTab);
        const auto hair = std::find_if(state.yDec.begin() + 1, state.yDec.begin() + 366, [](double d) {
            return std::fabs(d) >= PolarDeclination && std::fabs(d) < 90;
        });
        if (hair == state.yDec.begin() + 366) {
            ADD_FAILURE() << "no sol comes within the guard's reach";
            continue;
        }

        const double twelve = DaylightHours(0, 0, state.DtR); // just under 12 with the rounded pi
        const Year equator = yearOf(state, YearlyQuantity::DaylightHours, 0);
        EXPECT_EQ(std::count(equator.values.begin() + 1, equator.values.end(), twelve), 365);
        const AnnualExtremes daylight = annualExtremes(YearlyQuantity::DaylightHours, state.yDec,
                                                       unitOrbit(r.eccentricity), state.Pi, state.DtR);
        EXPECT_EQ(daylight.range(90), 0);

        // A degree away the hair is the pole: lit on the star's side, dark on the other.
        const double d = *hair;
        EXPECT_EQ(DaylightHours(d > 0 ? 1 : -1, d, state.DtR), 24);
        EXPECT_EQ(DaylightHours(d > 0 ? -1 : 1, d, state.DtR), 0);
    }

    // The star exactly over the north pole on sol 4: the equator is dark that sol.
    SimulationState state = openedState();
    setTabObliquity(state, YearlyTrendsTab, 90);
    setTabEccentricity(state, YearlyTrendsTab, 0);
    setTabPrecession(state, YearlyTrendsTab, 90);
    state.CalculateYearOfDeclinations(YearlyTrendsTab);
    ASSERT_EQ(state.yDec[4], 90);
    const Year equator = yearOf(state, YearlyQuantity::DaylightHours, 0);
    EXPECT_EQ(equator.values[4], 0);
    EXPECT_EQ(equator.values[3], DaylightHours(0, 0, state.DtR));
    EXPECT_EQ(yearOf(state, YearlyQuantity::DailySolarEnergy, 0).values[4], 0);
}

// The range graphs evaluate the quantities latitude by latitude with the
// shared factors taken out, and the costly ones only near their extremes;
// every maximum and minimum must be that of the plain values, bit for bit,
// flat years and tiny tilts included.
TEST(YearlyQuantities, AnnualExtremesAreThoseOfThePlainValues)
{
    SimulationState state = openedState();
    struct Row {
        double obliquity;
        double eccentricity;
        int precession;
    };
    for (const Row r : {Row{23.5, 0.017, 256}, Row{90, 0.3, 90}, Row{90, 0.014, 88}, Row{0, 0.3, 0},
                        Row{0, 0, 0}, Row{0.5, 0, 360}, Row{0.5, 0.3, 180}, Row{45, 0.15, 270},
                        Row{89.5, 0.3, 17}, Row{66.5, 0.001, 123}}) {
        setTabObliquity(state, YearlyTrendsTab, r.obliquity);
        setTabEccentricity(state, YearlyTrendsTab, r.eccentricity);
        setTabPrecession(state, YearlyTrendsTab, r.precession);
        state.CalculateYearOfDeclinations(YearlyTrendsTab);
        const UnitOrbit orbit = unitOrbit(r.eccentricity);
        for (int q = 0; q < 4; ++q) {
            SCOPED_TRACE("obliquity " + std::to_string(r.obliquity) + " quantity " + std::to_string(q));
            const AnnualExtremes extremes =
                annualExtremes(YearlyQuantity(q), state.yDec, orbit, state.Pi, state.DtR);
            for (int j = 0; j <= 180; j += 1) {
                double maximum = -9999;
                double minimum = 9999;
                for (int s = 1; s <= 365; ++s) {
                    const double d = state.yDec[size_t(s)];
                    const double lat = j - 90;
                    double v = 0;
                    switch (YearlyQuantity(q)) {
                    case YearlyQuantity::DaylightHours: v = DaylightHours(lat, d, state.DtR); break;
                    case YearlyQuantity::NoonSunAngle: v = NoonSunAngle(lat, d); break;
                    case YearlyQuantity::NoonEnergyPercent: v = NoonEnergyPercent(lat, d, state.DtR); break;
                    case YearlyQuantity::DailySolarEnergy:
                        v = DailySolarEnergy(lat, d, solEnergyFactor(orbit, s, state.Pi), state.Pi, state.DtR);
                        break;
                    }
                    maximum = std::max(maximum, v);
                    minimum = std::min(minimum, v);
                }
                ASSERT_EQ(extremes.maxima[size_t(j)], maximum) << "latitude " << j - 90;
                ASSERT_EQ(extremes.minima[size_t(j)], minimum) << "latitude " << j - 90;
            }
        }
    }
}

} // namespace
} // namespace orbilux
