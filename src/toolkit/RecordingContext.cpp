/*
 * Logs each drawing call as a DrawCall carrying the fore colour, pen and font at that moment, and
 * lets tests query the log. Every drawing method goes through record, which appends the call and
 * checks its numbers; the shape-based methods then overwrite the fields taken from the shape.
 */
#include "toolkit/RecordingContext.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace orbilux {

DrawCall& RecordingContext::record(DrawCall::Kind kind, std::vector<double> coords)
{
    // Fields run in declaration order: text, points and arc start empty and rotation at 0, and the
    // callers fill them in.
    DrawCall call{kind, std::move(coords), {}, foreColor(), penWidth(), textFont(), textSize(),
                  bold(), {}, {}, 0};
    // Outlines also take their width from the pen.
    const bool outline = kind == DrawCall::Line || kind == DrawCall::Oval;
    // For Line and Oval the pen width is checked along with the coordinates; for other kinds it is
    // recorded but ignored.
    const bool finite = std::all_of(call.coords.begin(), call.coords.end(), [](double v) { return std::isfinite(v); })
        && (!outline || std::isfinite(call.penWidth));
    // Appended before the check, so a failing call is still in calls() at the index the message
    // gives.
    calls_.push_back(std::move(call));
    if (!finite) {
        std::ostringstream what;
        what << "call #" << calls_.size() - 1 << " (kind " << int(kind) << ") coordinates:";
        for (double c : calls_.back().coords)
            what << ' ' << c;
        if (outline)
            what << " pen " << calls_.back().penWidth;
        nonFinite_.push_back(what.str());
        // Throws only after logging to nonFiniteCalls, so a caller that catches the exception can
        // still read the description.
        throw NonFiniteCoordinate(what.str());
    }
    // The reference is valid only until the next call is recorded, so callers set their extra
    // fields at once.
    return calls_.back();
}

void RecordingContext::drawLine(double x1, double y1, double x2, double y2)
{
    record(DrawCall::Line, {x1, y1, x2, y2});
}

void RecordingContext::drawText(const std::string& text, double x, double y)
{
    record(DrawCall::Text, {x, y}).text = text;
}

void RecordingContext::drawOval(double x, double y, double w, double h)
{
    record(DrawCall::Oval, {x, y, w, h});
}

void RecordingContext::fillOval(double x, double y, double w, double h)
{
    record(DrawCall::FilledOval, {x, y, w, h});
}

void RecordingContext::fillRect(double x, double y, double w, double h)
{
    record(DrawCall::FilledRect, {x, y, w, h});
}

void RecordingContext::fillPolygon(const std::vector<IntPoint>& points)
{
    // No coordinates are passed, since integer points cannot be non-finite, so this never throws.
    record(DrawCall::FilledPolygon, {}).points = points;
}

void RecordingContext::drawPicture(const QImage& picture, double x, double y, double w, double h)
{
    DrawCall& call = record(DrawCall::Picture, {x, y, w, h});
    call.pictureWidth = picture.width();
    call.pictureHeight = picture.height();
}

void RecordingContext::drawArcShape(const ArcShape& shape, double x, double y)
{
    // The angles go into coords as well, so a non-finite start or span angle also throws.
    DrawCall& call = record(DrawCall::Arc, {x, y, shape.width, shape.height, shape.startAngle,
                                            shape.arcAngle});
    call.arc = shape;
    // Replaces the fore colour that record stored with the shape's own fill.
    call.color = shape.fill;
}

void RecordingContext::drawTextShape(const TextShape& shape, double x, double y)
{
    // Rotation is among the checked coordinates, so a non-finite rotation throws before the text
    // fields are set.
    DrawCall& call = record(DrawCall::RotatedText, {x, y, shape.rotation});
    call.text = shape.text;
    call.color = shape.fill;
    call.font = shape.font;
    call.textSize = shape.size;
    call.bold = shape.bold;
    call.rotation = shape.rotation;
}

// Texts, findText and callsOfKind all return copies, so changing them leaves the log untouched.
std::vector<std::string> RecordingContext::texts() const
{
    std::vector<std::string> out;
    for (const DrawCall& c : calls_)
        if (c.kind == DrawCall::Text || c.kind == DrawCall::RotatedText)
            out.push_back(c.text);
    return out;
}

std::optional<DrawCall> RecordingContext::findText(const std::string& text) const
{
    for (const DrawCall& c : calls_)
        if ((c.kind == DrawCall::Text || c.kind == DrawCall::RotatedText) && c.text == text)
            return c;
    return std::nullopt;
}

std::vector<DrawCall> RecordingContext::callsOfKind(DrawCall::Kind kind) const
{
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls_)
        if (c.kind == kind)
            out.push_back(c);
    return out;
}

} // namespace orbilux
