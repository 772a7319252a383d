#pragma once

// What every diagram's tests share: picking calls out of a recording, probe
// pixels of a real render, and the corners of the parameter space.

#include "model/SimulationState.h"
#include "toolkit/PainterContext.h"
#include "toolkit/RecordingContext.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orbilux {

inline std::vector<DrawCall> callsOf(const RecordingContext& g, DrawCall::Kind kind, Rgb color)
{
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.calls())
        if (c.kind == kind && c.color == color)
            out.push_back(c);
    return out;
}

// Index of the first call of this kind and colour, or -1.
inline int indexOf(const RecordingContext& g, DrawCall::Kind kind, Rgb color)
{
    const auto& calls = g.calls();
    const auto it = std::find_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
        return c.kind == kind && c.color == color;
    });
    return it == calls.end() ? -1 : int(it - calls.begin());
}

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Magenta{255, 0, 255};
inline constexpr Rgb Grey{100, 100, 100};

// The first call fills the whole context with the ground colour, so
// nothing of an earlier paint shows through.
inline void expectGroundFirst(const RecordingContext& g, Rgb ground)
{
    ASSERT_FALSE(g.calls().empty());
    const DrawCall& first = g.calls().front();
    EXPECT_EQ(first.kind, DrawCall::FilledRect);
    EXPECT_EQ(first.coords, (std::vector<double>{0, 0, double(g.width()), double(g.height())}));
    EXPECT_EQ(first.color, ground);
}

// The text is drawn at (x, y) in its colour, in Helvetica at its size; a
// miss names the text after `where`.
inline void expectTextAt(const RecordingContext& g, const std::string& text, double x, double y, Rgb color,
                         int size = 16, const std::string& where = {})
{
    const std::string what = where.empty() ? text : where + ": " + text;
    const std::optional<DrawCall> call = g.findText(text);
    ASSERT_TRUE(call) << "missing text: " << what;
    ASSERT_EQ(call->coords.size(), 2u) << what;
    EXPECT_EQ(call->coords[0], x) << what;
    EXPECT_EQ(call->coords[1], y) << what;
    EXPECT_EQ(call->color, color) << what;
    EXPECT_EQ(call->font, "Helvetica") << what;
    EXPECT_EQ(call->textSize, size) << what;
}

// A real render, as the export picture is made: premultiplied ARGB32, filled
// grey first so that a ground the drawing forgets shows. At a ratio above 1
// the picture has that many device pixels to each of the drawing's, as on a
// high-resolution screen; its pixels are then device pixels.
template <typename Draw>
QImage renderPicture(int width, int height, Draw draw, double ratio = 1)
{
    QImage image(int(width * ratio), int(height * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::gray);
    QPainter painter(&image);
    PainterContext g(painter, width, height);
    draw(static_cast<GraphicsContext&>(g));
    painter.end();
    return image;
}

inline bool nearColor(QColor pixel, Rgb c, int tolerance = 8)
{
    return std::abs(pixel.red() - c.r) <= tolerance && std::abs(pixel.green() - c.g) <= tolerance
        && std::abs(pixel.blue() - c.b) <= tolerance;
}

// Most of the 5 × 5 pixels around a point have the colour: a thin line or a
// label crossing the patch does not decide.
inline bool mostlyOf(const QImage& image, double x, double y, Rgb c)
{
    int hits = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            hits += nearColor(image.pixelColor(int(x) + dx, int(y) + dy), c);
    return hits > 12;
}

// Some pixel within one of the point has the colour: a thin line's
// antialiased edge falls on either side of it.
inline bool colorWithinAPixel(const QImage& image, double x, double y, Rgb c, int tolerance)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (nearColor(image.pixelColor(int(x) + dx, int(y) + dy), c, tolerance))
                return true;
    return false;
}

inline std::string describeColor(QColor c)
{
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + ","
        + std::to_string(c.blue());
}

// A place on a render and the colour that belongs there.
struct Probe {
    const char* what;
    double x;
    double y;
    Rgb color;
};

// How a probe's colour is looked for around its place: mostlyOf, or a
// caller's colorWithinAPixel with its tolerance.
using ProbeMatch = bool (*)(const QImage&, double, double, Rgb);

// Every probe's colour is at its place; a miss names the probe and the
// colour found there, after `where`.
inline void expectProbes(const QImage& image, const std::vector<Probe>& probes, ProbeMatch match = mostlyOf,
                         const std::string& where = {})
{
    for (const Probe& p : probes)
        EXPECT_TRUE(match(image, p.x, p.y, p.color))
            << where << (where.empty() ? "" : ": ") << p.what << " at " << p.x << "," << p.y << " is "
            << describeColor(image.pixelColor(int(p.x), int(p.y)));
}

// The corners of the parameter space that every diagram is swept over.
struct Corner {
    double obliquity;
    double eccentricity;
    int precession;
    double latitude;
    int sol;
};

inline std::ostream& operator<<(std::ostream& os, const Corner& c)
{
    return os << "obliquity " << c.obliquity << " eccentricity " << c.eccentricity
              << " precession " << c.precession << " latitude " << c.latitude << " sol " << c.sol;
}

inline std::vector<Corner> parameterCorners()
{
    std::vector<Corner> corners;
    for (double obliquity : {0.0, 0.5, 89.5, 90.0})
        for (double eccentricity : {0.0, 0.3})
            for (int precession : {0, 90, 180, 270, 360})
                for (double latitude : {-90.0, -66.5, 0.0, 66.5, 90.0})
                    for (int sol : {1, 4, 80, 172, 186, 265, 355, 365})
                        corners.push_back({obliquity, eccentricity, precession, latitude, sol});
    return corners;
}

// Sets a tab's parameters as its scroll bars would, in scroll units.
inline void setTabParameter(SimulationState& state, int tab, int code, int units)
{
    state.UpdateVariableOutput(tab, code, units);
}
inline void setTabObliquity(SimulationState& state, int tab, double degrees)
{
    setTabParameter(state, tab, ObliquityVariable, int(degrees * 2));
}
inline void setTabEccentricity(SimulationState& state, int tab, double e)
{
    setTabParameter(state, tab, EccentricityVariable, int(e * 1000 + 0.5));
}
inline void setTabPrecession(SimulationState& state, int tab, int degrees)
{
    setTabParameter(state, tab, PrecessionVariable, degrees);
}
inline void setTabLatitude(SimulationState& state, int tab, double degrees)
{
    setTabParameter(state, tab, LatitudeVariable, int((degrees + 90) * 2));
}

// Puts a corner's obliquity, eccentricity, precession and latitude on a tab;
// the sol is the caller's (it lives in a control, not in the state).
inline void applyCorner(SimulationState& state, int tab, const Corner& c)
{
    setTabObliquity(state, tab, c.obliquity);
    setTabEccentricity(state, tab, c.eccentricity);
    setTabPrecession(state, tab, c.precession);
    setTabLatitude(state, tab, c.latitude);
}

// The state as the main window leaves it after opening.
inline SimulationState openedState()
{
    SimulationState state;
    state.setStartingParameters();
    state.setAngleConstants();
    return state;
}

// Contexts too small or too lopsided for any layout: a drawing on them must
// still hand over only finite coordinates.
inline constexpr int OddContextSizes[][2] = {{1, 1}, {2, 3000}, {3000, 2}, {1, 685}, {800, 1}, {7, 99}};

} // namespace orbilux
