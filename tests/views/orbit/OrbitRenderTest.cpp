// Probe pixels of real renders of the export picture, one per view.
#include "OrbitTestSupport.h"

#include "toolkit/PainterContext.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace orbilux {
namespace {

struct Probe {
    const char* what;
    PointD at;
    Rgb color;
};

class OrbitRenderTest : public OrbitDiagramTest, public testing::WithParamInterface<int> {
protected:
    QImage render()
    {
        QImage image(800, 700, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::gray);
        QPainter painter(&image);
        PainterContext g(painter, image.width(), image.height());
        DrawPlanetOrbitDiagram(g, state, options);
        painter.end();
        return image;
    }

    static bool near(QColor pixel, Rgb c)
    {
        return std::abs(pixel.red() - c.r) <= 8 && std::abs(pixel.green() - c.g) <= 8
            && std::abs(pixel.blue() - c.b) <= 8;
    }

    static std::string describe(QColor c)
    {
        return std::to_string(c.red()) + "," + std::to_string(c.green()) + ","
            + std::to_string(c.blue());
    }
};

TEST_P(OrbitRenderTest, GroundStarPlanetAndPole)
{
    options.viewMode = GetParam();
    const RecordingContext calls = draw(800, 700);
    const QImage image = render();

    // Where the planet is and which way its lit half faces, from the same drawing.
    const DrawCall lit = callsOf(calls, DrawCall::FilledOval, LitColor).empty()
        ? calls.callsOfKind(DrawCall::Arc).at(0)
        : callsOf(calls, DrawCall::FilledOval, LitColor).at(0);
    const PointD c = lit.kind == DrawCall::Arc
        ? PointD{lit.coords[0], lit.coords[1]}
        : PointD{lit.coords[0] + lit.coords[2] / 2, lit.coords[1] + lit.coords[3] / 2};
    // Toward the star from the planet: its lit side.
    const double toStar = calls.callsOfKind(DrawCall::Arc).empty()
        ? state.Pi
        : lit.arc.startAngle + state.Pi / 2;
    const PointD litProbe{c.x + 40 * std::cos(toStar), c.y + 40 * std::sin(toStar) + 15};
    const PointD darkProbe{c.x - 40 * std::cos(toStar), c.y - 40 * std::sin(toStar) + 15};

    const Probe probes[] = {
        {"ground", {5, 5}, Black},
        {"ground", {795, 350}, Black},
        {"star", {403, 300}, StarYellow},
        {"lit half", litProbe, LitColor},
        {"dark half", darkProbe, DarkColor},
    };
    for (const Probe& p : probes) {
        const QColor pixel = image.pixelColor(int(p.at.x), int(p.at.y));
        EXPECT_TRUE(near(pixel, p.color))
            << p.what << " at " << p.at.x << "," << p.at.y << " is " << describe(pixel);
    }

    const auto pole = callsOf(calls, DrawCall::FilledOval, PoleBlue);
    if (GetParam() == ViewFromSide) {
        EXPECT_TRUE(pole.empty());
        return;
    }
    ASSERT_EQ(pole.size(), 1u);
    bool blue = false; // the axis starts at the dot and covers part of it
    for (int dy = 0; dy < 6; ++dy)
        for (int dx = 0; dx < 6; ++dx)
            blue = blue
                || near(image.pixelColor(int(pole[0].coords[0]) + dx, int(pole[0].coords[1]) + dy),
                        PoleBlue);
    EXPECT_TRUE(blue);
}

INSTANTIATE_TEST_SUITE_P(Views, OrbitRenderTest,
                         testing::Values(ViewFromAbove, ViewFromSide, ViewFromBelow));

} // namespace
} // namespace orbilux
