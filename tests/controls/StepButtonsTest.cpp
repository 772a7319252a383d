#include "controls/ParameterFixture.h"

#include "controls/StepArrow.h"
#include "toolkit/HandlerTable.h"
#include "toolkit/PainterContext.h"
#include "toolkit/RecordingContext.h"

#include <QImage>
#include <QPainter>

namespace orbilux {
namespace {

// Counts the mouse events that reach a widget.
class MouseWatch : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            ++presses;
        return false;
    }
};

struct StepCase {
    const char* why;
    const char* canvas;
    const char* scrollBar;
    int start;
    int end;
    int events;
    bool doubleClick = false;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c)
{
    return out << c.why;
}

class StepButton : public ParameterControls, public testing::WithParamInterface<StepCase> {};

// One press, one unit, within the range; held or released, nothing more.
TEST_P(StepButton, MovesItsBarOneUnitWithinRange)
{
    const StepCase& c = GetParam();
    const ParameterRow& row = rowOf(c.scrollBar);
    showTab(row.tab);
    QScrollBar* scrollBar = bar(c.scrollBar);
    scrollBar->setValue(c.start);
    repaints.clear();
    const RowsSnapshot before = snapshot();
    std::vector<int> seen;
    QObject::connect(scrollBar, &QScrollBar::valueChanged, [&](int v) { seen.push_back(v); });
    MouseWatch page;
    window->controls().find(c.canvas)->parentWidget()->installEventFilter(&page);

    press(c.canvas);
    settle(); // held down: no repeat
    mouse(c.canvas, QEvent::MouseButtonRelease);
    if (c.doubleClick) {
        press(c.canvas, QEvent::MouseButtonDblClick);
        mouse(c.canvas, QEvent::MouseButtonRelease);
    }
    settle();

    EXPECT_EQ(scrollBar->value(), c.end);
    EXPECT_EQ(int(seen.size()), c.events);
    EXPECT_EQ(repaints, std::vector<std::string>(c.events, row.canvas));
    EXPECT_EQ(page.presses, 0) << "the press reached the page under the button";
    RowsSnapshot after = snapshot();
    for (auto& [name, value] : after.bars) {
        if (name != c.scrollBar) {
            EXPECT_EQ(value, before.bars.at(name)) << name;
        }
    }
    if (c.events == 0) {
        EXPECT_EQ(differences(after, before), "");
    }
}

const StepCase stepCases[] = {
    {"sol down at 1 stays", "SolDecreaseCanvasA", "SolScrollBarA", 1, 1, 0},
    {"sol up at 365 does not wrap", "SolIncreaseCanvasA", "SolScrollBarA", 365, 365, 0},
    {"sol up to the end", "SolIncreaseCanvasB", "SolScrollBarB", 364, 365, 1},
    {"sol down", "SolDecreaseCanvasC", "SolScrollBarC", 2, 1, 1},
    {"double click is a second press", "SolIncreaseCanvasC", "SolScrollBarC", 100, 102, 2, true},
    {"double click stops at the end", "SolIncreaseCanvasB", "SolScrollBarB", 364, 365, 1, true},
    {"double click down", "PrecessionDecreaseCanvasE", "PrecessionScrollBarE", 1, 0, 1, true},
    {"latitude south", "LatitudeDecreaseCanvasC", "LatitudeScrollBarC", 270, 269, 1},
    {"latitude north", "LatitudeIncreaseCanvasA", "LatitudeScrollBarA", 270, 271, 1},
    {"black-signed button steps like the others", "LatitudeDecreaseCanvasA", "LatitudeScrollBarA", 1, 0, 1},
    {"south pole stays", "LatitudeDecreaseCanvasB", "LatitudeScrollBarB", 0, 0, 0},
    {"north pole stays", "LatitudeIncreaseCanvasE", "LatitudeScrollBarE", 360, 360, 0},
    {"obliquity to 90", "ObliquityIncreaseCanvasD", "ObliquityScrollBarD", 179, 180, 1},
    {"obliquity 90 stays", "ObliquityIncreaseCanvasC", "ObliquityScrollBarC", 180, 180, 0},
    {"obliquity 0 stays", "ObliquityDecreaseCanvasB", "ObliquityScrollBarB", 0, 0, 0},
    {"obliquity down", "ObliquityDecreaseCanvasE", "ObliquityScrollBarE", 47, 46, 1},
    {"obliquity up", "ObliquityIncreaseCanvasA", "ObliquityScrollBarA", 47, 48, 1},
    {"eccentricity to a circle", "EccentricityDecreaseCanvasA", "EccentricityScrollBarA", 1, 0, 1},
    {"circle stays", "EccentricityDecreaseCanvasC", "EccentricityScrollBarC", 0, 0, 0},
    {"eccentricity 0.3", "EccentricityIncreaseCanvasB", "EccentricityScrollBarB", 299, 300, 1},
    {"eccentricity 0.3 stays", "EccentricityIncreaseCanvasE", "EccentricityScrollBarE", 300, 300, 0},
    {"eccentricity down", "EccentricityDecreaseCanvasD", "EccentricityScrollBarD", 17, 16, 1},
    {"precession to 360", "PrecessionIncreaseCanvasA", "PrecessionScrollBarA", 359, 360, 1},
    {"precession 360 does not wrap", "PrecessionIncreaseCanvasC", "PrecessionScrollBarC", 360, 360, 0},
    {"precession 0 does not wrap", "PrecessionDecreaseCanvasA", "PrecessionScrollBarA", 0, 0, 0},
    {"precession up", "PrecessionIncreaseCanvasB", "PrecessionScrollBarB", 256, 257, 1},
    {"precession down", "PrecessionDecreaseCanvasD", "PrecessionScrollBarD", 256, 255, 1},
    {"second latitude only", "YearlyLat2IncreaseCanvasD", "YearlyLatScrollBar2", 90, 91, 1},
    {"first latitude", "YearlyLat1DecreaseCanvasD", "YearlyLatScrollBar1", 270, 269, 1},
    {"first latitude's south pole stays", "YearlyLat1DecreaseCanvasD", "YearlyLatScrollBar1", 0, 0, 0},
    {"second latitude's north pole stays", "YearlyLat2IncreaseCanvasD", "YearlyLatScrollBar2", 360, 360, 0},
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

// The darkest pixel of a rectangle of the image, by value.
int darkest(const QImage& image, QRect area = QRect(0, 0, 20, 20))
{
    int least = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            least = std::min(least, image.pixelColor(x, y).value());
    return least;
}

bool isGrey(QColor c)
{
    return c.red() == c.green() && c.green() == c.blue() && c.red() <= 160;
}

TEST_F(ParameterControls, StepArrowsAreGreyAndOnlyOneSignIsBlack)
{
    const QColor grey(100, 100, 100);
    // Where only the sign is drawn: right of the tip on a decrease, left of it on an increase.
    const QRect minusArea(12, 7, 5, 5);
    const QRect plusArea(3, 7, 8, 6);
    for (const ParameterRow& row : parameterRows()) {
        const QImage decrease = renderStep(window->handlers(), row.decreaseCanvas);
        const QImage increase = renderStep(window->handlers(), row.increaseCanvas);
        // The back of each arrow, fully covered by the 2-pixel pen: x = 18 on a
        // decrease, x = 0 on an increase.
        EXPECT_EQ(decrease.pixelColor(18, 5), grey) << row.decreaseCanvas;
        EXPECT_EQ(decrease.pixelColor(18, 15), grey) << row.decreaseCanvas;
        EXPECT_EQ(increase.pixelColor(0, 5), grey) << row.increaseCanvas;
        EXPECT_EQ(increase.pixelColor(0, 15), grey) << row.increaseCanvas;
        // Tips: middle of the left side, middle of the right side.
        EXPECT_TRUE(isGrey(decrease.pixelColor(1, 10))) << row.decreaseCanvas;
        EXPECT_TRUE(isGrey(increase.pixelColor(17, 10))) << row.increaseCanvas;
        EXPECT_EQ(increase.pixelColor(10, 1), QColor(Qt::white)); // nothing is filled
        EXPECT_EQ(decrease.pixelColor(10, 1), QColor(Qt::white));

        const bool special = std::string(row.decreaseCanvas) == "LatitudeDecreaseCanvasA";
        EXPECT_LT(darkest(decrease, minusArea), 200) << row.decreaseCanvas << " draws no sign";
        EXPECT_LT(darkest(increase, plusArea), 200) << row.increaseCanvas << " draws no sign";
        EXPECT_EQ(darkest(decrease) < 60, special) << row.decreaseCanvas;
        EXPECT_GE(darkest(increase), 60) << row.increaseCanvas;
    }
}

// Each drawing is exactly three grey lines of pen width 2 and one sign, in
// that order, at the coordinates worked out from the context's size.
TEST_F(ParameterControls, StepArrowsDrawExactlyTheirLinesAndSign)
{
    const Rgb grey{100, 100, 100};
    const int defaultSize = RecordingContext(20, 20).textSize();
    for (const ParameterRow& row : parameterRows()) {
        for (const bool decrease : {true, false}) {
            const std::string canvas = decrease ? row.decreaseCanvas : row.increaseCanvas;
            RecordingContext g(20, 20);
            window->handlers().paint(canvas + "_Paint", g);
            const std::vector<std::vector<double>> lines =
                decrease ? std::vector<std::vector<double>>{{0, 10, 18, 0}, {0, 10, 19, 20}, {18, 0, 18, 20}}
                         : std::vector<std::vector<double>>{{0, 19, 18, 10}, {0, 0, 18, 10}, {0, 0, 0, 20}};
            ASSERT_EQ(g.calls().size(), 4u) << canvas;
            for (size_t i = 0; i < 3; ++i) {
                const DrawCall& line = g.calls()[i];
                EXPECT_EQ(line.kind, DrawCall::Line) << canvas;
                EXPECT_EQ(line.coords, lines[i]) << canvas << " line " << i;
                EXPECT_EQ(line.color, grey) << canvas;
                EXPECT_EQ(line.penWidth, 2) << canvas;
            }
            const DrawCall& sign = g.calls()[3];
            const bool special = canvas == "LatitudeDecreaseCanvasA";
            EXPECT_EQ(sign.kind, DrawCall::Text) << canvas;
            EXPECT_EQ(sign.text, decrease ? "-" : "+") << canvas;
            EXPECT_EQ(sign.coords, (decrease ? std::vector<double>{12, 13} : std::vector<double>{3, 13})) << canvas;
            EXPECT_EQ(sign.font, "Helvetica") << canvas;
            EXPECT_EQ(sign.textSize, special ? defaultSize : 10) << canvas;
            EXPECT_EQ(sign.color, (special ? Rgb{0, 0, 0} : grey)) << canvas;
        }
    }
}

// Halves are exact and the odd ends stay whole-number differences, whatever the size.
TEST(StepArrow, WorksFromTheContextsSize)
{
    RecordingContext decrease(21, 15);
    drawStepArrow(decrease, StepDirection::Decrease);
    ASSERT_EQ(decrease.calls().size(), 4u);
    EXPECT_EQ(decrease.calls()[0].coords, (std::vector<double>{0, 7.5, 19, 0}));
    EXPECT_EQ(decrease.calls()[1].coords, (std::vector<double>{0, 7.5, 20, 15}));
    EXPECT_EQ(decrease.calls()[2].coords, (std::vector<double>{19, 0, 19, 15}));
    EXPECT_EQ(decrease.calls()[3].coords, (std::vector<double>{12.5, 10.5}));

    RecordingContext increase(21, 15);
    drawStepArrow(increase, StepDirection::Increase);
    ASSERT_EQ(increase.calls().size(), 4u);
    EXPECT_EQ(increase.calls()[0].coords, (std::vector<double>{0, 14, 19, 7.5}));
    EXPECT_EQ(increase.calls()[1].coords, (std::vector<double>{0, 0, 19, 7.5}));
    EXPECT_EQ(increase.calls()[2].coords, (std::vector<double>{0, 0, 0, 15}));
    EXPECT_EQ(increase.calls()[3].coords, (std::vector<double>{3.5, 10.5}));
}

} // namespace
} // namespace orbilux
