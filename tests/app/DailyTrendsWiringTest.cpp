// "Daily Trends" in the window: the view popup fits the tab's controls to
// the view, every option repaints, and the canvas draws what they say.
#include "ShellFixture.h"

#include "toolkit/Canvas.h"
#include "toolkit/TabPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace orbilux {
namespace {

// The sol row must stay visible in every view.
constexpr const char* SolRow[] = {"SolLabelC", "SolScrollBarC", "SolDecreaseCanvasC", "SolIncreaseCanvasC",
                                  "SolOutLabelC"};
// These six are hidden only in the graph view, index 3.
constexpr const char* SunOptions[] = {"NoSunLabel", "MaxSunLabel", "SunSizeSlider", "SunSizeLabel",
                                      "ShowTimeCheckBox", "DirectionCheckBox"};

class DailyTrendsWiring : public testing::Test, protected ShellFixture {
protected:
    void SetUp() override { build(); }

    ControlRegistry& c() { return window->controls(); }
    QComboBox* popup() { return c().find<QComboBox>("ViewDeclinationCirclePopupMenu"); }
    QCheckBox* grid() { return c().find<QCheckBox>("DirectionCheckBox"); }

    // Paints through the canvas's named handler at 700 × 685 and returns the recorded calls.
    RecordingContext paint() { return paintCanvas("DailyTrendsCanvas_Paint", 700, 685); }
};

TEST_F(DailyTrendsWiring, StartsWithTheLayoutsCaptionAndEveryControlShown)
{
    // The check box starts with its caption from the layout, before any view has set one.
    EXPECT_EQ(grid()->text(), "Direction and Angle Grids");
    for (const char* name : SolRow)
        EXPECT_FALSE(c().find(name)->isHidden()) << name;
    for (const char* name : SunOptions)
        EXPECT_FALSE(c().find(name)->isHidden()) << name;
}

TEST_F(DailyTrendsWiring, EachViewSetsTheGridCaptionAndWhatIsShown)
{
    struct Row {
        const char* why;
        int view;
        const char* caption;
        bool sunOptions;
    };
    // Rows run in order: the graph keeps the caption of the view before it.
    const Row rows[] = {
        {"east/west", 1, "East/West Grid", true},
        {"graph after east/west keeps its caption, hides the options", 3, "East/West Grid", false},
        {"map after the graph shows them again", 2, "Direction Grid", true},
        {"graph after the map", 3, "Direction Grid", false},
        {"north/south", 0, "North/South Grid", true},
    };
    // Ticked and set before the loop, so each row can show that hiding keeps both values.
    grid()->setChecked(true);
    c().find<QSlider>("SunSizeSlider")->setValue(4);
    for (const Row& r : rows) {
        popup()->setCurrentIndex(r.view);
        EXPECT_EQ(grid()->text().toStdString(), r.caption) << r.why;
        for (const char* name : SolRow)
            EXPECT_FALSE(c().find(name)->isHidden()) << r.why << ": " << name;
        for (const char* name : SunOptions)
            EXPECT_EQ(c().find(name)->isHidden(), !r.sunOptions) << r.why << ": " << name;
        EXPECT_TRUE(grid()->isChecked()) << r.why << ": hiding keeps the value";
        EXPECT_EQ(c().find<QSlider>("SunSizeSlider")->value(), 4) << r.why;
    }
}

TEST_F(DailyTrendsWiring, CanvasDrawsWhatItsControlsSay)
{
    // Setting the scroll bar alone must reach both the drawing and the state's DateOut at the next
    // paint.
    c().find<QScrollBar>("SolScrollBarC")->setValue(172);
    EXPECT_TRUE(paint().findText("Sol = 172"));
    EXPECT_EQ(window->state().DateOut, "172");

    // At the north pole both ends of the horizon are south; the hour labels
    // come after the zenith's "Z" once they are asked for.
    c().find<QScrollBar>("LatitudeScrollBarC")->setValue(360);
    // The last three texts of the plain drawing must be the two horizon ends and the zenith mark.
    const std::vector<std::string> plain = paint().texts();
    ASSERT_GE(plain.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(plain.end() - 3, plain.end()), (std::vector<std::string>{"S", "S", "Z"}));
    // Ticking ShowTimeCheckBox adds exactly 24 texts, and the last of them is "0".
    c().find<QCheckBox>("ShowTimeCheckBox")->setChecked(true);
    const std::vector<std::string> labelled = paint().texts();
    ASSERT_EQ(labelled.size(), plain.size() + 24);
    EXPECT_EQ(labelled.back(), "0");

    // View 2 is the map. With the grid ticked it draws more than 2,880 lines.
    popup()->setCurrentIndex(2);
    grid()->setChecked(true);
    const RecordingContext map = paint();
    EXPECT_TRUE(map.findText("Looking down from zenith."));
    EXPECT_GT(map.callsOfKind(DrawCall::Line).size(), 8u * 360u);

    // View 3 is the graph, identified by its title.
    popup()->setCurrentIndex(3);
    EXPECT_TRUE(paint().findText("Daily Solar Declination"));
}

TEST_F(DailyTrendsWiring, OptionHandlersAskTheCanvasToRepaint)
{
    // The result lists the given handlers that did not cause a repaint of the canvas, so an empty
    // list means every option repaints.
    EXPECT_EQ(handlersThatDoNotRepaint(DailyTrendsTab, "DailyTrendsCanvas_Paint",
                                       {"ViewDeclinationCirclePopupMenu_Change", "DirectionCheckBox_Action",
                                        "SunSizeSlider_ValueChanged", "ShowTimeCheckBox_Action"}),
              std::vector<std::string>{});
}

} // namespace
} // namespace orbilux
