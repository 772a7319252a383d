#include "toolkit/PainterContext.h"

#include "toolkit/Fonts.h"
#include "toolkit/VectorState.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>
#include <tuple>

namespace orbilux {
namespace {

// Leaves the vector registers clean for the maths between drawing calls.
struct ClearVectorStateOnReturn {
    ~ClearVectorStateOnReturn() { clearWideVectorState(); }
};

// Finite and within what the rasterizer handles without overflowing.
bool drawable(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v) || std::fabs(v) > 1e9)
            return false;
    return true;
}

QColor toQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

double toDegrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// Small discs (rim marks, dots, hourly suns) come by the hundred in a
// diagram, and filling each one's outline costs more than a microsecond.
// Each is stamped instead from a picture of itself, made once for its size,
// colour and place within its pixel (to a sixteenth of a pixel).
constexpr double StampedDiscLimit = 24;
constexpr double StampSteps = 16;

const QImage& discStamp(double fx, double fy, double w, double h, Rgb color)
{
    using Key = std::tuple<double, double, double, double, int, int, int>;
    thread_local std::map<Key, QImage> stamps;
    const Key key{fx, fy, w, h, color.r, color.g, color.b};
    const auto found = stamps.find(key);
    if (found != stamps.end())
        return found->second;
    if (stamps.size() >= 4096)
        stamps.clear();
    QImage stamp(int(std::ceil(fx + w)), int(std::ceil(fy + h)), QImage::Format_ARGB32_Premultiplied);
    stamp.fill(Qt::transparent);
    QPainter painter(&stamp);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(color));
    painter.drawEllipse(QRectF(fx, fy, w, h));
    painter.end();
    return stamps.emplace(key, std::move(stamp)).first->second;
}

} // namespace

PainterContext::PainterContext(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height)
{
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Qt has been painting before this diagram starts computing.
    clearWideVectorState();
}

double PainterContext::devicePixelRatio() const
{
    const QPaintDevice* device = painter_.device();
    return device ? device->devicePixelRatio() : 1;
}

bool PainterContext::useOutline()
{
    if (!drawable({penWidth()}))
        return false;
    if (outlineHeld_ && heldColor_ == foreColor() && heldWidth_ == penWidth())
        return true;
    QPen pen(toQColor(foreColor()));
    pen.setWidthF(penWidth());
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    outlineHeld_ = true;
    heldColor_ = foreColor();
    heldWidth_ = penWidth();
    return true;
}

void PainterContext::useFill(Rgb color)
{
    outlineHeld_ = false;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(toQColor(color));
}

void PainterContext::useFont(const std::string& family, int size, bool bold)
{
    outlineHeld_ = false;
    painter_.setFont(designFont(family, size, bold));
    painter_.setPen(toQColor(foreColor()));
}

void PainterContext::drawLine(double x1, double y1, double x2, double y2)
{
    ClearVectorStateOnReturn clean;
    if (!drawable({x1, y1, x2, y2}))
        return;
    if (!useOutline())
        return;
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterContext::drawText(const std::string& text, double x, double y)
{
    ClearVectorStateOnReturn clean;
    if (!drawable({x, y}) || text.empty())
        return;
    useFont(textFont(), textSize(), bold());
    painter_.drawText(QPointF(x, y), QString::fromStdString(text));
}

void PainterContext::drawOval(double x, double y, double w, double h)
{
    ClearVectorStateOnReturn clean;
    if (!drawable({x, y, w, h}))
        return;
    if (!useOutline())
        return;
    painter_.drawEllipse(QRectF(x, y, w, h));
}

void PainterContext::fillOval(double x, double y, double w, double h)
{
    ClearVectorStateOnReturn clean;
    if (!drawable({x, y, w, h}))
        return;
    if (w > 0 && h > 0 && w <= StampedDiscLimit && h <= StampedDiscLimit
        && painter_.deviceTransform().type() == QTransform::TxNone
        && painter_.compositionMode() == QPainter::CompositionMode_SourceOver) {
        const double left = std::floor(x);
        const double top = std::floor(y);
        const double fx = std::round((x - left) * StampSteps) / StampSteps;
        const double fy = std::round((y - top) * StampSteps) / StampSteps;
        painter_.drawImage(QPointF(left, top), discStamp(fx, fy, w, h, foreColor()));
        return;
    }
    useFill(foreColor());
    painter_.drawEllipse(QRectF(x, y, w, h));
}

void PainterContext::fillRect(double x, double y, double w, double h)
{
    ClearVectorStateOnReturn clean;
    if (!drawable({x, y, w, h}))
        return;
    painter_.fillRect(QRectF(x, y, w, h), toQColor(foreColor()));
}

void PainterContext::fillPolygon(const std::vector<IntPoint>& points)
{
    ClearVectorStateOnReturn clean;
    if (points.size() < 3)
        return;
    QPolygon polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const IntPoint& p : points)
        polygon << QPoint(p.x, p.y);
    useFill(foreColor());
    painter_.drawPolygon(polygon);
}

void PainterContext::drawPicture(const QImage& picture, double x, double y, double w, double h)
{
    ClearVectorStateOnReturn clean;
    if (!drawable({x, y, w, h}) || picture.isNull())
        return;
    // A picture that lands pixel for pixel on whole device pixels needs no
    // filtering: drawn without it, Qt blends it row by row, several times
    // faster than its filtered path, and the pixels are the same.
    const QTransform& device = painter_.deviceTransform();
    const QPointF corner = device.map(QPointF(x, y));
    if (device.type() <= QTransform::TxScale && device.m11() * w == picture.width()
        && device.m22() * h == picture.height() && corner.x() == std::floor(corner.x())
        && corner.y() == std::floor(corner.y())) {
        const bool smooth = painter_.testRenderHint(QPainter::SmoothPixmapTransform);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_.drawImage(QRectF(x, y, w, h), picture);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        return;
    }
    painter_.drawImage(QRectF(x, y, w, h), picture);
}

void PainterContext::drawArcShape(const ArcShape& shape, double x, double y)
{
    ClearVectorStateOnReturn clean;
    if (!drawable({x, y, shape.width, shape.height, shape.startAngle, shape.arcAngle}))
        return;
    const QRectF box(x - shape.width / 2, y - shape.height / 2, shape.width, shape.height);
    // Qt counts angles counter-clockwise: negate to run clockwise on screen.
    QPainterPath wedge(QPointF(x, y));
    wedge.arcTo(box, -toDegrees(shape.startAngle), -toDegrees(shape.arcAngle));
    wedge.closeSubpath();
    // Two wedges that share an edge (a lit and a dark half) would let the
    // ground show through as a hairline where both are antialiased; a
    // half-pixel rim of the fill's own colour closes it.
    outlineHeld_ = false;
    QPen rim(toQColor(shape.fill));
    rim.setWidthF(1.0);
    painter_.setPen(rim);
    painter_.setBrush(toQColor(shape.fill));
    painter_.drawPath(wedge);
}

void PainterContext::drawTextShape(const TextShape& shape, double x, double y)
{
    ClearVectorStateOnReturn clean;
    if (!drawable({x, y, shape.rotation}) || shape.text.empty())
        return;
    const QFont font = designFont(shape.font, shape.size, shape.bold);
    const QString text = QString::fromStdString(shape.text);
    const QFontMetricsF metrics(font);
    outlineHeld_ = false;
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(toDegrees(shape.rotation));
    painter_.setFont(font);
    painter_.setPen(toQColor(shape.fill));
    painter_.drawText(QPointF(-metrics.horizontalAdvance(text) / 2,
                              (metrics.ascent() - metrics.descent()) / 2),
                      text);
    painter_.restore();
}

} // namespace orbilux
