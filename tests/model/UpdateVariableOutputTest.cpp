#include "model/SimulationState.h"

#include <gtest/gtest.h>

namespace orbilux {
namespace {

struct UnitsCase {
    const char* why;
    int code;
    int units;
    double value;
    const char* text;
};

double storedValue(const SimulationState& s, int tab, int code)
{
    switch (code) {
    case LatitudeVariable: return s.Latitude[tab];
    case ObliquityVariable: return s.Obliquity[tab];
    case EccentricityVariable: return s.Eccentricity[tab];
    default: return s.Precession[tab];
    }
}

const std::string& storedText(const SimulationState& s, int tab, int code)
{
    switch (code) {
    case LatitudeVariable: return s.LatitudeOut[tab];
    case ObliquityVariable: return s.ObliquityOut[tab];
    case EccentricityVariable: return s.EccentricityOut[tab];
    default: return s.PrecessionOut[tab];
    }
}

class UpdateVariableOutput : public testing::TestWithParam<UnitsCase> {};

TEST_P(UpdateVariableOutput, StoresValueAndText)
{
    const UnitsCase& c = GetParam();
    SimulationState s;
    s.UpdateVariableOutput(PlanetViewTab, c.code, c.units);
    EXPECT_EQ(storedValue(s, PlanetViewTab, c.code), c.value) << c.why;
    EXPECT_EQ(storedText(s, PlanetViewTab, c.code), c.text) << c.why;
}

const UnitsCase unitsCases[] = {
    {"latitude 45N", LatitudeVariable, 270, 45, "45.0\u00BAN"},
    {"latitude 45S", LatitudeVariable, 90, -45, "45.0\u00BAS"},
    {"south pole", LatitudeVariable, 0, -90, "90.0\u00BAS"},
    {"north pole", LatitudeVariable, 360, 90, "90.0\u00BAN"},
    {"equator has no hemisphere", LatitudeVariable, 180, 0, "0\u00BA"},
    {"half a degree north", LatitudeVariable, 181, 0.5, "0.5\u00BAN"},
    {"half a degree south", LatitudeVariable, 179, -0.5, "0.5\u00BAS"},
    {"obliquity Earth", ObliquityVariable, 47, 23.5, "23.5\u00BA"},
    {"obliquity 90", ObliquityVariable, 180, 90, "90.0\u00BA"},
    {"obliquity 0", ObliquityVariable, 0, 0, "0.0\u00BA"},
    {"eccentricity Earth", EccentricityVariable, 17, 0.017, "0.017"},
    {"eccentricity 0", EccentricityVariable, 0, 0, "0.000"},
    {"eccentricity 0.1", EccentricityVariable, 100, 0.1, "0.100"},
    {"eccentricity 0.3", EccentricityVariable, 300, 0.3, "0.300"},
    {"precession Earth", PrecessionVariable, 256, 256, "256\u00BA"},
    {"precession 360", PrecessionVariable, 360, 360, "360\u00BA"},
    {"precession 0", PrecessionVariable, 0, 0, "0\u00BA"},
};

INSTANTIATE_TEST_SUITE_P(Units, UpdateVariableOutput, testing::ValuesIn(unitsCases));

// Everything a call could touch, to compare whole states.
bool sameParameters(const SimulationState& a, const SimulationState& b)
{
    return a.Latitude == b.Latitude && a.Obliquity == b.Obliquity && a.Eccentricity == b.Eccentricity
        && a.Precession == b.Precession && a.LatitudeOut == b.LatitudeOut
        && a.ObliquityOut == b.ObliquityOut && a.EccentricityOut == b.EccentricityOut
        && a.PrecessionOut == b.PrecessionOut;
}

TEST(UpdateVariableOutputTest, OtherCodesAndTabsChangeNothing)
{
    SimulationState s;
    s.setStartingParameters();
    const SimulationState before = s;
    for (int code : {4, -1, 99})
        s.UpdateVariableOutput(PlanetOrbitTab, code, 100);
    for (int tab : {-1, 6, 7, 1000})
        for (int code : {0, 1, 2, 3})
            s.UpdateVariableOutput(tab, code, 100);
    EXPECT_TRUE(sameParameters(s, before));
}

TEST(UpdateVariableOutputTest, ChangesOneParameterOfOneTab)
{
    SimulationState s;
    s.setStartingParameters();
    SimulationState expected = s;
    s.UpdateVariableOutput(DailyTrendsTab, ObliquityVariable, 100);
    expected.Obliquity[DailyTrendsTab] = 50;
    expected.ObliquityOut[DailyTrendsTab] = "50.0\u00BA";
    EXPECT_TRUE(sameParameters(s, expected));
}

TEST(UpdateVariableOutputTest, StartingParametersMatchTheStartingScrollPositions)
{
    SimulationState opened;
    opened.setStartingParameters();
    SimulationState scrolled;
    for (int tab = PlanetOrbitTab; tab <= EarthComparisonTab; ++tab) {
        scrolled.UpdateVariableOutput(tab, LatitudeVariable, 270);
        scrolled.UpdateVariableOutput(tab, ObliquityVariable, 47);
        scrolled.UpdateVariableOutput(tab, EccentricityVariable, 17);
        scrolled.UpdateVariableOutput(tab, PrecessionVariable, 256);
    }
    EXPECT_TRUE(sameParameters(opened, scrolled));
    EXPECT_EQ(opened.Latitude[OverviewTab], 0);
    EXPECT_EQ(opened.LatitudeOut[OverviewTab], "");
}

TEST(UpdateVariableOutputTest, AngleConstantsAreTheRoundedOnes)
{
    SimulationState s;
    EXPECT_EQ(s.Pi, 0);
    EXPECT_EQ(s.DtR, 0);
    s.setAngleConstants();
    EXPECT_EQ(s.Pi, 3.141592654);
    EXPECT_EQ(s.DtR, 0.017453292522222223);
    EXPECT_EQ(180 * s.DtR, 3.141592654);
}

} // namespace
} // namespace orbilux
