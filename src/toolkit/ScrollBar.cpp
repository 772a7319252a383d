/*
 * Remaps the arrow, page and Home/End keys onto QScrollBar's slider actions, leaving every other
 * key to the base class, and paints a focus frame over the normal scroll bar.
 */
#include "toolkit/ScrollBar.h"

#include <QKeyEvent>
#include <QPainter>

namespace orbilux {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    // StrongFocus lets both Tab and a click give it focus.
    setFocusPolicy(Qt::StrongFocus);
    // Tracking sends value changes while the thumb is dragged, not just on release.
    setTracking(true);
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepSub;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    // triggerAction moves the value within the bar's range and sends the usual action and value
    // signals.
    triggerAction(action);
    event->accept();
}

void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The 2-pixel pen is centred on a rectangle inset by 1, so the stroke fills the outermost 2
    // pixels without being clipped.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace orbilux
