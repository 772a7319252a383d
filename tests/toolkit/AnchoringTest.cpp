#include "toolkit/Anchoring.h"

#include <gtest/gtest.h>

namespace orbilux {
namespace {

struct AnchorCase {
    const char* name;
    QRect design;
    Locks locks;
    QSize size;
    QRect expected;
};

const QSize Design(1024, 756);

class AnchoredRectTest : public testing::TestWithParam<AnchorCase> {};

TEST_P(AnchoredRectTest, FollowsItsLockedEdges)
{
    const AnchorCase& c = GetParam();
    EXPECT_EQ(anchoredRect(c.design, c.locks, Design, c.size), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, AnchoredRectTest,
    testing::Values(
        // A diagram locked on all four sides stretches both ways.
        AnchorCase{"AllFourAtDesign", {20, 50, 800, 685}, locksFrom("1111"), Design, {20, 50, 800, 685}},
        AnchorCase{"AllFourAtMinimum", {20, 50, 800, 685}, locksFrom("1111"), {1024, 700}, {20, 50, 800, 629}},
        AnchorCase{"AllFourLarger", {20, 50, 800, 685}, locksFrom("1111"), {1400, 900}, {20, 50, 1176, 829}},
        // A right-column control moves with the right edge only.
        AnchorCase{"TopRightAtMinimum", {848, 97, 150, 16}, locksFrom("0110"), {1024, 700}, {848, 97, 150, 16}},
        AnchorCase{"TopRightLarger", {848, 97, 150, 16}, locksFrom("0110"), {1400, 900}, {1224, 97, 150, 16}},
        // A challenge text area also grows downwards.
        AnchorCase{"TextAreaAtMinimum", {832, 437, 180, 234}, locksFrom("0111"), {1024, 700}, {832, 437, 180, 178}},
        AnchorCase{"TextAreaLarger", {832, 437, 180, 234}, locksFrom("0111"), {1124, 806}, {932, 437, 180, 284}},
        // A logo keeps its distance to the right and bottom edges.
        AnchorCase{"LogoAtMinimum", {845, 680, 150, 55}, locksFrom("0011"), {1024, 700}, {845, 624, 150, 55}},
        AnchorCase{"LogoLarger", {845, 680, 150, 55}, locksFrom("0011"), {1400, 900}, {1221, 824, 150, 55}},
        // Locked left, right and bottom: wider, same height, moves with the bottom.
        AnchorCase{"BottomStripAtMinimum", {312, 669, 400, 20}, locksFrom("1011"), {1024, 700}, {312, 613, 400, 20}},
        AnchorCase{"BottomStripLarger", {312, 669, 400, 20}, locksFrom("1011"), {1400, 900}, {312, 813, 776, 20}},
        // No lock at all stays where it was designed.
        AnchorCase{"Unlocked", {10, 10, 30, 30}, locksFrom("0000"), {1400, 900}, {10, 10, 30, 30}},
        // A stretch never turns into a negative size.
        AnchorCase{"ShrunkPastZero", {0, 0, 50, 50}, locksFrom("1111"), {900, 600}, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

TEST(AnchoringTest, AlwaysLaysOutFromTheDesignRectangle)
{
    QWidget widget;
    Anchoring anchoring(Design);
    anchoring.add(&widget, {845, 680, 150, 55}, locksFrom("0011"));
    // Many resizes, then back: no drift.
    for (int w = 1024; w < 1100; w += 7)
        anchoring.apply({w, w - 300});
    anchoring.apply(Design);
    EXPECT_EQ(widget.geometry(), QRect(845, 680, 150, 55));
}

} // namespace
} // namespace orbilux
