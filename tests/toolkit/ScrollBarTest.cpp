#include "toolkit/ScrollBar.h"

#include <QKeyEvent>
#include <QApplication>
#include <gtest/gtest.h>

namespace orbilux {
namespace {

struct KeyCase {
    const char* name;
    int key;
    int expected; // from 100 in 0..360, page step 15
};

class ScrollBarKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(ScrollBarKeyTest, ArrowsMoveTheWayTheyPoint)
{
    ScrollBar bar;
    bar.setRange(0, 360);
    bar.setPageStep(15);
    bar.setValue(100);
    QKeyEvent press(QEvent::KeyPress, GetParam().key, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    EXPECT_EQ(bar.value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, ScrollBarKeyTest,
                         testing::Values(KeyCase{"Right", Qt::Key_Right, 101}, KeyCase{"Up", Qt::Key_Up, 101},
                                         KeyCase{"Left", Qt::Key_Left, 99}, KeyCase{"Down", Qt::Key_Down, 99},
                                         KeyCase{"PageUp", Qt::Key_PageUp, 115},
                                         KeyCase{"PageDown", Qt::Key_PageDown, 85},
                                         KeyCase{"Home", Qt::Key_Home, 0}, KeyCase{"End", Qt::Key_End, 360}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(ScrollBarTest, TakesKeyboardFocusAndStopsAtItsEnds)
{
    ScrollBar bar;
    EXPECT_EQ(bar.focusPolicy(), Qt::StrongFocus);
    bar.setRange(1, 365);
    bar.setValue(365);
    int changes = 0;
    QObject::connect(&bar, &QScrollBar::valueChanged, [&] { ++changes; });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    EXPECT_EQ(bar.value(), 365);
    EXPECT_EQ(changes, 0);
}

} // namespace
} // namespace orbilux
