/*
 * Builds a Form from LayoutRecord descriptions and checks what comes out. Each record becomes a
 * named Qt widget, placed on a page of the tab panel or on the form, with the record's values
 * carried into the widget. Each listed event is bound to a handler named after the control and the
 * event, such as "Bar_ValueChanged". The fixture creates the panel first and then the controls
 * that sit on its pages. Tests look controls up by name through controls().find, install handlers
 * on handlers() and then change the widgets. Further tests cover rejected records, backdrop
 * pictures, tooltips and keyboard focus order.
 */
#include "toolkit/Canvas.h"
#include "toolkit/Form.h"
#include "toolkit/RecordingContext.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TabPanel.h"
#include "toolkit/TextArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QTabBar>
#include <QToolTip>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace orbilux {
namespace {

// The tab panel record, with two pages named "One" and "Two" and one Change event; the form's
// other controls name one of these pages.
LayoutRecord panelRecord()
{
    LayoutRecord r;
    r.name = "Panel";
    r.kind = ControlKind::TabPanel;
    r.width = 400;
    r.height = 300;
    r.locks = locksFrom("1111");
    r.items = {"One", "Two"};
    r.events = {ControlEvent::Change};
    return r;
}

// A scroll bar on record page 2 at (200, 40), 150 x 16, with a range of 0..360, a page step of 15
// and only a ValueChanged event.
LayoutRecord scrollBarRecord(const std::string& name, int value)
{
    LayoutRecord r;
    r.name = name;
    r.kind = ControlKind::ScrollBar;
    // Record pages count from 1, so page 2 is tab index 1; the layout test finds the bar's parent
    // at tabPanel()->page(1).
    r.page = 2;
    r.left = 200;
    r.top = 40;
    r.width = 150;
    r.height = 16;
    r.locks = locksFrom("0110");
    r.minimum = 0;
    r.maximum = 360; // the value lies outside Qt's default range of 0..99
    r.value = value;
    r.pageStep = 15;
    r.events = {ControlEvent::ValueChanged};
    return r;
}

// A 20 x 20 canvas on record page 1 (tab index 0) at (10, 40); the caller chooses which events it
// binds.
LayoutRecord canvasRecord(const std::string& name, std::vector<ControlEvent> events)
{
    LayoutRecord r;
    r.name = name;
    r.kind = ControlKind::Canvas;
    r.page = 1;
    r.left = 10;
    r.top = 40;
    r.width = 20;
    r.height = 20;
    r.events = std::move(events);
    return r;
}

// Only the name, kind and page are set; callers fill in text, geometry and style as each test
// needs.
LayoutRecord labelRecord(const std::string& name, int page)
{
    LayoutRecord r;
    r.name = name;
    r.kind = ControlKind::Label;
    r.page = page;
    return r;
}

// A small two-page form with one control of each kind that raises events.
class FormTest : public testing::Test {
protected:
    // Records are created in this order, and BindingsAreNamedByControlAndEvent expects the
    // bindings listed in the same order.
    void SetUp() override
    {
        form.create(panelRecord());
        form.create(scrollBarRecord("Bar", 270));
        form.create(canvasRecord("Step", {ControlEvent::Paint, ControlEvent::MouseDown}));

        LayoutRecord popup;
        popup.name = "Popup";
        popup.kind = ControlKind::PopupMenu;
        popup.page = 1;
        // The trailing space in "Second " must survive into the combo box item, so item texts are
        // kept exactly as given.
        popup.items = {"First", "Second ", "Third"};
        popup.events = {ControlEvent::Change};
        form.create(popup);

        LayoutRecord box;
        box.name = "Box";
        box.kind = ControlKind::CheckBox;
        box.page = 1;
        box.text = "Ticked";
        box.checked = true;
        box.events = {ControlEvent::Action};
        form.create(box);

        // The slider reuses the scroll bar record and lowers the maximum to 16, so its value of 10
        // is still in range.
        LayoutRecord slider = scrollBarRecord("Slider", 10);
        slider.kind = ControlKind::Slider;
        slider.maximum = 16;
        form.create(slider);

        LayoutRecord label = labelRecord("Label", 2);
        // The text is checked against the UTF-8 string "45.0ºN", so the escape must come through
        // as that one character.
        label.text = "45.0\u00BAN";
        label.align = TextAlign::Right;
        label.textSize = 16;
        label.textColor = {0, 0, 0x3F};
        form.create(label);
    }

    // The form starts at 400 x 300, and the panel and its pages fill that size.
    Form form{QSize(400, 300), Rgb{255, 255, 240}};
};

// Creating controls with their starting values must dispatch no handler: dispatchCount stays 0
// even though values such as 270 were set.
TEST_F(FormTest, RecordValuesSurviveAndRaiseNothing)
{
    EXPECT_EQ(form.controls().size(), 7);
    auto* bar = form.controls().find<QScrollBar>("Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 270);
    EXPECT_EQ(bar->maximum(), 360);
    EXPECT_EQ(bar->pageStep(), 15);
    EXPECT_EQ(form.controls().find<QComboBox>("Popup")->currentIndex(), 0);
    EXPECT_EQ(form.controls().find<QComboBox>("Popup")->itemText(1), "Second ");
    EXPECT_TRUE(form.controls().find<QCheckBox>("Box")->isChecked());
    EXPECT_EQ(form.controls().find<QSlider>("Slider")->value(), 10);
    EXPECT_EQ(form.tabPanel()->value(), 0);

    auto* label = form.controls().find<QLabel>("Label");
    EXPECT_EQ(label->text(), QString::fromUtf8("45.0ºN"));
    EXPECT_EQ(label->font().pixelSize(), 16);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0x3F));
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);

    EXPECT_EQ(form.handlers().dispatchCount(), 0);
}

// Pages span the whole form from (0, 0), so a control's geometry on its page is also its place in
// window coordinates.
TEST_F(FormTest, ControlsLieOnTheirPageAtWindowCoordinates)
{
    QWidget* bar = form.controls().find("Bar");
    EXPECT_EQ(bar->parentWidget(), form.tabPanel()->page(1));
    EXPECT_EQ(bar->geometry(), QRect(200, 40, 150, 16));
    EXPECT_EQ(form.tabPanel()->page(1)->geometry(), QRect(0, 0, 400, 300));

    // Widening by 100 moves the bar's left edge from 200 to 300 while its width stays 150, so its
    // right edge keeps the same 50-pixel gap (400 - 350 and 500 - 450).
    form.layOut({500, 350});
    EXPECT_EQ(bar->geometry(), QRect(300, 40, 150, 16));
    EXPECT_EQ(form.controls().find("Panel")->geometry(), QRect(0, 0, 500, 350));
}

// Handlers are looked up by name when an event fires, so installing them after the controls exist
// is enough.
TEST_F(FormTest, EventsReachTheHandlerOfTheirName)
{
    std::vector<std::string> raised;
    for (const char* name : {"Bar_ValueChanged", "Popup_Change", "Box_Action", "Slider_ValueChanged", "Panel_Change"})
        form.handlers().install(name, [&raised, name] { raised.push_back(name); });

    form.controls().find<QScrollBar>("Bar")->setValue(100); // code sets it: raises too
    form.controls().find<QComboBox>("Popup")->setCurrentIndex(2);
    form.controls().find<QCheckBox>("Box")->click();
    form.controls().find<QSlider>("Slider")->setValue(3);
    form.tabPanel()->setValue(1);

    EXPECT_EQ(raised, (std::vector<std::string>{"Bar_ValueChanged", "Popup_Change", "Box_Action",
                                                "Slider_ValueChanged", "Panel_Change"}));
    // Setting the same value again is no change.
    form.controls().find<QScrollBar>("Bar")->setValue(100);
    // Still five entries: the repeated setValue(100) raised nothing.
    EXPECT_EQ(raised.size(), 5u);
}

// show() is needed because isVisible is false for any widget whose window is hidden; after that
// only the current tab's page shows its controls.
TEST_F(FormTest, OnlyTheCurrentPageIsShown)
{
    form.show();
    EXPECT_TRUE(form.controls().find("Step")->isVisible());
    EXPECT_FALSE(form.controls().find("Bar")->isVisible());
    form.tabPanel()->setValue(1);
    EXPECT_FALSE(form.controls().find("Step")->isVisible());
    EXPECT_TRUE(form.controls().find("Bar")->isVisible());
}

// With no handler installed, an event still counts as a dispatch, painting draws nothing, and
// mouseDown answers false, meaning the press was not taken.
TEST_F(FormTest, NamesWithoutAHandlerAreEmptyBodies)
{
    form.controls().find<QScrollBar>("Bar")->setValue(5);
    EXPECT_EQ(form.handlers().dispatchCount(), 1);
    RecordingContext gc(20, 20);
    form.handlers().paint("Step_Paint", gc);
    EXPECT_TRUE(gc.calls().empty());
    EXPECT_FALSE(form.handlers().mouseDown("Step_MouseDown", 1, 1));
}

TEST_F(FormTest, BindingsAreNamedByControlAndEvent)
{
    std::vector<std::string> names;
    for (const auto& b : form.handlers().bindings())
        names.push_back(b.handler);
    // Step's two events appear in the order of its events list, Paint before MouseDown.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel_Change", "Bar_ValueChanged", "Step_Paint", "Step_MouseDown",
                                               "Popup_Change", "Box_Action", "Slider_ValueChanged"}));
}

// grab() renders the canvas, which calls the paint handler once; paints are counted in paintCount
// and not in dispatchCount.
TEST_F(FormTest, CanvasPaintsThroughItsHandler)
{
    form.handlers().installPaint("Step_Paint", [](GraphicsContext& gc) {
        gc.setForeColor({255, 0, 0});
        gc.fillRect(0, 0, gc.width(), gc.height());
    });
    const QImage image = form.controls().find("Step")->grab().toImage();
    // (10, 10) is the middle of the 20 x 20 canvas, which the handler fills completely in red.
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(form.handlers().paintCount(), 1);
    EXPECT_EQ(form.handlers().dispatchCount(), 0);
}

// The handler answers false, meaning not taken, but the canvas must still accept both the press
// and the double click so that neither travels on to the page.
TEST_F(FormTest, EveryPressReachesTheHandlerAndStopsAtTheCanvas)
{
    std::vector<std::pair<int, int>> presses;
    bool taken = false;
    form.handlers().installMouseDown("Step_MouseDown", [&](int x, int y) {
        presses.emplace_back(x, y);
        return taken;
    });
    QWidget* step = form.controls().find("Step");
    const QPointF at(5, 7);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        QMouseEvent event(type, at, step->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Clearing the accepted flag first means a true result after sendEvent can only come from
        // the canvas.
        event.ignore();
        QApplication::sendEvent(step, &event);
        EXPECT_TRUE(event.isAccepted()) << "not taken, yet it must not reach the page";
    }
    EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{{5, 7}, {5, 7}}));
}

// Each of three faults throws logic_error: a name used twice, an event the control kind cannot
// raise, and a page number the two-page panel does not have.
TEST(FormErrorsTest, DuplicateNameAndMissingEventFail)
{
    Form form({400, 300}, {255, 255, 255});
    form.create(panelRecord());
    EXPECT_THROW(form.create(panelRecord()), std::logic_error);

    LayoutRecord label;
    label.name = "Quiet";
    label.kind = ControlKind::Label;
    label.page = 1;
    label.events = {ControlEvent::Action}; // a label raises nothing
    EXPECT_THROW(form.create(label), std::logic_error);

    LayoutRecord lost = canvasRecord("Lost", {});
    lost.page = 9;
    EXPECT_THROW(form.create(lost), std::logic_error);
}

TEST(FormBackdropTest, LogoGetsItsPictureByName)
{
    Form form({400, 300}, {255, 255, 255});
    QImage logo(15, 5, QImage::Format_ARGB32);
    logo.fill(Qt::blue);
    std::vector<std::string> asked;
    // The picture source is asked once for each backdrop name, in creation order; a null answer
    // leaves the canvas with a null backdrop.
    form.setPictureSource([&](const std::string& name) -> const QImage* {
        asked.push_back(name);
        return name == "Logo" ? &logo : nullptr;
    });
    LayoutRecord r = canvasRecord("LogoCanvas", {ControlEvent::MouseDown});
    r.page = 0;
    r.width = 150;
    r.height = 50;
    r.backdrop = "Logo";
    form.create(r);
    r.name = "Missing";
    r.backdrop = "Nowhere";
    form.create(r);

    EXPECT_EQ(asked, (std::vector<std::string>{"Logo", "Nowhere"}));
    EXPECT_EQ(form.controls().find<Canvas>("LogoCanvas")->backdrop().size(), QSize(15, 5));
    EXPECT_TRUE(form.controls().find<Canvas>("Missing")->backdrop().isNull());
    // Drawn scaled to fit and centred: 150 x 50.
    const QImage shown = form.controls().find("LogoCanvas")->grab().toImage();
    // 15 x 5 fits 150 x 50 at a scale of 10 in both directions, so the scaled picture covers the
    // whole canvas and even x = 2 is blue.
    EXPECT_EQ(shown.pixelColor(75, 25), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(2, 25), QColor(Qt::blue));
}

TEST(FormTipTest, PanelTipShowsOverItsTabsAndBarePagesOnly)
{
    Form form({400, 300}, {255, 255, 255});
    LayoutRecord panel = panelRecord();
    // The panel's tip is expected over its tab bar and over bare page area, and nowhere else.
    panel.helpTag = "Panel tip";
    form.create(panel);
    LayoutRecord diagram = canvasRecord("Diagram", {ControlEvent::Paint});
    diagram.width = 150;
    diagram.height = 150;
    form.create(diagram);
    LayoutRecord caption = labelRecord("Caption", 1);
    caption.left = 200;
    caption.top = 40;
    caption.width = 80;
    caption.height = 20;
    form.create(caption);
    LayoutRecord tagged = canvasRecord("Tagged", {ControlEvent::MouseDown});
    tagged.left = 200;
    tagged.top = 100;
    tagged.helpTag = "Own tip";
    form.create(tagged);
    form.show();

    // The tip shown after the pointer rests at `at` on `w`; empty: none.
    const auto tipOver = [](QWidget* w, QPoint at) {
        QHelpEvent rest(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &rest);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    ASSERT_FALSE(QToolTip::isVisible());
    // Nothing shows yet, so these must leave it so: a control without a tip
    // does not pass the panel's on.
    EXPECT_EQ(tipOver(form.controls().find("Diagram"), {75, 75}), "");
    EXPECT_EQ(tipOver(form.controls().find("Caption"), {5, 5}), "");
    // (300, 250) lies outside Diagram (10..160, 40..190), Caption and Tagged, so it is bare page
    // area and the panel's tip shows there.
    EXPECT_EQ(tipOver(form.tabPanel()->page(0), {300, 250}), "Panel tip");
    EXPECT_EQ(tipOver(form.tabPanel()->tabBar(), {5, 5}), "Panel tip");
    EXPECT_EQ(tipOver(form.controls().find("Tagged"), {5, 5}), "Own tip");
    // QToolTip is global to the application, so the tip is hidden to keep it from showing into
    // later tests.
    QToolTip::hideText();
}

// Controls are created in the order Late (21), Early (2), Middle (19); the focus chain must follow
// the tab indexes in ascending order instead.
TEST(FormKeyboardTest, FocusFollowsTabIndexNotCreationOrder)
{
    Form form({400, 300}, {255, 255, 255});
    form.create(panelRecord());
    LayoutRecord a = scrollBarRecord("Late", 1);
    a.tabIndex = 21;
    LayoutRecord b = scrollBarRecord("Early", 1);
    b.tabIndex = 2;
    LayoutRecord c = scrollBarRecord("Middle", 1);
    c.tabIndex = 19;
    for (const LayoutRecord& r : {a, b, c})
        form.create(r);
    // Called once every control exists, so the order covers all of them.
    form.applyKeyboardOrder();
    EXPECT_EQ(form.controls().find("Early")->nextInFocusChain(), form.controls().find("Middle"));
    EXPECT_EQ(form.controls().find("Middle")->nextInFocusChain(), form.controls().find("Late"));
}

} // namespace
} // namespace orbilux
