#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

namespace orbilux {
namespace {

struct ScreenCase {
    const char* name;
    int screenWidth;
    int screenHeight;
    WindowPlacement expected;
};

class WindowPlacementTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(WindowPlacementTest, CentresTwentyBelowTheMiddle)
{
    const ScreenCase& c = GetParam();
    const WindowPlacement p = placeWindow(c.screenWidth, c.screenHeight, 1024, 756, 700);
    EXPECT_EQ(p.top, c.expected.top);
    EXPECT_EQ(p.left, c.expected.left);
    EXPECT_EQ(p.height, c.expected.height);
    EXPECT_EQ(p.fitted, c.expected.fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementTest,
    testing::Values(ScreenCase{"Screen1024x768", 1024, 768, {26, 0, 756, false}},
                    ScreenCase{"Screen1280x800", 1280, 800, {42, 128, 756, false}},
                    ScreenCase{"Screen1440x900", 1440, 900, {92, 208, 756, false}},
                    ScreenCase{"ExactlyMinimumPlus20IsNoFit", 1024, 720, {2, 0, 756, false}},
                    ScreenCase{"OneLowerFitsToMinimum", 1024, 719, {29, 0, 700, true}},
                    ScreenCase{"LowScreenGoesAboveTheTop", 1024, 600, {-30, 0, 700, true}},
                    ScreenCase{"NegativeHalfTruncatesTowardZero", 1024, 601, {-29, 0, 700, true}},
                    ScreenCase{"NarrowScreenTruncatesTowardZero", 1023, 768, {26, 0, 756, false}},
                    ScreenCase{"Screen1366Wide", 1366, 768, {26, 171, 756, false}}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace orbilux
