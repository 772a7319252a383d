#pragma once

#include "toolkit/GraphicsContext.h"

class QPainter;

namespace orbilux {

// The graphics context of a widget or an off-screen image, over a QPainter
// that the caller has begun. Antialiasing is on for every diagram.
class PainterContext : public GraphicsContext {
public:
    PainterContext(QPainter& painter, int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    double devicePixelRatio() const override;

    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawText(const std::string& text, double x, double y) override;
    void drawOval(double x, double y, double w, double h) override;
    void fillOval(double x, double y, double w, double h) override;
    void fillRect(double x, double y, double w, double h) override;
    void fillPolygon(const std::vector<IntPoint>& points) override;
    void drawPicture(const QImage& picture, double x, double y, double w, double h) override;
    void drawArcShape(const ArcShape& shape, double x, double y) override;
    void drawTextShape(const TextShape& shape, double x, double y) override;

private:
    // False, and nothing set, for a pen width the painter must not get.
    bool useOutline();
    void useFill(Rgb color);
    void useFont(const std::string& family, int size, bool bold);

    QPainter& painter_;
    int width_;
    int height_;
    // The outline pen the painter holds, while nothing else has changed its
    // pen or brush: a run of lines in one colour and width sets it once.
    bool outlineHeld_ = false;
    Rgb heldColor_;
    double heldWidth_ = 0;
};

} // namespace orbilux
