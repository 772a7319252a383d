// File > "Save Diagram" in the main window, with the save dialog and the
// writer answered by the test.
#include "app/ShellFixture.h"
#include "views/ViewTestSupport.h"
#include "views/daily/DailyTestSupport.h"
#include "views/orbit/OrbitTestSupport.h"
#include "views/planet/PlanetViewSteps.h"
#include "views/shared/SolAxis.h"
#include "views/yearly/YearlyTrendsHandlers.h"

#include "export/SaveDiagram.h"
#include "toolkit/Canvas.h"
#include "toolkit/MessageBox.h"
#include "toolkit/TabPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace orbilux {
namespace {

const std::string Refusal = "Picture can't be saved from this tab panel.";
const std::string Saved = "Picture was saved";
const std::string NotSaved = "Picture was not saved\r\rIf using PC and image not saved, check that have a recent "
                             "version of QuickTime.  If not, save as BMP file.";

enum class Outcome { Written, Cancelled, WriteFailed, ReplaceDeclined };

struct TabCase {
    const char* why;
    int tab;
    bool refused;
    std::vector<Probe> probes; // in the saved picture
};

void PrintTo(const TabCase& c, std::ostream* os)
{
    *os << c.why;
}

// Every tab, with what its saved picture shows at its design places.
const TabCase Tabs[] = {
    {"Overview has no diagram", OverviewTab, true, {}},
    {"Planet's Orbit: black ground, the star at the orbit's focus", PlanetOrbitTab, false,
     {{"ground", 5, 5, Black}, {"ground", 795, 695, Black}, {"star", 403, 300, StarYellow}}},
    {"Planet View: white ground, the planet lit from the right at noon", PlanetViewTab, false,
     {{"ground", 5, 690, White}, {"ground", 795, 5, White}, {"lit side", 575, 394, PlanetLit},
      {"night side", 225, 394, PlanetNight}}},
    {"Daily Trends: sky over ground in the circle, white beside it", DailyTrendsTab, false,
     {{"ground beside the circle", 20, 350, White}, {"sky", 250, 200, Sky}, {"ground", 550, 500, Ground}}},
    {"Yearly Trends: white ground, January's block inside the plot box", YearlyTrendsTab, false,
     {{"ground", 20, 680, White}, {"ground", 795, 5, White}, {"January block", 100, 150, MonthBlockColor},
      {"left of the box", 60, 150, White}}},
    {"Earth Comparison: white ground, a month block inside the plot box", EarthComparisonTab, false,
     {{"ground", 20, 680, White}, {"ground", 795, 5, White}, {"month block", 100, 200, MonthBlockColor},
      {"left of the box", 60, 200, White}}},
    {"About has no diagram either", AboutTab, true, {}},
};

class SaveDiagramTest : public testing::TestWithParam<TabCase>, protected ShellFixture {
protected:
    void SetUp() override
    {
        build();
        saveDialog = [this](const QStringList& filters) {
            ++dialogs;
            offered = filters;
            if (outcome == Outcome::Cancelled)
                return SaveChoice{};
            if (outcome == Outcome::ReplaceDeclined)
                return SaveChoice{existingFile(), filters.value(0)};
            return SaveChoice{"/nowhere/diagram", filters.value(0)};
        };
        replaceQuestion = [this](const QString&) {
            ++replaceQuestions;
            return false;
        };
        saveWriter = [this](const QImage& picture, const QString& path, const QByteArray& format) {
            written.push_back(picture);
            writtenPath = path;
            writtenFormat = format;
            return outcome == Outcome::Written;
        };
        for (Canvas* canvas : window->findChildren<Canvas*>())
            QObject::connect(canvas, &Canvas::repaintRequested, [this] { ++repaintRequests; });
    }

    bool save()
    {
        window->form().tabPanel()->setValue(GetParam().tab);
        dialogs = 0;
        written.clear();
        repaintRequests = 0;
        return window->menuHandlers().run("FileSaveDiagram");
    }

    // A file already there under the name the user gives.
    QString existingFile()
    {
        const QString path = folder.path() + "/there.png";
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("old");
        return path;
    }

    QTemporaryDir folder;
    Outcome outcome = Outcome::Written;
    int replaceQuestions = 0;
    int dialogs = 0;
    QStringList offered;
    std::vector<QImage> written;
    QString writtenPath;
    QByteArray writtenFormat;
    int repaintRequests = 0;
};

TEST_P(SaveDiagramTest, RefusesOrSavesThePictureAndSaysWhichHappened)
{
    const TabCase& c = GetParam();
    const std::pair<Outcome, std::string> outcomes[] = {{Outcome::Written, Saved},
                                                         {Outcome::Cancelled, NotSaved},
                                                         {Outcome::WriteFailed, NotSaved},
                                                         {Outcome::ReplaceDeclined, NotSaved}};
    for (const auto& [o, message] : outcomes) {
        outcome = o;
        replaceQuestions = 0;
        MessageCapture messages;
        const bool handled = save();
        EXPECT_EQ(replaceQuestions, !c.refused && o == Outcome::ReplaceDeclined ? 1 : 0) << "outcome " << int(o);
        EXPECT_EQ(handled, !c.refused) << "outcome " << int(o);
        EXPECT_EQ(messages.messages(), std::vector<std::string>{c.refused ? Refusal : message}) << "outcome " << int(o);
        EXPECT_EQ(dialogs, c.refused ? 0 : 1) << "outcome " << int(o);
        EXPECT_EQ(written.size(), c.refused || o == Outcome::Cancelled || o == Outcome::ReplaceDeclined ? 0u : 1u)
            << "outcome " << int(o);
        EXPECT_EQ(repaintRequests, 0) << "outcome " << int(o);
    }
    if (!c.refused) {
        EXPECT_EQ(offered, (QStringList{"PNG (*.png)", "JPEG (*.jpg *.jpeg)", "BMP (*.bmp)"}));
        EXPECT_EQ(writtenPath, "/nowhere/diagram.png");
        EXPECT_EQ(writtenFormat, "png");
    }
}

// The picture is laid out for 800 × 700 whatever the window's size, while
// the canvases on screen follow the window.
TEST_P(SaveDiagramTest, PictureShowsTheTabsDiagramAtItsDesignSizeInAnyWindow)
{
    const TabCase& c = GetParam();
    window->show();
    std::set<std::pair<int, int>> canvasSizes;
    for (const QSize size : {QSize(1024, 756), QSize(1500, 1000), QSize(1024, 700)}) {
        window->setContentHeight(size.height());
        window->resize(size.width(), window->height());
        QApplication::processEvents();
        const QSize canvas = window->controls().find<Canvas>("PlanetOrbitCanvas")->size();
        canvasSizes.insert({canvas.width(), canvas.height()});
        MessageCapture messages;
        save();
        ASSERT_EQ(written.size(), c.refused ? 0u : 1u) << size.width() << "x" << size.height();
        if (c.refused)
            continue;
        const QImage& picture = written.front();
        EXPECT_EQ(picture.size(), QSize(800, 700));
        expectProbes(picture, c.probes, mostlyOf,
                     "in a " + std::to_string(size.width()) + "x" + std::to_string(size.height()) + " window");
    }
    EXPECT_EQ(canvasSizes.size(), 3u); // the window really was resized
    window->hide();
}

INSTANTIATE_TEST_SUITE_P(EveryTab, SaveDiagramTest, testing::ValuesIn(Tabs));

class SaveDiagramStateTest : public testing::Test, protected ShellFixture {
protected:
    void SetUp() override { build(); }
};

// The picture's drawing leaves the state as a paint of 800 × 700 would: the
// sol of the tab's control, the orbit at its design scale, also while the
// canvas on screen is larger.
TEST_F(SaveDiagramStateTest, OrbitStateIsLeftAsAPaintOfThePictureLeavesIt)
{
    window->show();
    window->setContentHeight(1000);
    window->resize(1500, window->height());
    QApplication::processEvents();
    ASSERT_GT(window->controls().find<Canvas>("PlanetOrbitCanvas")->height(), 800);
    window->form().tabPanel()->setValue(PlanetOrbitTab);
    window->controls().find<QScrollBar>("SolScrollBarA")->setValue(172);
    window->state().DateOut.clear();
    window->state().MajorEllipticalAxis[PlanetOrbitTab] = 0;

    MessageCapture messages;
    window->menuHandlers().run("FileSaveDiagram");
    EXPECT_EQ(window->state().DateOut, "172");
    EXPECT_EQ(window->state().MajorEllipticalAxis[PlanetOrbitTab], 210);
    window->hide();
}

// The drawing shows or hides its tab's latitude rows on screen as a paint
// would, whichever graph the popup names.
TEST_F(SaveDiagramStateTest, LatitudeRowsFollowTheSavedGraph)
{
    const std::vector<const char*> yearlyRows(std::begin(YearlyLatitudeControlNames),
                                              std::end(YearlyLatitudeControlNames));
    const std::vector<const char*> earthRow = {"LatitudeScrollBarE", "LatitudeLabelE", "LatitudeOutLabelE",
                                               "LatitudeDecreaseCanvasE", "LatitudeIncreaseCanvasE"};
    struct Case {
        const char* why;
        int tab;
        const char* popup;
        int index;
        const std::vector<const char*>& rows;
        bool hidden;
    };
    const Case cases[] = {
        {"Yearly Trends: a range over all latitudes", YearlyTrendsTab, "YearlyTrendsPopupMenu", DaylightRangeMode,
         yearlyRows, true},
        {"Yearly Trends: the distance to the star", YearlyTrendsTab, "YearlyTrendsPopupMenu", DistanceToStarMode,
         yearlyRows, true},
        {"Yearly Trends: curves at the two latitudes", YearlyTrendsTab, "YearlyTrendsPopupMenu",
         TotalDailySolarEnergyMode, yearlyRows, false},
        {"Earth Comparison: a range over all latitudes", EarthComparisonTab, "VariablePopupMenu",
         NoonSunAngleRangeMode, earthRow, true},
        {"Earth Comparison: curves at the tab's latitude", EarthComparisonTab, "VariablePopupMenu", NoonSunAngleMode,
         earthRow, false},
    };
    for (const Case& c : cases) {
        window->form().tabPanel()->setValue(c.tab);
        window->controls().find<QComboBox>(c.popup)->setCurrentIndex(c.index);
        // Each row starts the other way, so only the save can set it right.
        for (const char* name : c.rows)
            window->controls().find(name)->setHidden(!c.hidden);
        MessageCapture messages;
        window->menuHandlers().run("FileSaveDiagram");
        for (const char* name : c.rows)
            EXPECT_EQ(window->controls().find(name)->isHidden(), c.hidden) << c.why << ": " << name;
    }
}

} // namespace
} // namespace orbilux
