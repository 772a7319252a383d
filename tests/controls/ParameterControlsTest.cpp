#include "app/ShellFixture.h"

#include "controls/ParameterRows.h"
#include "controls/StepArrow.h"
#include "toolkit/HandlerTable.h"
#include "toolkit/PainterContext.h"
#include "toolkit/TabPanel.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace orbilux {
namespace {

const ParameterRow& rowOf(const std::string& scrollBar)
{
    for (const ParameterRow& row : parameterRows())
        if (row.scrollBar == scrollBar)
            return row;
    throw std::invalid_argument(scrollBar);
}

// Everything of the per-tab parameter sets, to compare the tabs a change
// must leave alone.
struct TabParameters {
    double latitude, obliquity, eccentricity, precession;
    std::string latitudeText, obliquityText, eccentricityText, precessionText;
    bool operator==(const TabParameters&) const = default;
};

TabParameters parametersOf(const SimulationState& s, int tab)
{
    return {s.Latitude[tab], s.Obliquity[tab], s.Eccentricity[tab], s.Precession[tab],
            s.LatitudeOut[tab], s.ObliquityOut[tab], s.EccentricityOut[tab], s.PrecessionOut[tab]};
}

class ParameterControls : public testing::Test, protected ShellFixture {
protected:
    void SetUp() override { build(); }

    QScrollBar* bar(const std::string& name) { return window->controls().find<QScrollBar>(name); }
    QString label(const std::string& name) { return window->controls().find<QLabel>(name)->text(); }

    // Shows the window on the given tab and lets it paint.
    void showTab(int tab)
    {
        window->form().tabPanel()->setValue(tab);
        window->show();
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    void press(const std::string& canvas, QEvent::Type type = QEvent::MouseButtonPress)
    {
        QWidget* target = window->controls().find(canvas);
        const QPointF at(1, 1); // a corner outside the drawn arrow counts too
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

struct ValueCase {
    const char* scrollBar;
    int value;
    const char* text;
};

class ParameterValue : public ParameterControls, public testing::WithParamInterface<ValueCase> {};

// A bar's new value reaches its tab's state, then its label, then asks its
// tab's diagram to repaint; no other tab changes.
TEST_P(ParameterValue, StoresLabelsAndRepaints)
{
    const ValueCase& c = GetParam();
    const ParameterRow& row = rowOf(c.scrollBar);
    showTab(row.tab);

    // Replace the diagram with a probe that notes what the label says when it paints.
    std::vector<QString> labelAtPaint;
    window->handlers().installPaint(std::string(row.canvas) + "_Paint", [&](GraphicsContext&) {
        labelAtPaint.push_back(label(row.outLabel));
    });
    settle();
    labelAtPaint.clear();

    const SimulationState before = window->state();
    bar(c.scrollBar)->setValue(c.value);
    EXPECT_EQ(label(row.outLabel).toStdString(), c.text);
    settle();
    ASSERT_FALSE(labelAtPaint.empty()) << "no repaint of " << row.canvas;
    EXPECT_EQ(labelAtPaint.back().toStdString(), c.text);

    const SimulationState& after = window->state();
    for (int tab = OverviewTab; tab <= EarthComparisonTab; ++tab) {
        if (tab != row.tab || row.kind != RowKind::Parameter) {
            EXPECT_EQ(parametersOf(after, tab), parametersOf(before, tab)) << "tab " << tab;
        }
    }
    switch (row.kind) {
    case RowKind::Sol:
        EXPECT_EQ(after.DateOut, c.text);
        break;
    case RowKind::Parameter: {
        SimulationState expected = before;
        expected.UpdateVariableOutput(row.tab, row.code, c.value);
        EXPECT_EQ(parametersOf(after, row.tab), parametersOf(expected, row.tab));
        break;
    }
    case RowKind::YearlyLatitude:
        EXPECT_EQ(row.code == 1 ? after.YearlyLat1 : after.YearlyLat2, c.value / 2.0 - 90);
        break;
    }
}

const ValueCase valueCases[] = {
    {"SolScrollBarA", 365, "365"},
    {"SolScrollBarC", 80, "80"},
    {"LatitudeScrollBarA", 180, "0\u00BA"},
    {"LatitudeScrollBarB", 0, "90.0\u00BAS"},
    {"LatitudeScrollBarE", 360, "90.0\u00BAN"},
    {"LatitudeScrollBarC", 181, "0.5\u00BAN"},
    {"ObliquityScrollBarB", 180, "90.0\u00BA"},
    {"ObliquityScrollBarE", 0, "0.0\u00BA"},
    {"ObliquityScrollBarD", 1, "0.5\u00BA"},
    {"EccentricityScrollBarD", 300, "0.300"},
    {"EccentricityScrollBarA", 0, "0.000"},
    {"PrecessionScrollBarC", 0, "0\u00BA"},
    {"PrecessionScrollBarE", 360, "360\u00BA"},
    {"YearlyLatScrollBar1", 180, "0\u00BA"},
    {"YearlyLatScrollBar2", 91, "44.5\u00BAS"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ParameterValue, testing::ValuesIn(valueCases));

TEST_F(ParameterControls, EveryRowIsWiredToItsOwnControls)
{
    HandlerTable& h = window->handlers();
    for (const ParameterRow& row : parameterRows()) {
        EXPECT_TRUE(h.isInstalled(std::string(row.scrollBar) + "_ValueChanged")) << row.scrollBar;
        for (const char* canvas : {row.decreaseCanvas, row.increaseCanvas}) {
            EXPECT_TRUE(h.isInstalled(std::string(canvas) + "_Paint")) << canvas;
            EXPECT_TRUE(h.isInstalled(std::string(canvas) + "_MouseDown")) << canvas;
        }
        for (const char* name : {row.scrollBar, row.outLabel, row.decreaseCanvas, row.increaseCanvas, row.canvas})
            EXPECT_NE(window->controls().find(name), nullptr) << name;
    }
}

// A bar moved while another tab shows, by code or an assistive tool, still
// writes only its own tab.
TEST_F(ParameterControls, RowWritesItsOwnTabWhateverTabShows)
{
    for (int shown : {OverviewTab, PlanetOrbitTab, AboutTab}) {
        showTab(shown);
        const SimulationState before = window->state();
        bar("PrecessionScrollBarE")->setValue(100 + shown);
        EXPECT_EQ(window->state().Precession[EarthComparisonTab], 100 + shown);
        EXPECT_EQ(label("PrecessionOutLabelE2").toStdString(), std::to_string(100 + shown) + "\u00BA");
        for (int tab = OverviewTab; tab < EarthComparisonTab; ++tab)
            EXPECT_EQ(parametersOf(window->state(), tab), parametersOf(before, tab));
    }
}

struct StepCase {
    const char* why;
    const char* canvas;
    const char* scrollBar;
    int start;
    int end;
    int events;
    QEvent::Type press = QEvent::MouseButtonPress;
};

class StepButton : public ParameterControls, public testing::WithParamInterface<StepCase> {};

TEST_P(StepButton, MovesItsBarOneUnitWithinRange)
{
    const StepCase& c = GetParam();
    const ParameterRow& row = rowOf(c.scrollBar);
    showTab(row.tab);
    QScrollBar* scrollBar = bar(c.scrollBar);
    scrollBar->setValue(c.start);
    std::vector<int> seen;
    QObject::connect(scrollBar, &QScrollBar::valueChanged, [&](int v) { seen.push_back(v); });
    const int otherBefore = bar("YearlyLatScrollBar1")->value();

    press(c.canvas);
    if (c.press == QEvent::MouseButtonDblClick)
        press(c.canvas, QEvent::MouseButtonDblClick);

    EXPECT_EQ(scrollBar->value(), c.end) << c.why;
    EXPECT_EQ(int(seen.size()), c.events) << c.why;
    if (std::string(c.scrollBar) != "YearlyLatScrollBar1") {
        EXPECT_EQ(bar("YearlyLatScrollBar1")->value(), otherBefore);
    }
}

const StepCase stepCases[] = {
    {"sol down at 1 stays", "SolDecreaseCanvasA", "SolScrollBarA", 1, 1, 0},
    {"sol up at 365 does not wrap", "SolIncreaseCanvasA", "SolScrollBarA", 365, 365, 0},
    {"sol up to the end", "SolIncreaseCanvasB", "SolScrollBarB", 364, 365, 1},
    {"double click is a second press", "SolIncreaseCanvasC", "SolScrollBarC", 100, 102, 2,
     QEvent::MouseButtonDblClick},
    {"double click stops at the end", "SolIncreaseCanvasB", "SolScrollBarB", 364, 365, 1,
     QEvent::MouseButtonDblClick},
    {"latitude south", "LatitudeDecreaseCanvasC", "LatitudeScrollBarC", 270, 269, 1},
    {"south pole stays", "LatitudeDecreaseCanvasC", "LatitudeScrollBarC", 0, 0, 0},
    {"north pole stays", "LatitudeIncreaseCanvasE", "LatitudeScrollBarE", 360, 360, 0},
    {"obliquity to 90", "ObliquityIncreaseCanvasD", "ObliquityScrollBarD", 179, 180, 1},
    {"obliquity 0 stays", "ObliquityDecreaseCanvasB", "ObliquityScrollBarB", 0, 0, 0},
    {"eccentricity to a circle", "EccentricityDecreaseCanvasA", "EccentricityScrollBarA", 1, 0, 1},
    {"eccentricity 0.3 stays", "EccentricityIncreaseCanvasE", "EccentricityScrollBarE", 300, 300, 0},
    {"precession to 360", "PrecessionIncreaseCanvasA", "PrecessionScrollBarA", 359, 360, 1},
    {"precession 360 does not wrap", "PrecessionIncreaseCanvasC", "PrecessionScrollBarC", 360, 360, 0},
    {"precession 0 stays", "PrecessionDecreaseCanvasA", "PrecessionScrollBarA", 0, 0, 0},
    {"second latitude only", "YearlyLat2IncreaseCanvasD", "YearlyLatScrollBar2", 90, 91, 1},
    {"first latitude", "YearlyLat1DecreaseCanvasD", "YearlyLatScrollBar1", 270, 269, 1},
};

INSTANTIATE_TEST_SUITE_P(Presses, StepButton, testing::ValuesIn(stepCases));

TEST_F(ParameterControls, PressIsNotTaken)
{
    for (const ParameterRow& row : parameterRows()) {
        EXPECT_FALSE(window->handlers().mouseDown(std::string(row.decreaseCanvas) + "_MouseDown", 0, 0));
        EXPECT_FALSE(window->handlers().mouseDown(std::string(row.increaseCanvas) + "_MouseDown", 19, 19));
    }
}

// Renders a step button's own paint handler into a white 20 × 20 image.
QImage renderStep(HandlerTable& handlers, const std::string& canvas)
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterContext g(painter, 20, 20);
    handlers.paint(canvas + "_Paint", g);
    painter.end();
    return image;
}

int darkest(const QImage& image)
{
    int least = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            least = std::min(least, image.pixelColor(x, y).value());
    return least;
}

bool isGrey(QColor c)
{
    return c.red() == c.green() && c.green() == c.blue() && c.red() <= 160;
}

TEST_F(ParameterControls, StepArrowsAreGreyAndOnlyOneSignIsBlack)
{
    for (const ParameterRow& row : parameterRows()) {
        const QImage decrease = renderStep(window->handlers(), row.decreaseCanvas);
        const QImage increase = renderStep(window->handlers(), row.increaseCanvas);
        // The back of each arrow: x = 18 on a decrease, x = 0 on an increase.
        EXPECT_TRUE(isGrey(decrease.pixelColor(18, 5))) << row.decreaseCanvas;
        EXPECT_TRUE(isGrey(decrease.pixelColor(18, 15))) << row.decreaseCanvas;
        EXPECT_TRUE(isGrey(increase.pixelColor(0, 5))) << row.increaseCanvas;
        EXPECT_TRUE(isGrey(increase.pixelColor(0, 15))) << row.increaseCanvas;
        // Tips: middle of the left side, middle of the right side.
        EXPECT_TRUE(isGrey(decrease.pixelColor(1, 10))) << row.decreaseCanvas;
        EXPECT_TRUE(isGrey(increase.pixelColor(17, 10))) << row.increaseCanvas;
        EXPECT_EQ(increase.pixelColor(10, 1), QColor(Qt::white)); // inside is left empty

        const bool special = std::string(row.decreaseCanvas) == "LatitudeDecreaseCanvasA";
        EXPECT_EQ(darkest(decrease) < 60, special) << row.decreaseCanvas;
        EXPECT_GE(darkest(increase), 60) << row.increaseCanvas;
    }
}

TEST_F(ParameterControls, ResetRestoresEarthsOrbitAndKeepsSolAndLatitude)
{
    const char letters[] = "ABCDE";
    for (int tab = PlanetOrbitTab; tab <= EarthComparisonTab; ++tab) {
        showTab(tab);
        const std::string t(1, letters[tab - 1]);
        bar("ObliquityScrollBar" + t)->setValue(180);
        bar("EccentricityScrollBar" + t)->setValue(300);
        bar("PrecessionScrollBar" + t)->setValue(0);
        for (const ParameterRow& row : parameterRows())
            if (row.tab == tab && (row.kind != RowKind::Parameter || row.code == LatitudeVariable))
                bar(row.scrollBar)->setValue(bar(row.scrollBar)->minimum() + 3);
        const SimulationState before = window->state();
        std::vector<int> untouched;
        for (const ParameterRow& row : parameterRows())
            untouched.push_back(bar(row.scrollBar)->value());

        window->controls().find<QPushButton>("ResetPushButton" + t)->click();

        const SimulationState& after = window->state();
        EXPECT_EQ(after.Obliquity[tab], 23.5);
        EXPECT_EQ(after.Eccentricity[tab], 0.017);
        EXPECT_EQ(after.Precession[tab], 256);
        EXPECT_EQ(label("ObliquityOutLabel" + t), QStringLiteral("23.5\u00BA"));
        EXPECT_EQ(label("EccentricityOutLabel" + t), QStringLiteral("0.017"));
        EXPECT_EQ(label(tab == EarthComparisonTab ? "PrecessionOutLabelE2" : "PrecessionOutLabel" + t),
                  QStringLiteral("256\u00BA"));
        EXPECT_EQ(after.Latitude[tab], before.Latitude[tab]);
        EXPECT_EQ(after.YearlyLat1, before.YearlyLat1);
        for (int other = OverviewTab; other <= EarthComparisonTab; ++other) {
            if (other != tab) {
                EXPECT_EQ(parametersOf(after, other), parametersOf(before, other));
            }
        }
        for (size_t i = 0; i < parameterRows().size(); ++i) {
            const ParameterRow& row = parameterRows()[i];
            const bool reset = row.tab == tab && row.kind == RowKind::Parameter && row.code != LatitudeVariable;
            if (!reset) {
                EXPECT_EQ(bar(row.scrollBar)->value(), untouched[i]) << row.scrollBar;
            }
        }
    }
}

} // namespace
} // namespace orbilux
