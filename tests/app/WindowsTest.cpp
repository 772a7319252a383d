/*
 * Checks that the main and Big Ideas windows are singletons made on first request. Big Ideas must
 * hide when its close button is clicked and lay out its text and button for a new size.
 */
#include "app/BigIdeasWindow.h"
#include "app/OrbiluxWindow.h"
#include "toolkit/TextArea.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace orbilux {
namespace {

TEST(WindowsTest, EachWindowIsMadeOnce)
{
    OrbiluxWindow* main = OrbiluxWindow::instance();
    EXPECT_EQ(OrbiluxWindow::instance(), main);
    EXPECT_EQ(OrbiluxWindow::existing(), main);
    BigIdeasWindow* bigIdeas = BigIdeasWindow::instance();
    EXPECT_EQ(BigIdeasWindow::instance(), bigIdeas);
    EXPECT_FALSE(bigIdeas->isVisible());
    EXPECT_EQ(main->state().Pi, 3.141592654); // opened as it was made
    // After the main window is deleted, existing must report null.
    delete main;
    EXPECT_EQ(OrbiluxWindow::existing(), nullptr);
}

TEST(WindowsTest, BigIdeasCloseButtonHidesAndTheTextGrowsWithTheWindow)
{
    BigIdeasWindow* window = BigIdeasWindow::instance();
    window->show();
    window->controls().find<QPushButton>("BigIdeasClosePushButton")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(BigIdeasWindow::instance(), window);

    ASSERT_NE(window->BigIdeasTextArea(), nullptr);
    // At 1100 × 800 the text area keeps 20-pixel margins, 1060 wide and 732 tall, and the 80 × 20
    // button sits at (1000, 764).
    window->layOut({1100, 800});
    EXPECT_EQ(window->BigIdeasTextArea()->geometry(), QRect(20, 20, 1060, 732));
    EXPECT_EQ(window->controls().find("BigIdeasClosePushButton")->geometry(), QRect(1000, 764, 80, 20));
    // Restores the design size because the singleton outlives this test.
    window->layOut(window->designSize());
}

} // namespace
} // namespace orbilux
