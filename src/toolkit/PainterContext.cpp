#include "toolkit/PainterContext.h"

#include "toolkit/Fonts.h"
#include "toolkit/VectorState.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <initializer_list>
#include <numbers>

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

bool PainterContext::useOutline()
{
    if (!drawable({penWidth()}))
        return false;
    QPen pen(toQColor(foreColor()));
    pen.setWidthF(penWidth());
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    return true;
}

void PainterContext::useFill(Rgb color)
{
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(toQColor(color));
}

void PainterContext::useFont(const std::string& family, int size, bool bold)
{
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
