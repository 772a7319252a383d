#pragma once

#include "toolkit/GraphicsContext.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace orbilux {

// A surface the program draws on itself. Its paint calls the paint handler
// with a graphics context of the canvas's size; a mouse press calls the press
// handler, which answers whether it took the press. The press is accepted
// either way, so it never reaches the page underneath, and a double click
// counts as a second press. Ask for a new drawing with requestRepaint().
class Canvas : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(GraphicsContext&)>;
    using PressHandler = std::function<bool(int x, int y)>;

    explicit Canvas(QWidget* parent = nullptr);

    void setPaintHandler(PaintHandler handler) { paint_ = std::move(handler); }
    void setPressHandler(PressHandler handler) { press_ = std::move(handler); }

    // A picture shown under whatever the paint handler draws, scaled to fit
    // the canvas with its proportions kept and centred. A null picture: none.
    void setBackdrop(const QImage& picture);
    const QImage& backdrop() const { return backdrop_; }

    // Asks for a new drawing of the whole canvas. The paint comes later
    // through update(), which coalesces the requests of a drag; the request
    // itself is announced at once by repaintRequested().
    void requestRepaint();

signals:
    void repaintRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void press(QMouseEvent* event);

    PaintHandler paint_;
    PressHandler press_;
    QImage backdrop_;
};

} // namespace orbilux
