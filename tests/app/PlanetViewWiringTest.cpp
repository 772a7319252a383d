/*
 * Checks that the Planet View canvas's paint handler reads its scroll bars, popups and check boxes
 * at paint time. It writes its results into the state under the Planet View tab only. Each of its
 * option handlers leads to a repaint.
 */
#include "ShellFixture.h"

#include "model/NumberFormat.h"
#include "toolkit/TabPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>

namespace orbilux {
namespace {

class PlanetViewWiring : public testing::Test, protected ShellFixture {
protected:
    void SetUp() override { build(); }

    RecordingContext paint() { return paintCanvas("PlanetViewCanvas_Paint", 700, 685); }
};

// The canvas draws from the tab's controls as they stand at paint time.
TEST_F(PlanetViewWiring, CanvasDrawsWhatItsControlsSay)
{
    ControlRegistry& c = window->controls();
    const std::string deg = DegreeSign;
    // Sol 172 and latitude step 100: 100 / 2 − 90 = −40, which is shown as "40.0ºS" and stored as
    // −40, while DateOut keeps the sol as text.
    c.find<QScrollBar>("SolScrollBarB")->setValue(172);
    c.find<QScrollBar>("LatitudeScrollBarB")->setValue(100);
    RecordingContext g = paint();
    EXPECT_TRUE(g.findText("Sol = 172"));
    EXPECT_TRUE(g.findText("Lat = 40.0" + deg + "S"));
    EXPECT_TRUE(g.findText("Illuminated Planet at Local Noon"));
    EXPECT_EQ(window->state().DateOut, "172");
    EXPECT_EQ(window->state().Latitude[PlanetViewTab], -40);

    c.find<QComboBox>("PlanetViewPopupMenu")->setCurrentIndex(3);
    c.find<QComboBox>("ViewPlanetPopupMenu")->setCurrentIndex(1);
    g = paint();
    EXPECT_TRUE(g.findText("Hours of Daylight in Southern Hemisphere"));
    // Reference latitude labels such as 23.5ºS appear only once their check box is ticked below.
    EXPECT_FALSE(g.findText("23.5" + deg + "S"));

    c.find<QCheckBox>("ReferenceLatitudesCheckBox")->setChecked(true);
    c.find<QCheckBox>("LongitudeCheckBox")->setChecked(true);
    g = paint();
    EXPECT_TRUE(g.findText("23.5" + deg + "S"));
    // Longitude lines are told apart by their colour, 150, 150, 255; thirteen are expected with
    // the check box on.
    int longitudes = 0;
    for (const DrawCall& line : g.callsOfKind(DrawCall::Line))
        longitudes += line.color == Rgb{150, 150, 255};
    EXPECT_EQ(longitudes, 13);
}

// A paint while another tab shows still writes only this tab's entries.
TEST_F(PlanetViewWiring, CanvasWritesItsOwnTabWhateverTabShows)
{
    window->form().tabPanel()->setValue(PlanetOrbitTab);
    window->controls().find<QScrollBar>("LatitudeScrollBarB")->setValue(100);
    paint();
    EXPECT_EQ(window->state().Latitude[PlanetViewTab], -40);
    // Planet Orbit's own latitude stays at 45 even though that tab is the one showing.
    EXPECT_EQ(window->state().Latitude[PlanetOrbitTab], 45);
}

TEST_F(PlanetViewWiring, OptionHandlersAskTheCanvasToRepaint)
{
    // An empty list means every listed handler was followed by at least one paint.
    EXPECT_EQ(handlersThatDoNotRepaint(PlanetViewTab, "PlanetViewCanvas_Paint",
                                       {"PlanetViewPopupMenu_Change", "ViewPlanetPopupMenu_Change",
                                        "ReferenceLatitudesCheckBox_Action", "LongitudeCheckBox_Action"}),
              std::vector<std::string>{});
}

} // namespace
} // namespace orbilux
