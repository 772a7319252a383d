/*
 * Checks how PainterContext, the GraphicsContext that draws through a QPainter, turns drawing
 * calls into pixels, and how RecordingContext logs calls. Most tests use render to draw into a
 * white 100 x 100 image and then probe single pixels or scan for ink. The properties probed are
 * angle direction for arc shapes, seamless adjoining halves, fills without an outline, stamped
 * small discs matching true fills, text placement and rotation, picture scaling and filtering, and
 * that non-finite input draws nothing. The RecordingContext tests check that each drawing call is
 * logged with the state in force at the time, and that a non-finite value throws
 * NonFiniteCoordinate after the call is logged.
 */
#include "toolkit/Fonts.h"
#include "toolkit/PainterContext.h"
#include "toolkit/RecordingContext.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace orbilux {
namespace {

// Draws on a white 100 × 100 image and returns it.
QImage render(const std::function<void(GraphicsContext&)>& draw)
{
    // The premultiplied ARGB format is the one QPainter draws into fastest; the fill gives every
    // test a known white ground.
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterContext gc(painter, image.width(), image.height());
    draw(gc);
    // Ending the painter flushes all drawing into the image before it is returned.
    painter.end();
    return image;
}

// Exact comparison with no tolerance, so antialiased edge pixels must not be probed with it.
bool isColor(const QImage& image, int x, int y, QColor c)
{
    return image.pixelColor(x, y) == c;
}

TEST(PainterContextTest, HelveticaIsNimbusSansAtDesignPixels)
{
    // The test expects the font to keep the pixel size asked for and the system to resolve
    // "Helvetica" to a Nimbus Sans family; the resolved family is printed on failure.
    const QFont font = designFont("Helvetica", 16);
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(QFontInfo(font).family().startsWith(QStringLiteral("Nimbus Sans")))
        << QFontInfo(font).family().toStdString();
}

TEST(PainterContextTest, ArcShapeRunsClockwiseFromItsStartAngle)
{
    // A quarter from +x towards +y: the lower right quarter of the disc.
    const QImage image = render([](GraphicsContext& gc) {
        // The shape is drawn around the point (50, 50); image y grows downwards, so turning from
        // +x towards +y is clockwise on screen and (65, 65) lies in the painted quarter.
        gc.drawArcShape({60, 60, 0, std::numbers::pi / 2, {255, 0, 0}}, 50, 50);
    });
    EXPECT_TRUE(isColor(image, 65, 65, Qt::red));
    EXPECT_TRUE(isColor(image, 35, 65, Qt::white));
    EXPECT_TRUE(isColor(image, 65, 35, Qt::white));
    EXPECT_TRUE(isColor(image, 35, 35, Qt::white));
}

TEST(PainterContextTest, HalfDiscFacingAGivenDirection)
{
    // The half from a quarter turn (pointing down) through pi: the left half.
    const QImage image = render([](GraphicsContext& gc) {
        // Starting at pi/2 (straight down) and sweeping pi passes through the left side up to the
        // top, so (35, 50) is blue and (65, 50) stays white.
        gc.drawArcShape({60, 60, std::numbers::pi / 2, std::numbers::pi, {0, 0, 255}}, 50, 50);
    });
    EXPECT_TRUE(isColor(image, 35, 50, Qt::blue));
    EXPECT_TRUE(isColor(image, 65, 50, Qt::white));
}

TEST(PainterContextTest, HalvesSharingAnEdgeLeaveNoSeam)
{
    // A lit and a dark half meeting on a slanted edge over a black ground:
    // no pixel along the edge may come out darker than the darker half.
    const double tilt = 0.3;
    // fillRect without setForeColor paints the black ground, so any gap between the two halves
    // would let black show through along the shared edge.
    const QImage image = render([tilt](GraphicsContext& gc) {
        gc.fillRect(0, 0, 100, 100);
        gc.drawArcShape({80, 80, std::numbers::pi / 2 + tilt, std::numbers::pi, {240, 240, 200}}, 50, 50);
        gc.drawArcShape({80, 80, -std::numbers::pi / 2 + tilt, std::numbers::pi, {200, 200, 200}}, 50, 50);
    });
    for (int y = 20; y <= 80; ++y) {
        // The shared edge passes through (50, 50) leaning by tilt; at y = 80 it lies at x = 50 -
        // 30 * tan(0.3), about 40.7, which rounds to 41.
        const int edgeX = int(std::lround(50 - (y - 50) * std::tan(tilt)));
        for (int x = edgeX - 1; x <= edgeX + 1; ++x)
            EXPECT_GE(image.pixelColor(x, y).red(), 190) << "at " << x << ", " << y;
    }
}

// The pen width of 8 is set on purpose: fills must ignore it.
TEST(PainterContextTest, FillsUseTheForeColourWithoutOutline)
{
    const QImage image = render([](GraphicsContext& gc) {
        gc.setForeColor({0, 128, 0});
        gc.setPenWidth(8);
        gc.fillRect(10, 10, 20, 20);
        gc.fillOval(50, 50, 40, 40);
        gc.fillPolygon({{10, 60}, {40, 60}, {10, 90}});
    });
    EXPECT_TRUE(isColor(image, 20, 20, QColor(0, 128, 0)));
    // (8, 20) is 2 pixels left of the rectangle, inside where half of an 8-pixel pen would reach,
    // so it stays white only if no outline is drawn.
    EXPECT_TRUE(isColor(image, 8, 20, Qt::white)); // no 8-pixel outline around the rectangle
    EXPECT_TRUE(isColor(image, 70, 70, QColor(0, 128, 0)));
    EXPECT_TRUE(isColor(image, 15, 65, QColor(0, 128, 0)));
    // (38, 88) lies beyond the triangle's slanted side, where x + y = 100, since 38 + 88 = 126.
    EXPECT_TRUE(isColor(image, 38, 88, Qt::white));
}

// Small discs are stamped from a picture of themselves; they must look as
// if they had been filled where they stand, in any colour, over whatever
// was there, and a line drawn after one keeps its own pen.
TEST(PainterContextTest, SmallDiscsLookAsIfFilledWhereTheyStand)
{
    struct Disc {
        double x, y, w, h;
        Rgb color;
    };
    // The discs cover whole and fractional positions, sizes from 2 to 24 and non-square shapes,
    // and the blue disc at (41, 41) overlaps the magenta one, so stamping is checked over earlier
    // drawing too.
    const Disc discs[] = {
        {10, 10, 2, 2, {255, 0, 0}},    {20.5, 10.5, 9, 9, {255, 200, 0}}, {40.25, 10.75, 4, 4, {0, 0, 255}},
        {60, 10, 16, 16, {160, 160, 160}}, {10, 40, 24, 12, {0, 128, 0}}, {40.5, 40, 3, 7, {255, 0, 255}},
        {41, 41, 4, 4, {0, 0, 255}},    {70.0625, 60.9375, 5, 5, {10, 20, 30}},
    };
    const QImage stamped = render([&](GraphicsContext& gc) {
        for (const Disc& d : discs) {
            gc.setForeColor(d.color);
            gc.fillOval(d.x, d.y, d.w, d.h);
        }
        gc.setForeColor({0, 0, 0});
        // The line is drawn after the discs and lies at y = 95.5, below the compared rows, so it
        // is checked on its own at row 95.
        gc.drawLine(5, 95.5, 95, 95.5);
    });
    QImage filled(100, 100, QImage::Format_ARGB32_Premultiplied);
    filled.fill(Qt::white);
    QPainter painter(&filled);
    // The reference is what the stamps must reproduce: an antialiased brush fill of each ellipse
    // with no pen.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (const Disc& d : discs) {
        painter.setBrush(QColor(d.color.r, d.color.g, d.color.b));
        painter.drawEllipse(QRectF(d.x, d.y, d.w, d.h));
    }
    painter.end();

    int worst = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 100; ++x) {
            const QColor a = stamped.pixelColor(x, y);
            const QColor b = filled.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    // At most 2 levels apart in any channel at any compared pixel.
    EXPECT_LE(worst, 2);
    EXPECT_TRUE(isColor(stamped, 50, 95, Qt::black));
}

TEST(PainterContextTest, OvalOutlineLeavesTheInsideEmpty)
{
    const QImage image = render([](GraphicsContext& gc) {
        gc.setForeColor({0, 0, 0});
        gc.setPenWidth(2);
        gc.drawOval(10, 10, 80, 80);
    });
    EXPECT_TRUE(isColor(image, 50, 50, Qt::white));
    // The 2-pixel outline straddles y = 10 at the top of the oval, so that pixel must be fully
    // black.
    EXPECT_EQ(image.pixelColor(50, 10).black(), 255);
}

// (10, 50) is the baseline point: the lowest row with ink must be 49, just above it, and the
// 20-pixel text reaches no higher than row 33.
TEST(PainterContextTest, TextSitsOnItsBaseline)
{
    const QImage image = render([](GraphicsContext& gc) {
        gc.setForeColor({0, 0, 0});
        gc.setTextSize(20);
        gc.drawText("H", 10, 50);
    });
    int inkTop = 100;
    int inkBottom = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (image.pixelColor(x, y).lightness() < 128) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
    EXPECT_EQ(inkBottom, 49);
    EXPECT_GE(inkTop, 33);
}

TEST(PainterContextTest, RotatedTextIsCentredOnItsPoint)
{
    const QImage image = render([](GraphicsContext& gc) {
        // A rotation of -pi/2 turns the six letters to read upwards; the point (50, 50) is where
        // the text's centre should land.
        gc.drawTextShape({"HHHHHH", "Helvetica", 16, false, {0, 0, 0}, -std::numbers::pi / 2},
                         50, 50);
    });
    int left = 100, right = -1, top = 100, bottom = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (image.pixelColor(x, y).lightness() < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Both checks allow 2 pixels of slack for glyph shapes.
    EXPECT_GT(bottom - top, right - left); // reads upwards: taller than wide
    EXPECT_NEAR((top + bottom) / 2.0, 50, 2);
    EXPECT_NEAR((left + right) / 2.0, 50, 2);
}

TEST(PainterContextTest, PictureIsScaledWholeIntoItsRectangle)
{
    QImage quarters(2, 2, QImage::Format_ARGB32);
    quarters.setPixelColor(0, 0, Qt::red);
    quarters.setPixelColor(1, 0, Qt::green);
    quarters.setPixelColor(0, 1, Qt::blue);
    quarters.setPixelColor(1, 1, Qt::black);
    // Each of the four source pixels fills a 30 x 40 block of the rectangle from (20, 10) to (80,
    // 90); the probes sit 5 pixels in from each corner.
    const QImage image = render([&](GraphicsContext& gc) { gc.drawPicture(quarters, 20, 10, 60, 80); });
    EXPECT_TRUE(isColor(image, 25, 15, Qt::red));
    EXPECT_TRUE(isColor(image, 75, 15, Qt::green));
    EXPECT_TRUE(isColor(image, 25, 85, Qt::blue));
    EXPECT_TRUE(isColor(image, 75, 85, Qt::black));
    EXPECT_TRUE(isColor(image, 15, 50, Qt::white)); // nothing outside the rectangle
    EXPECT_TRUE(isColor(image, 50, 95, Qt::white));
}

// A picture that meets the device pixel for pixel is blended unfiltered (Qt's
// filtered path is several times slower there); it must land exactly as it
// is, at 1× and on a 2× device alike, and leave the painter's filtering on
// for the stretched pictures that come after.
TEST(PainterContextTest, APictureOnWholeDevicePixelsLandsPixelForPixel)
{
    // The picture is 8 x 6 device pixels per unit of ratio and is drawn into an 8 x 6 logical
    // rectangle, so one picture pixel meets one device pixel at both ratios.
    for (int ratio : {1, 2}) {
        SCOPED_TRACE("device pixel ratio " + std::to_string(ratio));
        QImage picture(8 * ratio, 6 * ratio, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, x % 2 ? qRgb(0, 40 * y % 256, 255) : qRgb(255, 40 * y % 256, 0));
        QImage image(100 * ratio, 100 * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The context is given the logical size of 100 x 100 while the image holds 100 x ratio
        // device pixels on each side.
        PainterContext gc(painter, 100, 100);
        EXPECT_EQ(gc.devicePixelRatio(), ratio);
        gc.drawPicture(picture, 20, 10, 8, 6);
        // The unfiltered draw must restore SmoothPixmapTransform so later stretched drawing is
        // still filtered.
        EXPECT_TRUE(painter.testRenderHint(QPainter::SmoothPixmapTransform));
        // Stretched, the picture is filtered: its red and blue columns blend
        // into purple where they meet.
        gc.drawPicture(picture, 50, 10, 16, 12);
        painter.end();
        int exact = 0;
        int blended = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                // Logical position 20 becomes device position 20 x ratio, so each picture pixel is
                // compared with the device pixel it should land on.
                exact += image.pixel(20 * ratio + x, 10 * ratio + y) == picture.pixel(x, y);
                const QRgb p = image.pixel(50 * ratio + x, 10 * ratio + y);
                // A pixel with both red and blue above 32 is a mix of neighbouring red and blue
                // columns, which only filtering produces.
                blended += qRed(p) > 32 && qBlue(p) > 32;
            }
        EXPECT_EQ(exact, picture.width() * picture.height());
        EXPECT_GT(blended, 0);
    }
}

TEST(PainterContextTest, NonFiniteCoordinatesDrawNothing)
{
    // Along with NaN and infinite values, the huge but finite 1e300 and a NaN pen width must also
    // draw nothing; after the NaN width even the ordinary line and oval leave no ink.
    const QImage image = render([](GraphicsContext& gc) {
        gc.setForeColor({0, 0, 0});
        gc.setPenWidth(4);
        gc.drawLine(0, 0, NAN, 50);
        gc.fillOval(INFINITY, 0, 10, 10);
        gc.drawText("x", 10, NAN);
        gc.drawArcShape({NAN, 10, 0, 1, {0, 0, 0}}, 50, 50);
        gc.fillRect(1e300, 0, 5, 5);
        gc.setPenWidth(NAN);
        gc.drawLine(10, 10, 90, 90);
        gc.drawOval(10, 10, 80, 80);
    });
    QImage white(100, 100, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    EXPECT_EQ(image, white);
}

TEST(RecordingContextTest, LogsCallsWithTheirState)
{
    // Setters are not logged as calls: only the two text draws appear.
    RecordingContext gc(800, 685);
    gc.setForeColor({255, 0, 255});
    gc.setTextSize(18);
    gc.drawText("Dec = ", 10, 20);
    // The shape carries its own colour, so the record for "Sol 4" shows blue even though magenta
    // is the fore colour.
    gc.drawTextShape({"Sol 4", "Helvetica", 12, true, {0, 0, 255}, -std::numbers::pi / 2}, 30, 40);
    ASSERT_EQ(gc.calls().size(), 2u);
    const auto text = gc.findText("Dec = ");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->color, (Rgb{255, 0, 255}));
    EXPECT_EQ(text->textSize, 18);
    EXPECT_EQ(text->coords, (std::vector<double>{10, 20}));
    const auto turned = gc.findText("Sol 4");
    ASSERT_TRUE(turned.has_value());
    EXPECT_EQ(turned->color, (Rgb{0, 0, 255}));
    EXPECT_TRUE(turned->bold);
    EXPECT_EQ(turned->rotation, -std::numbers::pi / 2);
    EXPECT_TRUE(gc.nonFiniteCalls().empty());
}

// The name becomes the suffix of the generated test's name.
struct NonFiniteCase {
    const char* name;
    std::function<void(GraphicsContext&)> draw;
};

class RecordingNonFiniteTest : public testing::TestWithParam<NonFiniteCase> {};

// Each case must throw NonFiniteCoordinate, record exactly one non-finite call, and still keep
// that call in calls() so the failure message can show it.
TEST_P(RecordingNonFiniteTest, FailsTheDrawing)
{
    RecordingContext gc(100, 100);
    EXPECT_THROW(GetParam().draw(gc), NonFiniteCoordinate);
    EXPECT_EQ(gc.nonFiniteCalls().size(), 1u);
    EXPECT_EQ(gc.calls().size(), 1u); // still logged, for the message
}

INSTANTIATE_TEST_SUITE_P(
    Calls, RecordingNonFiniteTest,
    testing::Values(
        NonFiniteCase{"Line", [](GraphicsContext& gc) { gc.drawLine(0, 0, NAN, 1); }},
        NonFiniteCase{"Text", [](GraphicsContext& gc) { gc.drawText("x", INFINITY, 1); }},
        NonFiniteCase{"Oval", [](GraphicsContext& gc) { gc.drawOval(0, 0, 10, NAN); }},
        NonFiniteCase{"PenWidth",
                      [](GraphicsContext& gc) {
                          // The infinite width is accepted by the setter; the next drawing call is
                          // the one that fails.
                          gc.setPenWidth(INFINITY);
                          gc.drawLine(0, 0, 10, 10);
                      }},
        NonFiniteCase{"FilledOval", [](GraphicsContext& gc) { gc.fillOval(-INFINITY, 0, 10, 10); }},
        NonFiniteCase{"FilledRect", [](GraphicsContext& gc) { gc.fillRect(0, NAN, 10, 10); }},
        NonFiniteCase{"Picture", [](GraphicsContext& gc) { gc.drawPicture(QImage(), 0, 0, NAN, 10); }},
        NonFiniteCase{"ArcAngle", [](GraphicsContext& gc) { gc.drawArcShape({10, 10, 0, NAN, {}}, 5, 5); }},
        NonFiniteCase{"ArcPoint", [](GraphicsContext& gc) { gc.drawArcShape({10, 10, 0, 1, {}}, NAN, 5); }},
        NonFiniteCase{"TextRotation",
                      [](GraphicsContext& gc) { gc.drawTextShape({"x", "Helvetica", 12, false, {}, NAN}, 5, 5); }}),
    [](const testing::TestParamInfo<NonFiniteCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace orbilux
