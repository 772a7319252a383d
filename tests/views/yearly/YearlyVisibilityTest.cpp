// The latitude rows show for the curves of the two latitudes and hide for
// every other graph, from the drawing on the canvas and on any other context.
#include "YearlyTestSupport.h"
#include "app/ShellFixture.h"

#include "toolkit/TabPanel.h"
#include "views/yearly/YearlyTrendsHandlers.h"

#include <QComboBox>
#include <QScrollBar>
#include <QEvent>
#include <QWidget>


namespace orbilux {
namespace {

// Counts the times a control is shown or hidden.
class VisibilityCounter : public QObject {
public:
    int changes = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        changes += event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent;
        return false;
    }
};

class YearlyVisibility : public testing::Test, protected ShellFixture {
protected:
    void SetUp() override { build(); }

    void choose(int mode) { window->controls().find<QComboBox>("YearlyTrendsPopupMenu")->setCurrentIndex(mode); }

    void paint() { paintCanvas("YearlyTrendsCanvas_Paint", 700, 687); }

    // Hidden (true) or shown (false), for each of the ten controls.
    std::vector<bool> hidden()
    {
        std::vector<bool> out;
        for (const char* name : YearlyLatitudeControlNames)
            out.push_back(window->controls().find(name)->isHidden());
        return out;
    }
};

const std::vector<bool> AllShown(10, false);
const std::vector<bool> AllHidden(10, true);

TEST_F(YearlyVisibility, RowsFollowTheChosenGraphAtTheNextPaint)
{
    ASSERT_EQ(hidden(), AllShown);
    struct Step {
        int mode;
        const std::vector<bool>& expected;
    };
    for (const Step& step : {Step{HoursOfDaylightMode, AllShown}, Step{DaylightRangeMode, AllHidden},
                             Step{TotalDailySolarEnergyMode, AllShown}, Step{DistanceToStarMode, AllHidden},
                             Step{HoursOfDaylightMode, AllShown}}) {
        choose(step.mode);
        paint();
        EXPECT_EQ(hidden(), step.expected) << "mode " << step.mode;
    }
}

TEST_F(YearlyVisibility, ADrawingOnAnotherContextSetsThemToo)
{
    choose(NoonSolarEnergyRangeMode);
    RecordingContext picture(800, 700);
    DrawYearlyTrendsDiagram(picture, window->state(), yearlyTrendsOptions(window->controls(), YearlyTrendsTab));
    EXPECT_EQ(hidden(), AllHidden);
    paint();
    EXPECT_EQ(hidden(), AllHidden);

    choose(NoonSunAngleMode);
    RecordingContext again(800, 700);
    DrawYearlyTrendsDiagram(again, window->state(), yearlyTrendsOptions(window->controls(), YearlyTrendsTab));
    EXPECT_EQ(hidden(), AllShown);
}

// Showing or hiding a control repaints what lies beneath it; a paint that
// set them every time would keep asking for paints.
TEST_F(YearlyVisibility, RepaintsLeaveControlsAloneOnceTheyAreRight)
{
    VisibilityCounter counter;
    for (const char* name : YearlyLatitudeControlNames)
        window->controls().find(name)->installEventFilter(&counter);
    paint();
    paint();
    EXPECT_EQ(counter.changes, 0);
    choose(DailySolarEnergyRangeMode);
    paint();
    EXPECT_EQ(counter.changes, 10);
    paint();
    paint();
    EXPECT_EQ(counter.changes, 10);
}

TEST_F(YearlyVisibility, ThePopupAsksTheCanvasToRepaint)
{
    EXPECT_TRUE(handlersThatDoNotRepaint(YearlyTrendsTab, "YearlyTrendsCanvas_Paint", {"YearlyTrendsPopupMenu_Change"})
                    .empty());
}

TEST_F(YearlyVisibility, TheCanvasDrawsWhatItsControlsSay)
{
    ControlRegistry& c = window->controls();
    c.find<QScrollBar>("YearlyLatScrollBar1")->setValue(0);
    choose(NoonSunAngleMode);
    const RecordingContext g = paintCanvas("YearlyTrendsCanvas_Paint", 700, 687);
    EXPECT_TRUE(g.findText("Local Noon Sun Angle During Year"));
    EXPECT_TRUE(g.findText("90.0\u00BAS"));
    EXPECT_TRUE(g.findText("45.0\u00BAS"));
}

} // namespace
} // namespace orbilux
