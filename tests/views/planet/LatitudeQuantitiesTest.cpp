// The day's quantities latitude by latitude: value, grey and shown text.
#include "PlanetTestSupport.h"

#include "model/NumberFormat.h"
#include "views/planet/LatitudeQuantities.h"

#include <ostream>
#include <string>

namespace orbilux {
namespace {

// Built once so that expected texts such as "68.5" + Deg match the shown text exactly.
const std::string Deg = DegreeSign;

// One table entry of one mode at one declination; step 180 is the equator and each step is half a
// degree, so 0 is the south pole, 270 is 45N and 340 is 80N.
struct QuantityCase {
    const char* why;
    int mode;
    double declination;
    int step;
    double value;
    double tolerance; // 0: exact
    // Grey level of the entry, 0 to 255.
    int shade;
    std::string text;
};

// Makes the test output name each case by its reason rather than by its bytes.
void PrintTo(const QuantityCase& c, std::ostream* os)
{
    *os << c.why;
}

// The planet at one semi-major axis.
double meanFactor()
{
    // The same call that the last test pins at 1367 × 24 / π, about 10443.
    return dailyEnergyFactor(1000, 1000, 0, 0, RoundedPi);
}

class LatitudeQuantityTest : public testing::TestWithParam<QuantityCase> {};

TEST_P(LatitudeQuantityTest, ValueGreyAndText)
{
    const QuantityCase& c = GetParam();
    LatitudeTables t;
    // Only the tables of the given mode are filled, as OnlyTheChosenModesTableIsFilled checks.
    fillLatitudeTables(t, c.mode, c.declination, meanFactor(), RoundedPi, RoundedDtR);
    const size_t i = size_t(c.step);
    // Every other mode reads NoonSunAngleTable; in peak mode that table holds the fraction, sin
    // 68.5 ≈ 0.9304 at 45N in northern summer, rather than the angle.
    const double value = c.mode == HoursDaylight           ? t.DaylightHoursTable[i]
                       : c.mode == TotalDailySolarEnergy ? t.DailyEnergyTable[i]
                                                         : t.NoonSunAngleTable[i];
    // Values such as 24, 0 and 68.5 come out exact, while the twelve-hour day is only near 12
    // because of the rounded pi.
    if (c.tolerance == 0)
        EXPECT_EQ(value, c.value);
    else
        EXPECT_NEAR(value, c.value, c.tolerance);
    // For hours and noon angle the grey is the value over its full scale times 255, cut down: 68.5
    // / 90 × 255 = 194.08 gives 194, and 8.56 / 24 × 255 ≈ 90.9 gives 90.
    EXPECT_EQ(t.LatitudeShadeTable[i], c.shade);
    // The text comes from the filled tables, not from the case's value, so the formatting is
    // checked as well.
    EXPECT_EQ(shadedValueText(t, c.mode, c.step), c.text);
}

// Dividing by the rounded pi gives 10443, shown as "10,443 Wh/m^2" at the equator at equinox; at
// the summer pole it is multiplied by π sin 23.5, giving 13082.
const double S = 1367 * 24 / RoundedPi; // the factor at one semi-major axis, about 10443

// The cases at 90 − 1e-8 show that a star just short of the pole still gives all-day light and
// darkness to the hemispheres, while the equator keeps its twelve hours.
INSTANTIATE_TEST_SUITE_P(
    Modes, LatitudeQuantityTest,
    testing::Values(
        // A declination of 0 gives just under 12 hours with the rounded pi: grey 127.
        QuantityCase{"equinox, 45N: just under twelve hours", HoursDaylight, 0, 270, 12, 1e-7, 127, "12.0 hr"},
        QuantityCase{"equinox, equator", HoursDaylight, 0, 180, 12, 1e-7, 127, "12.0 hr"},
        QuantityCase{"equinox, north pole dark", HoursDaylight, 0, 360, 0, 0, 0, "0.0 hr"},
        QuantityCase{"equinox, south pole dark", HoursDaylight, 0, 0, 0, 0, 0, "0.0 hr"},
        QuantityCase{"northern summer, 45N", HoursDaylight, 23.5, 270, 15.4, 0.05, 164, "15.4 hr"},
        QuantityCase{"northern summer, 45S", HoursDaylight, 23.5, 90, 8.56, 0.01, 90, "8.6 hr"},
        QuantityCase{"northern summer, north pole all day", HoursDaylight, 23.5, 360, 24, 0, 255, "24.0 hr"},
        QuantityCase{"northern winter, south pole all day", HoursDaylight, -23.5, 0, 24, 0, 255, "24.0 hr"},
        QuantityCase{"northern summer, 80N never sets", HoursDaylight, 23.5, 340, 24, 0, 255, "24.0 hr"},
        QuantityCase{"northern summer, 80S never rises", HoursDaylight, 23.5, 20, 0, 0, 0, "0.0 hr"},
        QuantityCase{"star over the north pole: equator dark", HoursDaylight, 90, 180, 0, 0, 0, "0.0 hr"},
        QuantityCase{"star over the north pole: half a degree north lit", HoursDaylight, 90, 181, 24, 0, 255, "24.0 hr"},
        QuantityCase{"star over the south pole: half a degree south lit", HoursDaylight, -90, 179, 24, 0, 255, "24.0 hr"},
        QuantityCase{"star over the south pole: equator dark", HoursDaylight, -90, 180, 0, 0, 0, "0.0 hr"},
        QuantityCase{"star just short of the north pole: north still lit", HoursDaylight, 90 - 1e-8, 270, 24, 0, 255, "24.0 hr"},
        QuantityCase{"star just short of the north pole: south still dark", HoursDaylight, 90 - 1e-8, 90, 0, 0, 0, "0.0 hr"},
        QuantityCase{"star just short of the south pole: south still lit", HoursDaylight, -(90 - 1e-8), 90, 24, 0, 255, "24.0 hr"},
        QuantityCase{"star just short of the north pole: the equator keeps its day", HoursDaylight, 90 - 1e-8, 180, 12, 1e-7, 127, "12.0 hr"},
        QuantityCase{"star just short of the south pole: the equator keeps its day", HoursDaylight, -(90 - 1e-8), 180, 12, 1e-7, 127, "12.0 hr"},
        QuantityCase{"star just short of the north pole: 1N still lit", HoursDaylight, 90 - 1e-8, 182, 24, 0, 255, "24.0 hr"},
        QuantityCase{"star just short of the north pole: 1S still dark", HoursDaylight, 90 - 1e-8, 178, 0, 0, 0, "0.0 hr"},

        QuantityCase{"noon angle at 45N in northern summer", LocalNoonSunAngle, 23.5, 270, 68.5, 0, 194, "68.5" + Deg},
        QuantityCase{"noon angle below the horizon is kept", LocalNoonSunAngle, 23.5, 0, -23.5, 0, 0, "-23.5" + Deg},
        QuantityCase{"noon angle folds over the zenith", LocalNoonSunAngle, 23.5, 170, 61.5, 0, 174, "61.5" + Deg},
        QuantityCase{"noon angle overhead at the equator", LocalNoonSunAngle, 0, 180, 90, 0, 255, "90.0" + Deg},
        QuantityCase{"noon angle south of the equator", LocalNoonSunAngle, -23.5, 90, 68.5, 0, 194, "68.5" + Deg},

        QuantityCase{"peak fraction at 45N in northern summer", PeakSolarEnergy, 23.5, 270, 0.9304, 1e-4, 237, "93%"},
        QuantityCase{"peak fraction below the horizon is 0", PeakSolarEnergy, 23.5, 0, 0, 0, 0, "0%"},

        QuantityCase{"daily energy at the equator, equinox", TotalDailySolarEnergy, 0, 180, S, 1e-9, 195, "10,443 Wh/m^2"},
        QuantityCase{"daily energy at the north pole, northern summer", TotalDailySolarEnergy, 23.5, 360,
                     S * RoundedPi * std::sin(23.5 * RoundedDtR), 1e-9, 245, "13,082 Wh/m^2"},
        QuantityCase{"daily energy at the south pole in its night", TotalDailySolarEnergy, 23.5, 0, 0, 0, 0, "0 Wh/m^2"},
        QuantityCase{"daily energy where the star never rises", TotalDailySolarEnergy, 23.5, 20, 0, 0, 0, "0 Wh/m^2"},
        QuantityCase{"star over the north pole: its pole gets S pi", TotalDailySolarEnergy, 90, 360,
                     S * RoundedPi * std::sin(90 * RoundedDtR), 1e-9, 255, "32,808 Wh/m^2"},
        QuantityCase{"star over the north pole: the equator gets nothing", TotalDailySolarEnergy, 90, 180, 0, 0, 0, "0 Wh/m^2"},
        QuantityCase{"star over the north pole: 45N by sin 45", TotalDailySolarEnergy, 90, 270,
                     S * RoundedPi * std::sin(45 * RoundedDtR) * std::sin(90 * RoundedDtR), 1e-9, 255, "23,199 Wh/m^2"},
        QuantityCase{"star over the south pole: 45S by sin 45", TotalDailySolarEnergy, -90, 90,
                     S * RoundedPi * std::sin(-45 * RoundedDtR) * std::sin(-90 * RoundedDtR), 1e-9, 255, "23,199 Wh/m^2"},
        QuantityCase{"star just short of the north pole: 45N still lit", TotalDailySolarEnergy, 90 - 1e-8, 270,
                     S * RoundedPi * std::sin(45 * RoundedDtR) * std::sin((90 - 1e-8) * RoundedDtR), 1e-9, 255,
                     "23,199 Wh/m^2"},
        QuantityCase{"star just short of the north pole: 45S still dark", TotalDailySolarEnergy, 90 - 1e-8, 90,
                     0, 0, 0, "0 Wh/m^2"}));

// These mode numbers fill no table: the shades stay as value-initialised and the text is empty.
TEST(LatitudeQuantities, OnlyTheChosenModesTableIsFilled)
{
    const LatitudeTables zero;
    LatitudeTables t;
    // The same tables are reused across modes, so a mode that wrote anything would show up in a
    // later iteration.
    for (int mode : {0, 1, 2, 7, -1}) {
        fillLatitudeTables(t, mode, 23.5, 10000, RoundedPi, RoundedDtR);
        EXPECT_EQ(t.LatitudeShadeTable, zero.LatitudeShadeTable) << mode;
        EXPECT_EQ(shadedValueText(t, mode, 270), "") << mode;
    }
    // Hours of daylight fills the shades from its own table and leaves the noon-angle and energy
    // tables untouched.
    fillLatitudeTables(t, HoursDaylight, 23.5, 10000, RoundedPi, RoundedDtR);
    EXPECT_EQ(t.NoonSunAngleTable, zero.NoonSunAngleTable);
    EXPECT_EQ(t.DailyEnergyTable, zero.DailyEnergyTable);
    EXPECT_NE(t.LatitudeShadeTable, zero.LatitudeShadeTable);
}

TEST(LatitudeQuantities, FactorIsTheSolarConstantAtTheDistanceTimes24OverPi)
{
    // At perihelion with eccentricity 0.3 the planet is 0.7 semi-major axes out, so the factor is
    // divided by 0.7², which is 0.49.
    EXPECT_DOUBLE_EQ(dailyEnergyFactor(1000, 1000, 0, 0, RoundedPi), 1367 * 24 / RoundedPi);
    // At perihelion with eccentricity 0.3 the planet is 0.7 semi-major axes out.
    EXPECT_DOUBLE_EQ(dailyEnergyFactor(1000, 1000, 0, 300, RoundedPi),
                     1367 * 24 / RoundedPi / (0.7 * 0.7));
}

} // namespace
} // namespace orbilux
