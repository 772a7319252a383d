#include "model/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orbilux {
namespace {

struct FormatCase {
    const char* why;
    double value;
    const char* pattern;
    const char* expected;
};

class FormatNumber : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, RendersThePattern)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.why;
}

const FormatCase formatCases[] = {
    // The texts the program shows at its starting parameters.
    {"latitude 45", 45, "#.0", "45.0"},
    {"obliquity 23.5", 23.5, "-##.0", "23.5"},
    {"eccentricity 0.017", 0.017, "0.##0", "0.017"},
    {"precession 256", 256, "###", "256"},
    {"obliquity 90", 90, "-##.0", "90.0"},
    {"precession 360", 360, "###", "360"},
    // Zero and values below one keep one integer digit.
    {"zero, one decimal", 0, "##.#", "0.0"},
    {"below one, one decimal", 0.5, "#.0", "0.5"},
    {"zero, signed", 0, "-##.0", "0.0"},
    {"zero, whole", 0, "###", "0"},
    {"zero, three decimals", 0, "0.##0", "0.000"},
    {"trailing zeros kept", 0.1, "0.##0", "0.100"},
    {"trailing zeros kept 0.3", 0.3, "0.##0", "0.300"},
    {"three decimals of #.##0", 0.25, "#.##0", "0.250"},
    {"two decimals of -##.#0", 1.5, "-##.#0", "1.50"},
    {"small, two decimals", 0.04, "-##.#0", "0.04"},
    // Half away from zero, on exact binary ties.
    {"tie up", 0.25, "##.#", "0.3"},
    {"tie up 2.5", 2.5, "###", "3"},
    {"negative, one decimal", -2.5, "-##.0", "-2.5"},
    {"negative tie whole", -0.5, "-##.#", "-0.5"},
    {"negative tie rounds away", -0.25, "-##.#", "-0.3"},
    {"below a tie rounds down", 2.675, "-##.#0", "2.67"}, // 2.67499999... in binary
    {"carry into a new digit", 99.96, "##.#", "100.0"},
    {"carry at three decimals", 0.9996, "0.##0", "1.000"},
    // Signs: only where the pattern has one, never "-0.0".
    {"negative shown", -23.46, "-##.0", "-23.5"},
    {"negative rounds to zero", -0.04, "-##.0", "0.0"},
    {"negative zero", -0.0, "-##.0", "0.0"},
    {"no sign in the pattern", -12.3, "##.0", "12.3"},
    {"negative two decimals", -0.004, "-##.#0", "0.00"},
    // Grouping.
    {"thousands", 12345, "##,###", "12,345"},
    {"thousands rounded", 1366.6, "##,###", "1,367"},
    {"below a thousand", 999, "##,###", "999"},
    {"millions", 1234567, "##,###", "1,234,567"},
    {"zero grouped", 0, "##,###", "0"},
    // Large values are not cut to the pattern's width.
    {"wide value", 12345.67, "##.#", "12345.7"},
    {"solar constant", 1367, "##,###", "1,367"},
    // Every pattern at zero, below one, on an exact half and below zero.
    {"##.# below one", 0.04, "##.#", "0.0"},
    {"##.# half", 12.25, "##.#", "12.3"},
    {"##.# negative shows the magnitude", -12.34, "##.#", "12.3"},
    {"#.0 zero", 0, "#.0", "0.0"},
    {"#.0 half", 0.75, "#.0", "0.8"},
    {"#.0 negative half", -3.25, "#.0", "3.3"},
    {"-##.#0 zero", 0, "-##.#0", "0.00"},
    {"-##.#0 half", 0.125, "-##.#0", "0.13"},
    {"-##.#0 negative half", -0.125, "-##.#0", "-0.13"},
    {"-##.#0 negative", -23.5, "-##.#0", "-23.50"},
    {"##.0 zero", 0, "##.0", "0.0"},
    {"##.0 below one", 0.5, "##.0", "0.5"},
    {"##.0 half", 2.25, "##.0", "2.3"},
    {"#.##0 zero", 0, "#.##0", "0.000"},
    {"#.##0 half", 0.0625, "#.##0", "0.063"},
    {"#.##0 negative shows the magnitude", -0.017, "#.##0", "0.017"},
    {"### below one", 0.4, "###", "0"},
    {"### half below one", 0.5, "###", "1"},
    {"### negative shows the magnitude", -256, "###", "256"},
    {"### negative half", -0.5, "###", "1"},
    {"-##.# zero", 0, "-##.#", "0.0"},
    {"-##.# below one", 0.5, "-##.#", "0.5"},
    {"-##.# half", 0.75, "-##.#", "0.8"},
    {"-##.# negative", -66.5, "-##.#", "-66.5"},
    {"-##.# negative rounds to zero", -0.04, "-##.#", "0.0"},
    {"##,### below one", 0.4, "##,###", "0"},
    {"##,### half", 1234.5, "##,###", "1,235"},
    {"##,### negative shows the magnitude", -1367, "##,###", "1,367"},
    {"-##.0 below one", 0.5, "-##.0", "0.5"},
    {"-##.0 half", 0.25, "-##.0", "0.3"},
    {"-##.0 negative half", -0.25, "-##.0", "-0.3"},
    {"0.##0 half", 0.0625, "0.##0", "0.063"},
    {"0.##0 negative shows the magnitude", -0.3, "0.##0", "0.300"},
};

INSTANTIATE_TEST_SUITE_P(Patterns, FormatNumber, testing::ValuesIn(formatCases));

TEST(FormatNumberTest, NonFiniteValuesGiveNoText)
{
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), "##.#"), "");
    EXPECT_EQ(formatNumber(INFINITY, "###"), "");
    EXPECT_EQ(formatNumber(-INFINITY, "-##.0"), "");
}

TEST(FormatPlainTest, ShortestTextWithoutPattern)
{
    EXPECT_EQ(formatPlain(66.5), "66.5");
    EXPECT_EQ(formatPlain(90), "90");
    EXPECT_EQ(formatPlain(0.5), "0.5");
    EXPECT_EQ(formatPlain(365), "365");
    EXPECT_EQ(formatPlain(-7.25), "-7.25");
    EXPECT_EQ(formatPlain(-0.0), "0");
    EXPECT_EQ(formatPlain(89.9), "89.9"); // seven significant digits hide the binary tail
    EXPECT_EQ(formatPlain(std::numeric_limits<double>::quiet_NaN()), "");
}

} // namespace
} // namespace orbilux
