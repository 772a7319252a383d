#include "app/BigIdeasWindow.h"

#include "toolkit/TextArea.h"

#include <QPointer>

namespace orbilux {
namespace {

QPointer<BigIdeasWindow>& holder()
{
    static QPointer<BigIdeasWindow> window;
    return window;
}

constexpr Rgb PaleYellow{0xF0, 0xF0, 0xA0};

} // namespace

BigIdeasWindow* BigIdeasWindow::instance()
{
    // Made hidden: every request at start-up hides it at once, and showing it
    // first would only flash it on the screen.
    if (!holder())
        holder() = new BigIdeasWindow;
    return holder();
}

BigIdeasWindow* BigIdeasWindow::existing()
{
    return holder();
}

BigIdeasWindow::BigIdeasWindow() : Form(QSize(1000, 756), PaleYellow)
{
    Layout();
    CreateControls();
}

void BigIdeasWindow::Layout()
{
    setWindowTitle(QStringLiteral("Big Ideas"));
    resize(1000, 756);
    setMinimumSize(1000, 700);
    setMaximumSize(32000, 32000);
}

void BigIdeasWindow::CreateControls()
{
    LayoutRecord close;
    close.name = "BigIdeasClosePushButton";
    close.kind = ControlKind::PushButton;
    close.tabIndex = 1;
    close.left = 900;
    close.top = 720;
    close.width = 80;
    close.height = 20;
    close.locks = locksFrom("0011");
    close.text = "Close";
    close.isDefault = true;
    close.textSize = 16;
    close.events = {ControlEvent::Action};
    create(close);
    handlers().install("BigIdeasClosePushButton_Action", [this] { BigIdeasClosePushButton_Action(); });

    LayoutRecord text;
    text.name = "BigIdeasTextArea";
    text.kind = ControlKind::TextArea;
    text.tabIndex = 2;
    text.left = 20;
    text.top = 20;
    text.width = 960;
    text.height = 688;
    text.locks = locksFrom("1111");
    text.textSize = 18;
    text.textColor = {0, 0, 0};
    text.backColor = PaleYellow;
    text.multiline = true;
    create(text);
    applyKeyboardOrder();
}

TextArea* BigIdeasWindow::BigIdeasTextArea() const
{
    return controls().find<TextArea>("BigIdeasTextArea");
}

void BigIdeasWindow::BigIdeasClosePushButton_Action()
{
    hide();
}

} // namespace orbilux
