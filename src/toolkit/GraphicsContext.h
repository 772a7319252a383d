#pragma once

#include <string>
#include <vector>

class QImage;

namespace orbilux {

// An opaque colour from red, green and blue components 0..255.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct IntPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

// A filled elliptical wedge, drawn centred on the point it is drawn at.
// Angles are radians, measured clockwise on screen from +x; the wedge runs
// clockwise from its start angle through its arc angle.
struct ArcShape {
    double width = 0;
    double height = 0;
    double startAngle = 0;
    double arcAngle = 0;
    Rgb fill;
};

// A text centred on the point it is drawn at, turned by rotation radians
// (positive clockwise on screen, so -pi/2 reads upwards).
struct TextShape {
    std::string text;
    std::string font = "Helvetica";
    int size = 12;
    bool bold = false;
    Rgb fill;
    double rotation = 0;
};

// What every diagram draws through, on screen and into an exported picture
// alike. The drawing state (colour, pen, font) persists between calls like a
// pen in hand; fills use no outline and outlines no fill. Text is drawn with
// the left end of its baseline at the point, on one line. A call with a
// coordinate (or, for an outline, a pen width) that is not finite draws nothing.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Device pixels per drawing unit: above 1 on a high-resolution screen,
    // where a drawing that makes its own pictures makes them this much finer.
    virtual double devicePixelRatio() const { return 1; }

    void setForeColor(Rgb color) { foreColor_ = color; }
    Rgb foreColor() const { return foreColor_; }
    void setPenWidth(double w) { penWidth_ = w; }
    double penWidth() const { return penWidth_; }
    void setPenHeight(double h) { penHeight_ = h; } // kept for the drawings' sake; lines use the width
    double penHeight() const { return penHeight_; }
    void setTextFont(const std::string& family) { textFont_ = family; }
    const std::string& textFont() const { return textFont_; }
    void setTextSize(int pixels) { textSize_ = pixels; } // design pixels, not points
    int textSize() const { return textSize_; }
    void setBold(bool bold) { bold_ = bold; }
    bool bold() const { return bold_; }

    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawText(const std::string& text, double x, double y) = 0;
    virtual void drawOval(double x, double y, double w, double h) = 0;
    virtual void fillOval(double x, double y, double w, double h) = 0;
    virtual void fillRect(double x, double y, double w, double h) = 0;
    virtual void fillPolygon(const std::vector<IntPoint>& points) = 0;
    // The whole picture scaled into the rectangle.
    virtual void drawPicture(const QImage& picture, double x, double y, double w, double h) = 0;
    virtual void drawArcShape(const ArcShape& shape, double x, double y) = 0;
    virtual void drawTextShape(const TextShape& shape, double x, double y) = 0;

private:
    Rgb foreColor_;
    double penWidth_ = 1;
    double penHeight_ = 1;
    std::string textFont_ = "Helvetica";
    int textSize_ = 12;
    bool bold_ = false;
};

} // namespace orbilux
