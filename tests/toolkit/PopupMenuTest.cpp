#include "toolkit/Fonts.h"
#include "toolkit/PopupMenu.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace orbilux {
namespace {

// The rows of a render that hold the item's dark text, left of the arrow.
std::pair<int, int> inkRows(const QImage& image, int right)
{
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < right; ++x)
            if (qGray(image.pixel(x, y)) < 60) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

QImage render(PopupMenu& menu)
{
    QImage image(menu.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    menu.render(&painter);
    return image;
}

// A 20-point popup in the 16-pixel design font, as every popup of the window.
struct PopupMenuTest : testing::Test {
    PopupMenu menu;
    void SetUp() override
    {
        menu.setFont(designFont("Helvetica", 16, false));
        menu.resize(185, 20);
    }
};

TEST_F(PopupMenuTest, ShowsDescendersWholeInsideTheFrame)
{
    menu.addItem(QStringLiteral("Hours Daylight"));
    const auto [top, bottom] = inkRows(render(menu), 150);
    const QRect ink = menu.fontMetrics().tightBoundingRect(QStringLiteral("Hours Daylight"));
    ASSERT_GE(bottom, top);
    EXPECT_GE(bottom - top + 1, ink.height() - 1); // nothing cut off
    EXPECT_GE(top, 1);                             // and off the frame's lines
    EXPECT_LE(bottom, menu.height() - 2);
}

TEST_F(PopupMenuTest, LongItemEndsInAnEllipsisWithinItsField)
{
    menu.addItem(QStringLiteral("10) Tropic and Polar Circles"));
    menu.addItem(QStringLiteral("Challenges"));
    EXPECT_TRUE(menu.shownText().endsWith(QChar(0x2026))) << menu.shownText().toStdString();
    EXPECT_LT(menu.fontMetrics().horizontalAdvance(menu.shownText()), 185 - 20);
    menu.setCurrentIndex(1);
    EXPECT_EQ(menu.shownText(), QStringLiteral("Challenges"));
}

} // namespace
} // namespace orbilux
