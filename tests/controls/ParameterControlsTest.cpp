/*
 * Checks the parameter rows of the window that ParameterControls builds, where each row is a
 * scroll bar, its out label and two step canvases. ParameterValue sets each bar to a listed value
 * and compares a RowsSnapshot with expectedAfter, which derives the expected numbers and texts
 * from SimulationState::UpdateVariableOutput. Other tests check that handlers are installed for
 * every row, that the target tab ignores which tab is shown, that drags, keys and step canvases
 * give the same end as a direct set, and that reset buttons restore Earth's values. Each test
 * calls showTab or clears repaints before it acts, so only repaints from the action are counted.
 */
#include "controls/ParameterFixture.h"

#include "model/SimulationState.h"
#include "toolkit/HandlerTable.h"
#include "toolkit/ScrollBar.h"

#include <QKeyEvent>
#include <QPushButton>

#include <set>

namespace orbilux {
namespace {

// What a row stores: the sol's text, a parameter of a tab, or a yearly latitude.
enum class Stored { Sol, Latitude, Obliquity, Eccentricity, Precession, YearlyLat1, YearlyLat2 };

// One row and one value: the value to set on the bar, the text its out label must show, the only
// canvas that may be asked to repaint, the tab it writes, and which stored value expectedAfter
// recomputes.
struct ValueCase {
    const char* scrollBar;
    int value;
    const char* outLabel;
    const char* text;
    const char* canvas;
    int tab;
    Stored stored;
};

// Prints the case in failure messages, for example "SolScrollBarA = 365".
std::ostream& operator<<(std::ostream& out, const ValueCase& c)
{
    return out << c.scrollBar << " = " << c.value;
}

// The state the case must leave: the one before, with only the row's own value written.
RowsSnapshot expectedAfter(RowsSnapshot s, const ValueCase& c)
{
    // A fresh state is loaded with the snapshot's per-tab values so that UpdateVariableOutput can
    // produce the expected number and text, instead of this test rebuilding the formatting itself.
    SimulationState model;
    for (int tab = 0; tab < SimulationState::TabCount; ++tab) {
        const TabParameters& p = s.tabs[tab];
        model.Latitude[tab] = p.latitude;
        model.Obliquity[tab] = p.obliquity;
        model.Eccentricity[tab] = p.eccentricity;
        model.Precession[tab] = p.precession;
        model.LatitudeOut[tab] = p.latitudeText;
        model.ObliquityOut[tab] = p.obliquityText;
        model.EccentricityOut[tab] = p.eccentricityText;
        model.PrecessionOut[tab] = p.precessionText;
    }
    switch (c.stored) {
    // A sol row writes only dateOut, and it writes the case's text unchanged.
    case Stored::Sol: s.dateOut = c.text; break;
    case Stored::Latitude: model.UpdateVariableOutput(c.tab, LatitudeVariable, c.value); break;
    case Stored::Obliquity: model.UpdateVariableOutput(c.tab, ObliquityVariable, c.value); break;
    case Stored::Eccentricity: model.UpdateVariableOutput(c.tab, EccentricityVariable, c.value); break;
    case Stored::Precession: model.UpdateVariableOutput(c.tab, PrecessionVariable, c.value); break;
    // Yearly latitude bars count half degrees from the south pole: 0 gives -90, 180 gives 0, 182
    // gives 1 and 90 gives -45, matching the labels "90.0ºS", "0º", "1.0ºN" and "45.0ºS" in the
    // cases.
    case Stored::YearlyLat1: s.yearlyLat1 = c.value / 2.0 - 90; break;
    case Stored::YearlyLat2: s.yearlyLat2 = c.value / 2.0 - 90; break;
    }
    // For sol and yearly rows the model still holds the values copied from s, so this writes the
    // tab back unchanged.
    s.tabs[c.tab] = parametersOf(model, c.tab);
    // Only this row's label and bar take new values. Every other entry keeps what snapshot()
    // recorded.
    s.labels[c.outLabel] = QString::fromUtf8(c.text);
    s.bars[c.scrollBar] = c.value;
    return s;
}

// The ParameterControls fixture, run once for each ValueCase.
class ParameterValue : public ParameterControls, public testing::WithParamInterface<ValueCase> {};

// A bar's new value reaches its tab's state, then its label, and only then is
// its tab's diagram asked to repaint; no other row, tab or canvas changes.
TEST_P(ParameterValue, StoresLabelsThenAsksForARepaint)
{
    const ValueCase& c = GetParam();
    showTab(c.tab);
    QScrollBar* scrollBar = bar(c.scrollBar);
    if (scrollBar->value() == c.value) // a value already held raises nothing
        scrollBar->setValue(c.value == scrollBar->minimum() ? c.value + 1 : c.value - 1);
    // Drops any repaint that the preparatory move caused, so the assertion below counts only the
    // final setValue.
    repaints.clear();

    // Taken after the preparatory move, so the expectation starts from the state that move left
    // behind.
    const RowsSnapshot expected = expectedAfter(snapshot(), c);
    std::vector<RowsSnapshot> atRequest;
    // Records the rows at the moment the repaint is requested, which shows whether state and label
    // were written before the request.
    onRepaintRequest = [&](const std::string&) { atRequest.push_back(snapshot()); };

    scrollBar->setValue(c.value);

    EXPECT_EQ(label(c.outLabel), QString::fromUtf8(c.text));
    EXPECT_EQ(differences(snapshot(), expected), "");
    // Stops the test when the count is not exactly one. This also guards front() below, because
    // atRequest gets one entry per repaint.
    ASSERT_EQ(repaints, std::vector<std::string>{c.canvas});
    EXPECT_EQ(differences(atRequest.front(), expected), "") << "when the repaint was asked for";
}

// Units differ by row kind. Latitude uses half degrees from -90 (181 gives "0.5ºN"), obliquity
// uses half degrees (47 gives "23.5º"), eccentricity uses thousandths (299 gives "0.299") and
// precession and sol use whole units. The Earth comparison precession row uses the label
// PrecessionOutLabelE2.
const ValueCase valueCases[] = {
    {"SolScrollBarA", 365, "SolOutLabelA", "365", "PlanetOrbitCanvas", PlanetOrbitTab, Stored::Sol},
    {"SolScrollBarB", 1, "SolOutLabelB", "1", "PlanetViewCanvas", PlanetViewTab, Stored::Sol},
    {"SolScrollBarC", 80, "SolOutLabelC", "80", "DailyTrendsCanvas", DailyTrendsTab, Stored::Sol},
    {"LatitudeScrollBarA", 180, "LatitudeOutLabelA", "0\u00BA", "PlanetOrbitCanvas", PlanetOrbitTab, Stored::Latitude},
    {"LatitudeScrollBarB", 0, "LatitudeOutLabelB", "90.0\u00BAS", "PlanetViewCanvas", PlanetViewTab, Stored::Latitude},
    {"LatitudeScrollBarC", 181, "LatitudeOutLabelC", "0.5\u00BAN", "DailyTrendsCanvas", DailyTrendsTab, Stored::Latitude},
    {"LatitudeScrollBarE", 360, "LatitudeOutLabelE", "90.0\u00BAN", "EarthComparisonCanvas", EarthComparisonTab, Stored::Latitude},
    {"ObliquityScrollBarA", 47, "ObliquityOutLabelA", "23.5\u00BA", "PlanetOrbitCanvas", PlanetOrbitTab, Stored::Obliquity},
    {"ObliquityScrollBarB", 180, "ObliquityOutLabelB", "90.0\u00BA", "PlanetViewCanvas", PlanetViewTab, Stored::Obliquity},
    {"ObliquityScrollBarC", 100, "ObliquityOutLabelC", "50.0\u00BA", "DailyTrendsCanvas", DailyTrendsTab, Stored::Obliquity},
    {"ObliquityScrollBarD", 1, "ObliquityOutLabelD", "0.5\u00BA", "YearlyTrendsCanvas", YearlyTrendsTab, Stored::Obliquity},
    {"ObliquityScrollBarE", 0, "ObliquityOutLabelE", "0.0\u00BA", "EarthComparisonCanvas", EarthComparisonTab, Stored::Obliquity},
    {"EccentricityScrollBarA", 0, "EccentricityOutLabelA", "0.000", "PlanetOrbitCanvas", PlanetOrbitTab, Stored::Eccentricity},
    {"EccentricityScrollBarB", 299, "EccentricityOutLabelB", "0.299", "PlanetViewCanvas", PlanetViewTab, Stored::Eccentricity},
    {"EccentricityScrollBarC", 100, "EccentricityOutLabelC", "0.100", "DailyTrendsCanvas", DailyTrendsTab, Stored::Eccentricity},
    {"EccentricityScrollBarD", 300, "EccentricityOutLabelD", "0.300", "YearlyTrendsCanvas", YearlyTrendsTab, Stored::Eccentricity},
    {"EccentricityScrollBarE", 1, "EccentricityOutLabelE", "0.001", "EarthComparisonCanvas", EarthComparisonTab, Stored::Eccentricity},
    {"PrecessionScrollBarA", 359, "PrecessionOutLabelA", "359\u00BA", "PlanetOrbitCanvas", PlanetOrbitTab, Stored::Precession},
    {"PrecessionScrollBarB", 90, "PrecessionOutLabelB", "90\u00BA", "PlanetViewCanvas", PlanetViewTab, Stored::Precession},
    {"PrecessionScrollBarC", 0, "PrecessionOutLabelC", "0\u00BA", "DailyTrendsCanvas", DailyTrendsTab, Stored::Precession},
    {"PrecessionScrollBarD", 1, "PrecessionOutLabelD", "1\u00BA", "YearlyTrendsCanvas", YearlyTrendsTab, Stored::Precession},
    {"PrecessionScrollBarE", 360, "PrecessionOutLabelE2", "360\u00BA", "EarthComparisonCanvas", EarthComparisonTab, Stored::Precession},
    {"YearlyLatScrollBar1", 180, "YearlyLatOutLabel1", "0\u00BA", "YearlyTrendsCanvas", YearlyTrendsTab, Stored::YearlyLat1},
    {"YearlyLatScrollBar1", 0, "YearlyLatOutLabel1", "90.0\u00BAS", "YearlyTrendsCanvas", YearlyTrendsTab, Stored::YearlyLat1},
    {"YearlyLatScrollBar1", 360, "YearlyLatOutLabel1", "90.0\u00BAN", "YearlyTrendsCanvas", YearlyTrendsTab, Stored::YearlyLat1},
    {"YearlyLatScrollBar1", 182, "YearlyLatOutLabel1", "1.0\u00BAN", "YearlyTrendsCanvas", YearlyTrendsTab, Stored::YearlyLat1},
    {"YearlyLatScrollBar2", 90, "YearlyLatOutLabel2", "45.0\u00BAS", "YearlyTrendsCanvas", YearlyTrendsTab, Stored::YearlyLat2},
    {"YearlyLatScrollBar2", 178, "YearlyLatOutLabel2", "1.0\u00BAS", "YearlyTrendsCanvas", YearlyTrendsTab, Stored::YearlyLat2},
    {"YearlyLatScrollBar2", 181, "YearlyLatOutLabel2", "0.5\u00BAN", "YearlyTrendsCanvas", YearlyTrendsTab, Stored::YearlyLat2},
};

// Runs StoresLabelsThenAsksForARepaint once for each entry of valueCases.
INSTANTIATE_TEST_SUITE_P(Rows, ParameterValue, testing::ValuesIn(valueCases));

// The wiring is looked up by name: the bar name plus "_ValueChanged", and each step canvas name
// plus "_Paint" and "_MouseDown".
TEST_F(ParameterControls, EveryRowIsWiredToItsOwnControls)
{
    HandlerTable& h = window->handlers();
    std::set<std::string> names;
    for (const ParameterRow& row : parameterRows()) {
        EXPECT_TRUE(h.isInstalled(std::string(row.scrollBar) + "_ValueChanged")) << row.scrollBar;
        for (const char* canvas : {row.decreaseCanvas, row.increaseCanvas}) {
            EXPECT_TRUE(h.isInstalled(std::string(canvas) + "_Paint")) << canvas;
            EXPECT_TRUE(h.isInstalled(std::string(canvas) + "_MouseDown")) << canvas;
        }
        // insert().second is false for a name already seen, so a bar, label or step canvas that
        // two rows share fails here. Diagram canvases are left out because several rows of a tab
        // repaint the same one.
        for (const char* name : {row.scrollBar, row.outLabel, row.decreaseCanvas, row.increaseCanvas})
            EXPECT_TRUE(names.insert(name).second) << name << " serves two rows";
        // The bar must be the toolkit's ScrollBar and not only a QScrollBar. qobject_cast gives
        // null when it is not.
        EXPECT_NE(qobject_cast<ScrollBar*>(window->controls().find(row.scrollBar)), nullptr) << row.scrollBar;
        EXPECT_NE(window->controls().find<QLabel>(row.outLabel), nullptr) << row.outLabel;
        for (const char* name : {row.decreaseCanvas, row.increaseCanvas, row.canvas})
            EXPECT_NE(window->controls().find<Canvas>(name), nullptr) << name;
    }
}

// A bar moved while another tab shows, by code or an assistive tool, still
// writes only its own tab.
TEST_F(ParameterControls, RowWritesItsOwnTabWhateverTabShows)
{
    // None of these shown tabs is EarthComparisonTab. A different value on each pass (100, then
    // 100 plus the tab number) makes sure every setValue is a real change.
    for (int shown : {OverviewTab, PlanetOrbitTab, AboutTab}) {
        showTab(shown);
        const SimulationState before = window->state();
        bar("PrecessionScrollBarE")->setValue(100 + shown);
        EXPECT_EQ(window->state().Precession[EarthComparisonTab], 100 + shown);
        EXPECT_EQ(label("PrecessionOutLabelE2").toStdString(), std::to_string(100 + shown) + "\u00BA");
        // Compares each tab from OverviewTab up to, but not including, EarthComparisonTab with its
        // state before the move.
        for (int tab = OverviewTab; tab < EarthComparisonTab; ++tab)
            EXPECT_EQ(parametersOf(window->state(), tab), parametersOf(before, tab));
        // showTab cleared repaints at the start of this pass, so only this pass's request is
        // counted.
        EXPECT_EQ(repaints, std::vector<std::string>{"EarthComparisonCanvas"});
    }
}

// The ways a user moves a bar on its own page.
enum class Input { Drag, KeyRight, KeyUp, KeyLeft, KeyDown, PageUp, StepDown, StepUp };

// The bar to move, the value it is brought to first, the value expected after the input, and how
// many repaints of its diagram the input must cause.
struct InputCase {
    const char* scrollBar;
    Input input;
    int start;
    int end;
    int handlerRuns;
};

// Prints the case in failure messages, for example "SolScrollBarC from 100 to 90".
std::ostream& operator<<(std::ostream& out, const InputCase& c)
{
    return out << c.scrollBar << " from " << c.start << " to " << c.end;
}

// The ParameterControls fixture, run once for each InputCase.
class UserInput : public ParameterControls, public testing::WithParamInterface<InputCase> {};

// Whatever the input, it changes exactly its row's bar, label and tab state,
// and asks only its own tab's diagram to repaint, once per value passed.
TEST_P(UserInput, ChangesOnlyItsRow)
{
    const InputCase& c = GetParam();
    // Throws std::invalid_argument if no row has this bar, which fails the case.
    const ParameterRow& row = rowOf(c.scrollBar);
    showTab(row.tab);
    QScrollBar* scrollBar = bar(c.scrollBar);
    // Arrive at the start through the handler: a yearly latitude holds 0 until its bar first moves.
    scrollBar->setValue(c.start == scrollBar->minimum() ? c.start + 1 : c.start - 1);
    scrollBar->setValue(c.start);
    repaints.clear();
    const RowsSnapshot before = snapshot();

    switch (c.input) {
    case Input::Drag: // live scrolling reports every position passed
        scrollBar->setSliderDown(true);
        // Moves one unit at a time toward the end value, so a drag from 270 to 280 passes ten
        // values and expects ten repaints.
        for (int v = c.start; v != c.end;)
            scrollBar->setSliderPosition(v += c.end > c.start ? 1 : -1);
        scrollBar->setSliderDown(false);
        break;
    // Step canvases react to a mouse press. press sends it at (1, 1).
    case Input::StepDown: press(row.decreaseCanvas); break;
    case Input::StepUp: press(row.increaseCanvas); break;
    default: {
        // Key events go to the focus widget. The window must be active and its events processed
        // before the bar really holds focus, and the assertion checks that it does.
        window->activateWindow();
        scrollBar->setFocus();
        settle();
        ASSERT_EQ(QApplication::focusWidget(), scrollBar);
        // Any input not listed above, in practice only PageUp, sends Qt::Key_PageUp.
        const int key = c.input == Input::KeyRight ? Qt::Key_Right
                        : c.input == Input::KeyUp  ? Qt::Key_Up
                        : c.input == Input::KeyLeft ? Qt::Key_Left
                        : c.input == Input::KeyDown ? Qt::Key_Down
                                                    : Qt::Key_PageUp;
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        break;
    }
    }

    EXPECT_EQ(scrollBar->value(), c.end);
    // Expects handlerRuns copies of the row's diagram. This is zero when the bar already sits at
    // the end of its range, as with YearlyLatScrollBar1 at 360 with Right, or PrecessionScrollBarA
    // at 360 with a step up.
    EXPECT_EQ(repaints, std::vector<std::string>(c.handlerRuns, row.canvas));
    // The same end as the value set at once: the path taken leaves no trace.
    const RowsSnapshot after = snapshot();
    // Going back to the start must restore the earlier snapshot exactly. This has to hold before
    // the direct set to the end can be compared with the state the input left.
    scrollBar->setValue(c.start);
    ASSERT_EQ(differences(snapshot(), before), "");
    scrollBar->setValue(c.end);
    EXPECT_EQ(differences(snapshot(), after), "");
    // Checks that the input changed no out label except its own row's.
    for (const auto& [name, text] : before.labels) {
        if (name != row.outLabel) {
            EXPECT_EQ(after.labels.at(name), text) << name;
        }
    }
}

// PageUp from 17 to 37 expects a page of 20 units with a single repaint. Zero handlerRuns marks an
// input at the end of the range that changes nothing.
const InputCase inputCases[] = {
    {"LatitudeScrollBarA", Input::Drag, 270, 280, 10},
    {"SolScrollBarC", Input::Drag, 100, 90, 10},
    {"YearlyLatScrollBar2", Input::Drag, 90, 95, 5},
    {"ObliquityScrollBarE", Input::KeyRight, 47, 48, 1},
    {"PrecessionScrollBarD", Input::KeyUp, 256, 257, 1},
    {"EccentricityScrollBarB", Input::KeyLeft, 17, 16, 1},
    {"SolScrollBarB", Input::KeyDown, 10, 9, 1},
    {"YearlyLatScrollBar1", Input::KeyRight, 360, 360, 0},
    {"EccentricityScrollBarB", Input::PageUp, 17, 37, 1},
    {"ObliquityScrollBarC", Input::StepDown, 47, 46, 1},
    {"LatitudeScrollBarE", Input::StepUp, 270, 271, 1},
    {"PrecessionScrollBarA", Input::StepUp, 360, 360, 0},
};

INSTANTIATE_TEST_SUITE_P(Inputs, UserInput, testing::ValuesIn(inputCases));

// The ParameterControls fixture, run once for each diagram tab number.
class Reset : public ParameterControls, public testing::WithParamInterface<int> {};

// A reset moves its own tab's three bars back to Earth's orbit, obliquity
// first, and leaves the sol, the latitudes and every other tab alone.
TEST_P(Reset, RestoresEarthsOrbitAndKeepsSolAndLatitude)
{
    const int tab = GetParam();
    // Tab 1 gives "A" and tab 5 gives "E", the suffix used in the bar, label and button names of
    // that tab.
    const std::string t(1, "ABCDE"[tab - 1]);
    // On the Earth comparison tab the precession label is named PrecessionOutLabelE2, not
    // PrecessionOutLabelE.
    const std::string precessionLabel = tab == EarthComparisonTab ? "PrecessionOutLabelE2" : "PrecessionOutLabel" + t;
    // Every row of every tab away from its start, so a reset that touched the wrong one shows.
    for (const ParameterRow& row : parameterRows())
        bar(row.scrollBar)->setValue(bar(row.scrollBar)->minimum() + 3);
    showTab(tab);
    // Obliquity 180 and precession 0 keep this tab's rows away from the Earth values, so the reset
    // must move all three bars.
    bar("ObliquityScrollBar" + t)->setValue(180);
    bar("PrecessionScrollBar" + t)->setValue(0);
    repaints.clear();
    const RowsSnapshot before = snapshot();
    std::vector<std::string> moved;
    // Connected after the setup moves, so moved records only the reset's changes, in the order
    // they happen.
    for (const char* kind : {"Precession", "Eccentricity", "Obliquity"}) {
        const std::string name = kind + std::string("ScrollBar") + t;
        QObject::connect(bar(name), &QScrollBar::valueChanged, [&moved, name] { moved.push_back(name); });
    }

    window->controls().find<QPushButton>("ResetPushButton" + t)->click();

    // The reset moves obliquity first, then eccentricity, then precession.
    EXPECT_EQ(moved, (std::vector<std::string>{"ObliquityScrollBar" + t, "EccentricityScrollBar" + t,
                                               "PrecessionScrollBar" + t}));
    // Starts from the snapshot before the click, so any change beyond the three rows of this tab
    // shows up in differences.
    RowsSnapshot expected = before;
    expected.bars["ObliquityScrollBar" + t] = EarthObliquityUnits;
    expected.bars["EccentricityScrollBar" + t] = EarthEccentricityUnits;
    expected.bars["PrecessionScrollBar" + t] = EarthPrecessionUnits;
    expected.labels["ObliquityOutLabel" + t] = QStringLiteral("23.5\u00BA");
    expected.labels["EccentricityOutLabel" + t] = QStringLiteral("0.017");
    expected.labels[precessionLabel] = QStringLiteral("256\u00BA");
    TabParameters& p = expected.tabs[tab];
    p.obliquity = 23.5;
    p.eccentricity = 0.017;
    p.precession = 256;
    p.obliquityText = "23.5\u00BA";
    p.eccentricityText = "0.017";
    p.precessionText = "256\u00BA";
    EXPECT_EQ(differences(snapshot(), expected), "");
    // Expects one repaint of this tab's diagram for each of the three bars moved.
    EXPECT_EQ(repaints, std::vector<std::string>(3, DiagramCanvases[tab - 1]));

    // Again, on Earth's orbit already: nothing moves and nothing is asked for.
    repaints.clear();
    moved.clear();
    window->controls().find<QPushButton>("ResetPushButton" + t)->click();
    EXPECT_EQ(differences(snapshot(), expected), "");
    EXPECT_TRUE(moved.empty());
    EXPECT_TRUE(repaints.empty());
}

// Runs the reset test for each of the five tabs that has a diagram and a reset button.
INSTANTIATE_TEST_SUITE_P(Tabs, Reset,
                         testing::Values(PlanetOrbitTab, PlanetViewTab, DailyTrendsTab, YearlyTrendsTab,
                                         EarthComparisonTab));

} // namespace
} // namespace orbilux
