/*
 * Checks placeWindow against a table of screen sizes for a window 1024 wide, 756 high, with a
 * minimum height of 700. It then checks that opening the real window applies the same placement to
 * its content area. The hidden Big Ideas window must be sized to match.
 */
#include "ShellFixture.h"

#include "app/BigIdeasWindow.h"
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

// googletest prints a parameter through PrintTo, so failures show the case name instead of raw
// bytes.
void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowPlacementTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(WindowPlacementTest, CentresTwentyBelowTheMiddle)
{
    const ScreenCase& c = GetParam();
    // Left is (screen width − 1024) / 2 and top is (screen height − height) / 2 + 20; for example,
    // 1280 × 800 gives left 128 and top 22 + 20 = 42.
    const WindowPlacement p = placeWindow(c.screenWidth, c.screenHeight, 1024, 756, 700);
    EXPECT_EQ(p.top, c.expected.top);
    EXPECT_EQ(p.left, c.expected.left);
    EXPECT_EQ(p.height, c.expected.height);
    EXPECT_EQ(p.fitted, c.expected.fitted);
}

// The cases set the boundary: at a screen height of 720 the window keeps 756 with top 2, while at
// 719 it is fitted to 700 with top 9 + 20 = 29. Division truncates toward zero, so 601 gives −99 /
// 2 = −49 and top −29, and width 1023 gives left 0.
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

// The opened window itself: placed by its content area (the menu bar is not
// counted), fitted to a low screen together with the Big Ideas window.
struct OpenCase {
    const char* name;
    QSize screen;
    QPoint position;
    int height;
};

void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowOpeningTest : public testing::TestWithParam<OpenCase>, protected ShellFixture {};

TEST_P(WindowOpeningTest, PlacesAndFitsTheWindowAndSizesBigIdeas)
{
    const OpenCase& c = GetParam();
    // The screen is set before build because the fixture's screenSize callback is read when the
    // window opens.
    screen = c.screen;
    build();
    // pos is (left, top): the 1280 × 800 case gives (128, 42), the same numbers placeWindow gives
    // for that screen.
    EXPECT_EQ(window->pos(), c.position);
    EXPECT_EQ(window->contentSize(), QSize(1024, c.height));
    // existing returns the Big Ideas window made during opening without making a new one; it
    // shares the content height, is 1000 wide and stays hidden.
    BigIdeasWindow* bigIdeas = BigIdeasWindow::existing();
    ASSERT_NE(bigIdeas, nullptr);
    EXPECT_EQ(bigIdeas->height(), c.height);
    EXPECT_EQ(bigIdeas->width(), 1000);
    EXPECT_FALSE(bigIdeas->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowOpeningTest,
                         testing::Values(OpenCase{"Screen1280x800", {1280, 800}, {128, 42}, 756},
                                         OpenCase{"Screen1024x720NoFit", {1024, 720}, {0, 2}, 756},
                                         OpenCase{"Screen1024x719Fits", {1024, 719}, {0, 29}, 700},
                                         OpenCase{"Screen1366x600AboveTheTop", {1366, 600}, {171, -30}, 700}),
                         [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace orbilux
