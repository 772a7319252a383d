#include "model/SimulationState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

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

struct ScrollRange {
    int code;
    int maximum;
    double (*value)(int units);
    size_t decimals;
};

// The number a text shows before its suffix, with exactly the given decimals.
bool readBack(const std::string& text, const std::string& suffix, size_t decimals, double& number)
{
    if (text.size() <= suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string digits = text.substr(0, text.size() - suffix.size());
    const size_t point = digits.find('.');
    const size_t shown = point == std::string::npos ? 0 : digits.size() - point - 1;
    if (shown != decimals || digits.front() == '.' || digits.front() == '-')
        return false;
    char* end = nullptr;
    number = std::strtod(digits.c_str(), &end);
    return *end == '\0';
}

// Every position a scroll bar can take gives a text with the row's decimals
// that reads back as exactly the stored value.
TEST(UpdateVariableOutputTest, EveryScrollPositionReadsBack)
{
    const ScrollRange ranges[] = {
        {ObliquityVariable, 180, [](int u) { return u / 2.0; }, 1},
        {EccentricityVariable, 300, [](int u) { return u / 1000.0; }, 3},
        {PrecessionVariable, 360, [](int u) { return double(u); }, 0},
        {LatitudeVariable, 360, [](int u) { return u / 2.0 - 90; }, 1},
    };
    SimulationState s;
    for (const ScrollRange& r : ranges)
        for (int units = 0; units <= r.maximum; ++units) {
            s.UpdateVariableOutput(EarthComparisonTab, r.code, units);
            const double value = storedValue(s, EarthComparisonTab, r.code);
            const std::string& text = storedText(s, EarthComparisonTab, r.code);
            ASSERT_EQ(value, r.value(units)) << "code " << r.code << " units " << units;
            if (r.code == LatitudeVariable && units == 180) {
                EXPECT_EQ(text, "0\u00BA");
                continue;
            }
            std::string suffix = r.code == EccentricityVariable ? "" : "\u00BA";
            if (r.code == LatitudeVariable)
                suffix += value > 0 ? "N" : "S";
            double shown = 0;
            ASSERT_TRUE(readBack(text, suffix, r.decimals, shown)) << text;
            EXPECT_EQ(r.code == LatitudeVariable && value < 0 ? -shown : shown, value) << text;
        }
}

// The window holds the state as a plain member: every property must start at
// zero or empty however the memory beneath it was left.
TEST(SimulationStateTest, StartsAtZeroAndEmpty)
{
    alignas(SimulationState) static unsigned char memory[sizeof(SimulationState)];
    std::memset(memory, 0xA5, sizeof memory);
    const SimulationState* s = new (memory) SimulationState;
    const auto zero = [](const auto& values) {
        return std::all_of(std::begin(values), std::end(values), [](auto v) { return v == 0; });
    };
    const auto empty = [](const auto& texts) {
        return std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); });
    };
    EXPECT_TRUE(s->VariableOut.empty() && s->DateOut.empty() && s->CR.empty() && s->Tab.empty()
                && s->ChallengeString.empty());
    EXPECT_TRUE(zero(s->SunSolNight));
    EXPECT_EQ(s->Declination, 0);
    EXPECT_EQ(s->CurrentPanelNumber, 0);
    EXPECT_EQ(s->Pi, 0);
    EXPECT_EQ(s->DtR, 0);
    EXPECT_TRUE(zero(s->Obliquity) && zero(s->Latitude) && zero(s->Eccentricity)
                && zero(s->Precession));
    EXPECT_TRUE(zero(s->MajorEllipticalAxis) && zero(s->MinorEllipticalAxis) && zero(s->cFocus)
                && zero(s->ThetaFocus));
    EXPECT_TRUE(s->rLong == 0 && s->rShort == 0 && s->xEllCenter == 0 && s->yEllCenter == 0);
    EXPECT_EQ(s->AmountLatitudeCircleToDraw, 0);
    EXPECT_TRUE(zero(s->EllipseX) && zero(s->EllipseY));
    EXPECT_TRUE(empty(s->LatitudeOut) && empty(s->ObliquityOut) && empty(s->EccentricityOut)
                && empty(s->PrecessionOut));
    EXPECT_TRUE(s->YearlyLat1 == 0 && s->YearlyLat2 == 0);
    EXPECT_TRUE(zero(s->yDec) && zero(s->rDistance) && zero(s->eDistance));
    const int sols[] = {s->SolWinterSolstice, s->solSummerSolistice, s->solSpringEquinox,
                        s->solFallEquinox, s->solsSpring, s->solsWinter, s->solsFall,
                        s->solsSummer};
    EXPECT_TRUE(zero(sols));
    s->~SimulationState();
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
