/*
 * Builds the Big Ideas window, a pale-yellow Form with one large text area and a Close button,
 * kept as a single instance through CreateOnce. instance() makes it on first request and
 * existing() only looks it up. The Close button only hides it, while closing from the title bar
 * hides it, hands it back to CreateOnce and schedules its deletion.
 */
#include "app/BigIdeasWindow.h"

#include "app/ControlRecords.h"
#include "toolkit/CreateOnce.h"
#include "toolkit/TextArea.h"

#include <QCloseEvent>

namespace orbilux {
namespace {

constexpr Rgb PaleYellow{0xF0, 0xF0, 0xA0};

} // namespace

BigIdeasWindow* BigIdeasWindow::instance()
{
    // Made hidden: every request at start-up hides it at once, and showing it
    // first would only flash it on the screen.
    return CreateOnce<BigIdeasWindow>::get([] { return new BigIdeasWindow; });
}

BigIdeasWindow* BigIdeasWindow::existing()
{
    return CreateOnce<BigIdeasWindow>::existing();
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
    using namespace records;
    LayoutRecord close = pushButton("BigIdeasClosePushButton", WindowPage, 1, {900, 720}, 80, "Close");
    close.locks = locksFrom("0011");
    close.isDefault = true;
    create(close);
    handlers().install("BigIdeasClosePushButton_Action", [this] { BigIdeasClosePushButton_Action(); });

    // The text area keeps a 20-pixel margin left and right (20 + 960 = 980 of 1000) and ends at
    // 708, above the Close button at 720. The pale-yellow back colour replaces the text area's
    // default white.
    LayoutRecord text = textArea("BigIdeasTextArea", WindowPage, 2, {20, 20}, 960, 688);
    text.locks = locksFrom("1111");
    text.backColor = PaleYellow;
    create(text);
    applyKeyboardOrder();
}

TextArea* BigIdeasWindow::BigIdeasTextArea() const
{
    return controls().find<TextArea>("BigIdeasTextArea");
}

void BigIdeasWindow::BigIdeasClosePushButton_Action()
{
    instance()->hide();
}

void BigIdeasWindow::Event_Close()
{
    instance()->hide();
}

void BigIdeasWindow::closeEvent(QCloseEvent* event)
{
    Event_Close();
    event->accept();
    CreateOnce<BigIdeasWindow>::release(this);
    // deleteLater only schedules the deletion, so this stays valid until the handler returns.
    deleteLater();
}

} // namespace orbilux
