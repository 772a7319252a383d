/*
 * Checks ScrollBar's keyboard handling and focus drawing. Each key case sends one KeyPress
 * straight to a bar at 100 in 0..360 with page step 15 and compares the value that results. A bar
 * already at its maximum must ignore Right without emitting valueChanged. A focused bar draws a
 * highlight ring two pixels wide at its edge, and an unfocused bar beside it draws none.
 */
#include "toolkit/ScrollBar.h"

#include <QKeyEvent>
#include <QApplication>
#include <QImage>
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
    // sendEvent delivers the press at once, so the value can be read on the next line without
    // showing the bar.
    QKeyEvent press(QEvent::KeyPress, GetParam().key, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    EXPECT_EQ(bar.value(), GetParam().expected);
}

// Up moves like Right and Down like Left; PageUp gives 100 + 15 = 115 and PageDown 85. The last
// argument names each instance after its key, so a failure names the key.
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
    // Connected after setValue, so the change made while setting up is not counted.
    QObject::connect(&bar, &QScrollBar::valueChanged, [&] { ++changes; });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    EXPECT_EQ(bar.value(), 365);
    EXPECT_EQ(changes, 0);
}

// Pixels of the bar's outer ring in the highlight colour.
int highlightedEdgePixels(ScrollBar& bar)
{
    const QImage image = bar.grab().toImage();
    const QRgb highlight = bar.palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2) &&
                image.pixel(x, y) == highlight)
                ++count;
    return count;
}

TEST(ScrollBarTest, ShowsWhenItHasTheKeyboardFocus)
{
    QWidget window;
    // A second bar in the same window has no focus and must show no highlight at all.
    auto* bar = new ScrollBar(&window);
    auto* other = new ScrollBar(&window);
    bar->setGeometry(0, 0, 150, 16);
    other->setGeometry(0, 30, 150, 16);
    window.show();
    window.activateWindow();
    bar->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(bar->hasFocus());
    // A 150 × 16 ring holds 2400 − 146 × 12 = 648 pixels, so more than 150 means more than one
    // edge row is highlighted.
    EXPECT_GT(highlightedEdgePixels(*bar), 150);
    EXPECT_EQ(highlightedEdgePixels(*other), 0);
}

} // namespace
} // namespace orbilux
