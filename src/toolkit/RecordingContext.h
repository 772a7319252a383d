#pragma once

#include "toolkit/GraphicsContext.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orbilux {

// One call made on a RecordingContext, with the drawing state at that moment.
struct DrawCall {
    enum Kind { Line, Text, Oval, FilledOval, FilledRect, FilledPolygon, Picture, Arc, RotatedText };
    Kind kind;
    std::vector<double> coords; // as passed: x1 y1 x2 y2, x y, or x y w h
    std::string text;           // Text and RotatedText
    Rgb color;                  // fore colour, or the shape's fill
    double penWidth = 0;
    std::string font;
    int textSize = 0;
    bool bold = false;
    std::vector<IntPoint> points; // FilledPolygon
    ArcShape arc;                 // Arc
    double rotation = 0;          // RotatedText
    int pictureWidth = 0;         // Picture: the picture's own size in pixels
    int pictureHeight = 0;
};

// What a RecordingContext throws on a coordinate that is not finite.
struct NonFiniteCoordinate : std::domain_error {
    using std::domain_error::domain_error;
};

// A graphics context that draws nothing and logs every call, for tests of
// the drawings. A call with a coordinate that is not finite is logged, then
// fails the drawing with NonFiniteCoordinate: on screen it would silently
// draw nothing, so no drawing test lets one pass unnoticed.
class RecordingContext : public GraphicsContext {
public:
    RecordingContext(int width, int height) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    double devicePixelRatio() const override { return devicePixelRatio_; }
    // As on a high-resolution screen.
    void setDevicePixelRatio(double ratio) { devicePixelRatio_ = ratio; }

    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawText(const std::string& text, double x, double y) override;
    void drawOval(double x, double y, double w, double h) override;
    void fillOval(double x, double y, double w, double h) override;
    void fillRect(double x, double y, double w, double h) override;
    void fillPolygon(const std::vector<IntPoint>& points) override;
    void drawPicture(const QImage& picture, double x, double y, double w, double h) override;
    void drawArcShape(const ArcShape& shape, double x, double y) override;
    void drawTextShape(const TextShape& shape, double x, double y) override;

    const std::vector<DrawCall>& calls() const { return calls_; }
    // Calls that had a coordinate that is not finite, described for a message.
    const std::vector<std::string>& nonFiniteCalls() const { return nonFinite_; }

    // The texts drawn, plain and rotated, in order.
    std::vector<std::string> texts() const;
    // The first text call (plain or rotated) with exactly this text.
    std::optional<DrawCall> findText(const std::string& text) const;
    std::vector<DrawCall> callsOfKind(DrawCall::Kind kind) const;

private:
    DrawCall& record(DrawCall::Kind kind, std::vector<double> coords);

    int width_;
    int height_;
    double devicePixelRatio_ = 1;
    std::vector<DrawCall> calls_;
    std::vector<std::string> nonFinite_;
};

} // namespace orbilux
