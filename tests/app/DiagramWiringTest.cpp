/*
 * Checks the "Planet's Orbit" tab through the window. The orbit canvas, painted by its handler at
 * 800 × 685, must follow the sol bar, the view popup and the perpendicular check box as they stand
 * at paint time. Each of the tab's option handlers must ask the canvas to repaint.
 */
#include "ShellFixture.h"

#include "toolkit/TabPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace orbilux {
namespace {

class DiagramWiring : public testing::Test, protected ShellFixture {
protected:
    void SetUp() override { build(); }

    // Paints through the handler at 800 × 685, the size used for every paint in this suite.
    RecordingContext paintOrbit() { return paintCanvas("PlanetOrbitCanvas_Paint", 800, 685); }
};

// The orbit canvas draws from the tab's controls as they stand at paint time.
TEST_F(DiagramWiring, OrbitCanvasDrawsWhatItsControlsSay)
{
    ControlRegistry& c = window->controls();
    c.find<QScrollBar>("SolScrollBarA")->setValue(172);
    EXPECT_TRUE(paintOrbit().findText("Sol = 172").has_value());
    EXPECT_EQ(window->state().DateOut, "172");

    // In the first view, the caption describes the perpendicular as an 'X'. Switching to view 1
    // changes it to a line.
    const std::string perpendicularX =
        "Cyan 'X' located over Planet-centered perpendicular line to Planet's orbit.";
    EXPECT_TRUE(paintOrbit().findText(perpendicularX).has_value());
    c.find<QComboBox>("OrbitViewPopupMenu")->setCurrentIndex(1);
    EXPECT_TRUE(paintOrbit().findText("Cyan line is Planet-centered perpendicular line to Planet's orbit.")
                    .has_value());
    // Clearing the check box removes the caption entirely.
    c.find<QCheckBox>("OrbitPerpendicularCheckBox")->setChecked(false);
    EXPECT_FALSE(paintOrbit().findText("Cyan line is Planet-centered perpendicular line to Planet's orbit.")
                     .has_value());
}

TEST_F(DiagramWiring, OrbitOptionHandlersAskTheCanvasToRepaint)
{
    EXPECT_EQ(handlersThatDoNotRepaint(PlanetOrbitTab, "PlanetOrbitCanvas_Paint",
                                       {"OrbitViewPopupMenu_Change", "ShowSpecialLatitudesCheckBox_Action",
                                        "OrbitPerpendicularCheckBox_Action"}),
              std::vector<std::string>{});
}

} // namespace
} // namespace orbilux
