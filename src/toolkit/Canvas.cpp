/*
 * Paints an optional backdrop fitted to the widget, then gives a painter-backed context to the
 * paint handler. Presses and double clicks go to the press handler in widget coordinates.
 */
#include "toolkit/Canvas.h"

#include "toolkit/PainterContext.h"

#include <QMouseEvent>
#include <QPainter>

namespace orbilux {

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    // Clicks on the canvas never take keyboard focus.
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QImage& picture)
{
    backdrop_ = picture;
    update();
}

void Canvas::requestRepaint()
{
    emit repaintRequested();
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!backdrop_.isNull()) {
        // An 800×700 backdrop on a 400×400 canvas fits to 400×350 and is offset 25 px down.
        const QSize fitted = backdrop_.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect box(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(box, backdrop_);
    }
    if (paint_) {
        PainterContext gc(painter, width(), height());
        paint_(gc);
    }
}

void Canvas::press(QMouseEvent* event)
{
    // Accepted before the handler runs; the handler's answer is not consulted.
    event->accept();
    if (press_) {
        const QPoint at = event->position().toPoint();
        press_(at.x(), at.y());
    }
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    press(event);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    press(event);
}

} // namespace orbilux
