/*
 * Checks the window as ShellFixture::build leaves it, before any user action. It covers how many
 * controls exist and on which page, the handler bindings per event, the starting value each tab
 * shows, help tags and tooltips, the sizes of the window and of Big Ideas, and the challenge
 * areas' text and format. It also covers where controls land when the form is laid out at other
 * sizes. kindOf and pageOf reduce each widget to a kind name and a page number, so the counts
 * compare as nested maps. SetUp builds a fresh window for each test, including the parameterised
 * anchoring cases.
 */
#include "ShellFixture.h"

#include "app/BigIdeasWindow.h"
#include "app/ControlRecords.h"
#include "toolkit/Canvas.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TabPanel.h"
#include "toolkit/TextArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTextBlock>
#include <QToolTip>
#include <gtest/gtest.h>

#include <map>

namespace orbilux {
namespace {

// The first cast that matches decides the kind. A widget matching none counts as "?", a key no
// expected map holds, so it makes the comparison fail.
std::string kindOf(const QWidget* w)
{
    if (qobject_cast<const TabPanel*>(w))
        return "TabPanel";
    if (qobject_cast<const Canvas*>(w))
        return "Canvas";
    if (qobject_cast<const ScrollBar*>(w))
        return "ScrollBar";
    if (qobject_cast<const QSlider*>(w))
        return "Slider";
    if (qobject_cast<const QLabel*>(w))
        return "Label";
    if (qobject_cast<const QComboBox*>(w))
        return "PopupMenu";
    if (qobject_cast<const QCheckBox*>(w))
        return "CheckBox";
    if (qobject_cast<const TextArea*>(w))
        return "TextArea";
    if (qobject_cast<const QPushButton*>(w))
        return "PushButton";
    return "?";
}

// The page a control lies on, counted from 1; 0 for the window itself.
int pageOf(OrbiluxWindow& window, const QWidget* w)
{
    // Only direct children of a page count. A control on the first page returns 1. The tab panel,
    // whose parent is not a page, returns 0.
    const TabPanel* panel = window.form().tabPanel();
    for (int i = 0; i < panel->count(); ++i)
        if (w->parentWidget() == panel->page(i))
            return i + 1;
    return 0;
}

class ConstructionTest : public testing::Test, protected ShellFixture {
protected:
    void SetUp() override { build(); }
};

TEST_F(ConstructionTest, MakesEveryControlOnItsPageAndRunsNoHandler)
{
    ControlRegistry& controls = window->controls();
    // Registry order must match the creation records exactly, not just as a set.
    EXPECT_EQ(controls.size(), 166);
    EXPECT_EQ(controls.names(), records::creationOrder());

    // std::map keeps both levels ordered, so the whole structure compares with one EXPECT_EQ.
    std::map<int, std::map<std::string, int>> kinds; // page → kind → count
    for (const std::string& name : controls.names()) {
        QWidget* w = controls.find(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->objectName().toStdString(), name);
        ++kinds[pageOf(*window, w)][kindOf(w)];
    }
    using Kinds = std::map<std::string, int>;
    // The counts add up to 1 + 3 + 33 + 34 + 37 + 31 + 26 + 1 = 166, the registry size checked
    // above. Page 7 is the seventh tab, "About", which holds only its canvas.
    const std::map<int, Kinds> expected = {
        {0, {{"TabPanel", 1}}},
        {1, {{"Canvas", 2}, {"PopupMenu", 1}}},
        {2, {{"Canvas", 12}, {"ScrollBar", 5}, {"Label", 10}, {"PopupMenu", 2}, {"CheckBox", 2}, {"TextArea", 1},
             {"PushButton", 1}}},
        {3, {{"Canvas", 12}, {"ScrollBar", 5}, {"Label", 10}, {"PopupMenu", 3}, {"CheckBox", 2}, {"TextArea", 1},
             {"PushButton", 1}}},
        {4, {{"Canvas", 12}, {"ScrollBar", 5}, {"Label", 13}, {"PopupMenu", 2}, {"CheckBox", 2}, {"Slider", 1},
             {"TextArea", 1}, {"PushButton", 1}}},
        {5, {{"Canvas", 12}, {"ScrollBar", 5}, {"Label", 10}, {"PopupMenu", 2}, {"TextArea", 1}, {"PushButton", 1}}},
        {6, {{"Canvas", 10}, {"ScrollBar", 4}, {"Label", 8}, {"PopupMenu", 2}, {"TextArea", 1}, {"PushButton", 1}}},
        {7, {{"Canvas", 1}}},
    };
    EXPECT_EQ(kinds, expected);

    // Construction and opening raised no Change, Action, ValueChanged or press.
    EXPECT_EQ(window->handlers().dispatchCount(), 0);
}

TEST_F(ConstructionTest, BindsEveryEventByName)
{
    std::map<ControlEvent, int> perEvent;
    for (const auto& binding : window->handlers().bindings())
        ++perEvent[binding.event];
    // The five event counts add up to 55 + 54 + 25 + 13 + 11 = 158, so no binding has any other
    // event.
    EXPECT_EQ(window->handlers().bindings().size(), 158u);
    EXPECT_EQ(perEvent[ControlEvent::Paint], 55);
    EXPECT_EQ(perEvent[ControlEvent::MouseDown], 54);
    EXPECT_EQ(perEvent[ControlEvent::ValueChanged], 25);
    EXPECT_EQ(perEvent[ControlEvent::Change], 13);
    EXPECT_EQ(perEvent[ControlEvent::Action], 11);

    // Step buttons bind their paint before their press; logos only the press.
    const auto& b = window->handlers().bindings();
    // Gives the index of the first binding with that handler name, or b.size() when there is none.
    const auto at = [&](const std::string& name) {
        return std::find_if(b.begin(), b.end(), [&](const auto& x) { return x.handler == name; }) - b.begin();
    };
    // The press must directly follow the paint for the same step button.
    EXPECT_EQ(at("SolDecreaseCanvasA_MouseDown"), at("SolDecreaseCanvasA_Paint") + 1);
    // An index equal to the size means the logo has no paint binding at all.
    EXPECT_EQ(at("QuendryCanvasA_Paint"), std::ptrdiff_t(b.size()));
    EXPECT_LT(at("QuendryCanvasA_MouseDown"), std::ptrdiff_t(b.size()));
}

// What a control shows: a label's text, a scroll bar's or slider's value, a
// popup's selected item, a check box's tick.
std::string shown(QWidget* w)
{
    // A label is checked first. QAbstractSlider then covers both the scroll bars and the slider,
    // and each reports its integer value.
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text().toStdString();
    if (auto* bar = qobject_cast<QAbstractSlider*>(w))
        return std::to_string(bar->value());
    if (auto* popup = qobject_cast<QComboBox*>(w))
        return popup->currentText().toStdString();
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? "ticked" : "clear";
    return "?";
}

TEST_F(ConstructionTest, EveryTabStartsWithEarthsOrbit)
{
    // Scroll values are positions, not degrees. For the latitude bars, 270 half degrees from the
    // south pole is 45ºN and 90 is 45ºS, matching their labels.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"SolOutLabelA", "1"}, {"LatitudeOutLabelA", "45.0ºN"}, {"ObliquityOutLabelA", "23.5º"},
        {"EccentricityOutLabelA", "0.017"}, {"PrecessionOutLabelA", "256º"},
        {"SolOutLabelB", "1"}, {"LatitudeOutLabelB", "45.0ºN"}, {"ObliquityOutLabelB", "23.5º"},
        {"EccentricityOutLabelB", "0.017"}, {"PrecessionOutLabelB", "256º"},
        {"SolOutLabelC", "1"}, {"LatitudeOutLabelC", "45.0ºN"}, {"ObliquityOutLabelC", "23.5º"},
        {"EccentricityOutLabelC", "0.017"}, {"PrecessionOutLabelC", "256º"},
        {"YearlyLatOutLabel1", "45.0ºN"}, {"YearlyLatOutLabel2", "45.0ºS"}, {"ObliquityOutLabelD", "23.5º"},
        {"EccentricityOutLabelD", "0.017"}, {"PrecessionOutLabelD", "256º"},
        {"LatitudeOutLabelE", "45.0ºN"}, {"ObliquityOutLabelE", "23.5º"},
        {"EccentricityOutLabelE", "0.017"}, {"PrecessionOutLabelE2", "256º"},
        // Scroll positions; LatitudeScrollBarA's record gives its value before its maximum.
        {"SolScrollBarA", "1"}, {"LatitudeScrollBarA", "270"}, {"ObliquityScrollBarA", "47"},
        {"EccentricityScrollBarA", "17"}, {"PrecessionScrollBarA", "256"},
        {"SolScrollBarC", "1"}, {"LatitudeScrollBarC", "270"}, {"YearlyLatScrollBar1", "270"},
        {"YearlyLatScrollBar2", "90"}, {"LatitudeScrollBarE", "270"}, {"PrecessionScrollBarE", "256"},
        {"SunSizeSlider", "10"},
        // Display options: every popup on its first item.
        {"OrbitPerpendicularCheckBox", "ticked"}, {"ShowSpecialLatitudesCheckBox", "clear"},
        {"ReferenceLatitudesCheckBox", "clear"}, {"LongitudeCheckBox", "clear"},
        {"ShowTimeCheckBox", "clear"}, {"DirectionCheckBox", "clear"},
        {"IntroductionPopupMenu", "Overview of Orbilux"}, {"OrbitViewPopupMenu", "View from Above"},
        {"PlanetViewPopupMenu", "Illumination At Local Noon"}, {"ViewPlanetPopupMenu", "View from Equator"},
        {"ViewDeclinationCirclePopupMenu", "North/South View"}, {"YearlyTrendsPopupMenu", "Hours Daylight"},
        {"VariablePopupMenu", "Hours Daylight"}, {"ChallengePopupMenuA", "Challenges"},
        {"ChallengePopupMenuE", "Challenges"},
    };
    for (const auto& [name, value] : expected) {
        QWidget* w = window->controls().find(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(shown(w), value) << name;
    }
    // With a maximum of 360, the bar can reach the north pole (360 / 2 − 90 = 90).
    EXPECT_EQ(window->controls().find<QScrollBar>("LatitudeScrollBarA")->maximum(), 360);
    // The trailing space is part of the item text and is compared exactly.
    EXPECT_EQ(window->controls().find<QComboBox>("ChallengePopupMenuA")->itemText(1), "1) Daylight Hours ");
    EXPECT_EQ(window->controls().find<QComboBox>("ChallengePopupMenuA")->count(), 11);
    EXPECT_EQ(window->controls().find<QComboBox>("VariablePopupMenu")->itemText(8), "Distance to Star/Sun");
}

TEST_F(ConstructionTest, HelpTagsPromiseNoKeysTheProgramDoesNotHandle)
{
    // A step button is recognised as a Canvas exactly 20 pixels wide.
    int taggedBars = 0;
    int taggedSteps = 0;
    for (const std::string& name : window->controls().names()) {
        QWidget* w = window->controls().find(name);
        // U+2318 is the command-key sign. No tag may mention a key shortcut.
        EXPECT_FALSE(w->toolTip().contains(QChar(0x2318))) << name; // the command-key sign
        taggedBars += qobject_cast<ScrollBar*>(w) && !w->toolTip().isEmpty();
        taggedSteps += qobject_cast<Canvas*>(w) && w->width() == 20 && !w->toolTip().isEmpty();
    }
    EXPECT_EQ(taggedBars, 12);
    EXPECT_EQ(taggedSteps, 48);
    EXPECT_EQ(window->controls().find("LatitudeScrollBarE")->toolTip(), "Latitude");
    EXPECT_EQ(window->controls().find("SolDecreaseCanvasC")->toolTip(), "-1 Sol");
    EXPECT_EQ(window->controls().find("QuendryCanvasD")->toolTip(), "Click for Big Ideas of Tab");
}

TEST_F(ConstructionTest, ControlsWithoutATipShowNoneOfThePanels)
{
    // The panel offers "Click for Big Ideas of Tab"; over a diagram or a
    // label that would promise what a click there does not do.
    ASSERT_FALSE(QToolTip::isVisible());
    TabPanel* panel = window->form().tabPanel();
    int quiet = 0;
    for (int tab = 0; tab < panel->count(); ++tab) {
        panel->setValue(tab);
        for (const std::string& name : window->controls().names()) {
            QWidget* w = window->controls().find(name);
            // Only controls on the page now shown, and with no tip of their own, are probed.
            if (w->parentWidget() != panel->page(tab) || !w->toolTip().isEmpty())
                continue;
            const QPoint at(w->width() / 2, w->height() / 2);
            // A ToolTip help event at the centre stands in for the pointer resting there.
            QHelpEvent rest(QEvent::ToolTip, at, w->mapToGlobal(at));
            QApplication::sendEvent(w, &rest);
            EXPECT_FALSE(QToolTip::isVisible()) << name << " shows " << QToolTip::text().toStdString();
            ++quiet;
        }
    }
    // The subtraction works out to 94 controls that stay quiet.
    EXPECT_EQ(quiet, 166 - 1 - 12 - 48 - 6 - 4 - 1); // all but the panel and the tagged bars, steps, logos, boxes, slider
}

TEST_F(ConstructionTest, WindowOpensOnOverviewAtItsDesignSize)
{
    EXPECT_EQ(window->windowTitle(), "Quendry: Orbilux");
    // The content opens at 1024 × 756 but may shrink to a height of 700.
    EXPECT_EQ(window->contentSize(), QSize(1024, 756));
    EXPECT_EQ(window->form().minimumSize(), QSize(1024, 700));
    EXPECT_EQ(window->tabValue(), 0);
    QTabBar* bar = window->form().tabPanel()->tabBar();
    // Seven tabs match the pages 1 to 7 that pageOf reports.
    ASSERT_EQ(bar->count(), 7);
    EXPECT_EQ(bar->tabText(1), "Planet's Orbit");
    EXPECT_EQ(bar->tabText(6), "About");
    EXPECT_EQ(bar->font().pixelSize(), 18);
}

TEST_F(ConstructionTest, OpeningReadiesEveryTab)
{
    const SimulationState& s = window->state();
    // Tab 0 is left at zero and empty strings, as the checks after the loop show.
    for (int tab = PlanetOrbitTab; tab <= EarthComparisonTab; ++tab) {
        EXPECT_EQ(s.Latitude[tab], 45);
        EXPECT_EQ(s.ObliquityOut[tab], "23.5º");
        EXPECT_EQ(s.PrecessionOut[tab], "256º");
    }
    EXPECT_EQ(s.Obliquity[0], 0);
    EXPECT_EQ(s.LatitudeOut[0], "");
    EXPECT_EQ(s.CR, "\r");
    EXPECT_EQ(s.Tab, "\t");
    EXPECT_EQ(s.Pi, 3.141592654);
    // The product is compared exactly, with no tolerance, against the same constant as Pi.
    EXPECT_EQ(180 * s.DtR, 3.141592654);

    // Opening builds the Big Ideas window but does not show it.
    BigIdeasWindow* bigIdeas = BigIdeasWindow::existing();
    ASSERT_NE(bigIdeas, nullptr);
    EXPECT_FALSE(bigIdeas->isVisible());
    EXPECT_EQ(bigIdeas->height(), 756);
    EXPECT_EQ(bigIdeas->windowTitle(), "Big Ideas");
    EXPECT_EQ(bigIdeas->minimumSize(), QSize(1000, 700));
}

TEST_F(ConstructionTest, ChallengeAreasHoldTheirIntroductionInHelvetica16)
{
    const std::vector<std::pair<const char*, int>> lengths = {{"ChallengeTextAreaA", 328}, {"ChallengeTextAreaB", 180},
                                                              {"ChallengeTextAreaC", 183}, {"ChallengeTextAreaD", 168},
                                                              {"ChallengeTextAreaE", 141}};
    for (const auto& [name, length] : lengths) {
        auto* area = window->controls().find<TextArea>(name);
        EXPECT_EQ(area->characterCount(), length) << name;
        EXPECT_TRUE(area->toPlainText().endsWith("Key terms and support materials are in the menu bar.")) << name;
        int styled = 0;
        // Every fragment of every block must carry 16-pixel, non-bold Helvetica.
        for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                EXPECT_EQ(f.property(QTextFormat::FontPixelSize).toInt(), 16) << name;
                EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Helvetica"}) << name;
                EXPECT_NE(f.fontWeight(), QFont::Bold) << name;
                styled += it.fragment().length();
            }
        // characterCount includes the separators between blocks, which have no fragment. Text in 3
        // blocks adds 2 to the styled length.
        EXPECT_EQ(styled + area->document()->blockCount() - 1, length) << name; // breaks carry no fragment
        // What the program put there is not the user's to undo.
        EXPECT_FALSE(area->document()->isUndoAvailable()) << name;
    }
    const QString a = window->controls().find<TextArea>("ChallengeTextAreaA")->toPlainText();
    // The typographic apostrophe and quotes must come through as UTF-8 unchanged.
    EXPECT_TRUE(a.contains(QString::fromUtf8("won’t have months"))) << a.toStdString();
    EXPECT_TRUE(a.contains(QString::fromUtf8("“Sols”")));
    EXPECT_TRUE(window->controls().find<TextArea>("ChallengeTextAreaC")->toPlainText().contains("when the the"));
}

TEST_F(ConstructionTest, TabChangeOnlyRecordsTheTab)
{
    // A copy, so later state can be compared field by field.
    const SimulationState before = window->state();
    window->form().tabPanel()->setValue(YearlyTrendsTab);
    // CurrentPanelNumber records the tab's index: 4 here and 6 for AboutTab.
    EXPECT_EQ(window->state().CurrentPanelNumber, 4);
    window->form().tabPanel()->setValue(AboutTab);
    EXPECT_EQ(window->state().CurrentPanelNumber, 6);
    EXPECT_EQ(window->state().Obliquity, before.Obliquity);
    EXPECT_EQ(window->state().LatitudeOut, before.LatitudeOut);
    // The test window is not shown, so switching tabs paints nothing.
    EXPECT_EQ(window->handlers().paintCount(), 0); // nothing shown, nothing painted
}

// Where a control shows something: a label only where its text lies (the
// value labels' boxes reach the window's right edge), any other control all over.
QRect shownRect(const QWidget* control)
{
    // For a label, the result is only the rectangle its text takes under the label's alignment,
    // not its whole geometry.
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label)
        return control->geometry();
    const QFontMetrics metrics(label->font());
    const QSize text(metrics.horizontalAdvance(label->text()), metrics.height());
    return QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text, label->geometry());
}

TEST_F(ConstructionTest, PaneFrameRunsClearOfEveryControl)
{
    // The frame is drawn under the pages: a control it crossed would show a
    // line through it (the step arrows of "Planet's Orbit" reach x 1020).
    const TabPanel* panel = window->form().tabPanel();
    // The pane rect is shrunk by a pixel on each side, so touching the frame line itself fails.
    for (const QSize size : {QSize(1024, 756), QSize(1024, 700), QSize(1400, 900)}) {
        window->form().layOut(size);
        const QRect inside = panel->paneRect().adjusted(1, 1, -1, -1);
        for (const std::string& name : window->controls().names()) {
            if (name != "NavigationTabPanel") {
                EXPECT_TRUE(inside.contains(shownRect(window->controls().find(name))))
                    << name << " at " << size.width() << " x " << size.height();
            }
        }
    }
    // Puts the form back at its design size after trying the other sizes.
    window->form().layOut(window->form().designSize());
}

// One case: a control, the content size to lay out at, and the geometry expected after layOut.
struct AnchorCase {
    const char* control;
    QSize content;
    QRect expected;
};

// Derives from ConstructionTest, so each case gets a freshly built window.
class WindowAnchoringTest : public ConstructionTest, public testing::WithParamInterface<AnchorCase> {};

TEST_P(WindowAnchoringTest, ControlsFollowTheirLocks)
{
    const AnchorCase& c = GetParam();
    window->form().layOut(c.content);
    EXPECT_EQ(window->controls().find(c.control)->geometry(), c.expected) << c.control;
}

// The cases read as anchors. Going from 1024 × 700 to 1400 × 900 grows PlanetOrbitCanvas by 376 ×
// 200, so it is locked on all four sides. Going from 1024 to 1124 wide moves SolScrollBarA right
// by 100 with its size unchanged. ChallengeTextAreaC moves right by 100 and grows 106 taller (700
// → 806). QuendryCanvasC moves 100 right and 106 down. IntroductionPopupMenu widens by 376 and
// drops by 200.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowAnchoringTest,
    testing::Values(
        AnchorCase{"NavigationTabPanel", {1024, 756}, {0, 0, 1024, 756}},
        AnchorCase{"NavigationTabPanel", {1024, 700}, {0, 0, 1024, 700}},
        AnchorCase{"PlanetOrbitCanvas", {1024, 700}, {20, 50, 800, 629}},
        AnchorCase{"PlanetOrbitCanvas", {1400, 900}, {20, 50, 1176, 829}},
        AnchorCase{"SolScrollBarA", {1024, 756}, {848, 97, 150, 16}},
        AnchorCase{"SolScrollBarA", {1124, 806}, {948, 97, 150, 16}},
        AnchorCase{"ChallengeTextAreaC", {1024, 700}, {732, 461, 281, 162}},
        AnchorCase{"ChallengeTextAreaC", {1124, 806}, {832, 461, 281, 268}},
        AnchorCase{"QuendryCanvasC", {1024, 700}, {795, 629, 150, 55}},
        AnchorCase{"QuendryCanvasC", {1124, 806}, {895, 735, 150, 55}},
        AnchorCase{"IntroductionPopupMenu", {1024, 700}, {312, 613, 400, 20}},
        AnchorCase{"IntroductionPopupMenu", {1400, 900}, {312, 813, 776, 20}},
        AnchorCase{"AboutCanvas", {1400, 900}, {20, 50, 1360, 834}}));

} // namespace
} // namespace orbilux
