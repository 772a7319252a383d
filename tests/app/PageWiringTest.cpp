/*
 * Checks how the Overview and About canvases are wired. The Introduction canvas draws the page its
 * popup chooses, and after the window shrinks it lays that page out by the canvas's own height.
 * Choosing a page asks only that canvas to repaint and leaves the simulation state unchanged.
 */
#include "ShellFixture.h"

#include "toolkit/Canvas.h"
#include "toolkit/TabPanel.h"

#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

namespace orbilux {
namespace {

class PageWiring : public testing::Test, protected ShellFixture {
protected:
    void SetUp() override { build(); }
};

// The page follows the popup, and the layout the canvas's own height, not
// the size of the context it is painted on.
TEST_F(PageWiring, OverviewCanvasDrawsThePageItsPopupChoosesLaidOutForItsOwnHeight)
{
    EXPECT_TRUE(paintCanvas("IntroductionCanvas_Paint", 962, 561).findText("The Orbilux").has_value());
    window->controls().find<QComboBox>("IntroductionPopupMenu")->setCurrentIndex(1);
    const RecordingContext assumptions = paintCanvas("IntroductionCanvas_Paint", 962, 561);
    ASSERT_TRUE(assumptions.findText("Assumptions and Limitations of Simulations").has_value());

    window->show();
    window->setContentHeight(700); // the canvas shrinks to 505: the short layout
    QApplication::processEvents();
    ASSERT_EQ(window->controls().find<Canvas>("IntroductionCanvas")->height(), 505);
    // The recording stays 962 × 561, yet the last text lands at (40, 470), the short layout's
    // place, so the layout follows the widget height of 505.
    EXPECT_EQ(paintCanvas("IntroductionCanvas_Paint", 962, 561).callsOfKind(DrawCall::Text).back().coords,
              (std::vector<double>{40, 470}));
    // At this window height the About canvas is 634 tall, and its last text sits at (20, 520).
    ASSERT_EQ(window->controls().find<Canvas>("AboutCanvas")->height(), 634);
    EXPECT_EQ(paintCanvas("AboutCanvas_Paint", 984, 690).callsOfKind(DrawCall::Text).back().coords,
              (std::vector<double>{20, 520}));
}

TEST_F(PageWiring, ChoosingAPageRepaintsOnlyTheOverviewCanvas)
{
    std::vector<std::string> asked;
    // Every registered name is tried; find<Canvas> yields null for controls that are not canvases,
    // and those are skipped, so each canvas logs its own name when it asks to repaint.
    for (const std::string& name : window->controls().names())
        if (auto* canvas = window->controls().find<Canvas>(name))
            QObject::connect(canvas, &Canvas::repaintRequested, [&asked, name] { asked.push_back(name); });
    const SimulationState before = window->state();
    window->controls().find<QComboBox>("IntroductionPopupMenu")->setCurrentIndex(4);
    EXPECT_EQ(asked, std::vector<std::string>{"IntroductionCanvas"});
    EXPECT_EQ(window->state().Obliquity, before.Obliquity);
}

} // namespace
} // namespace orbilux
