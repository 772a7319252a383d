#pragma once

#include <QScrollBar>

namespace orbilux {

// A horizontal scroll bar that takes keyboard focus and whose arrow keys move
// the way they point: Right and Up raise the value, Left and Down lower it
// (Qt's own scroll bar turns Up and Down around). Page Up/Down step by the
// page step, Home and End go to the ends. With the focus it wears a frame in
// the highlight colour, which the style does not draw on a scroll bar.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orbilux
