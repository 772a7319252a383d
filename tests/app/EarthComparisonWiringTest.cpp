#include "ShellFixture.h"

#include "toolkit/TabPanel.h"
#include "views/earth/EarthComparisonHandlers.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace orbilux {
namespace {

const char* const LatitudeRow[] = {"LatitudeScrollBarE", "LatitudeLabelE", "LatitudeOutLabelE",
                                   "LatitudeDecreaseCanvasE", "LatitudeIncreaseCanvasE"};

class EarthComparisonWiring : public testing::Test, protected ShellFixture {
protected:
    void SetUp() override { build(); }

    RecordingContext paint() { return paintCanvas("EarthComparisonCanvas_Paint", 700, 685); }

    bool rowHidden(bool hidden)
    {
        for (const char* name : LatitudeRow)
            if (window->controls().find<QWidget>(name)->isHidden() != hidden)
                return false;
        return true;
    }
};

// The canvas draws its tab's graph from the popup and the latitude row as
// they stand at paint time, and shows or hides the row with the graph.
TEST_F(EarthComparisonWiring, CanvasDrawsWhatItsControlsSay)
{
    ControlRegistry& c = window->controls();
    c.find<QScrollBar>("LatitudeScrollBarE")->setValue(180);
    EXPECT_TRUE(paint().findText("Hours of Daylight During Year").has_value());
    EXPECT_TRUE(rowHidden(false));
    EXPECT_EQ(window->state().LatitudeOut[EarthComparisonTab], "0\u00ba");

    c.find<QComboBox>("VariablePopupMenu")->setCurrentIndex(4);
    EXPECT_TRUE(paint().findText("Range of Hours of Daylight During Year").has_value());
    EXPECT_TRUE(rowHidden(true));
    EXPECT_EQ(c.find<QScrollBar>("LatitudeScrollBarE")->value(), 180);

    c.find<QComboBox>("VariablePopupMenu")->setCurrentIndex(8);
    EXPECT_TRUE(paint().findText("Lat = 0\u00ba").has_value());
    EXPECT_TRUE(rowHidden(true));

    c.find<QComboBox>("VariablePopupMenu")->setCurrentIndex(0);
    paint();
    EXPECT_TRUE(rowHidden(false));
}

// Choosing a graph repaints the canvas, and the paint that shows or hides
// the row does not ask for yet another paint.
TEST_F(EarthComparisonWiring, PopupRepaintsOnceAndThePaintsSettle)
{
    window->form().tabPanel()->setValue(EarthComparisonTab);
    window->show();
    int paints = 0;
    ControlRegistry& c = window->controls();
    SimulationState& state = window->state();
    window->handlers().installPaint("EarthComparisonCanvas_Paint", [&](GraphicsContext& g) {
        ++paints;
        DrawEarthComparisonDiagram(g, state, earthComparisonOptions(c, EarthComparisonTab));
    });
    for (int mode : {4, 0, 8, 3}) {
        c.find<QComboBox>("VariablePopupMenu")->setCurrentIndex(mode);
        QApplication::processEvents();
        paints = 0;
        window->handlers().raise("VariablePopupMenu_Change");
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_GE(paints, 1) << "mode " << mode;
        EXPECT_LE(paints, 2) << "mode " << mode;
        EXPECT_TRUE(rowHidden(mode >= 4)) << "mode " << mode;
    }
}

} // namespace
} // namespace orbilux
