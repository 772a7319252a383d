#include "views/planet/PlanetViewSteps.h"

#include "views/planet/LatitudeQuantities.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orbilux {
namespace {

// Distances are looked up in steps of an eighth of a pixel.
constexpr int BinsPerPixel = 8;

// The circles as the pen would leave them, one colour per pixel by the
// distance of its centre from the middle of a picture of this even size in
// pixels, the rings given in the same pixels. A hundred and eighty stroked
// circles cost tens of milliseconds in the painter; this picture of the same
// rings costs a fraction of one, and adjacent strokes leave no ground showing
// where their antialiased edges meet.
QImage hemispherePicture(const HemisphereRings& rings, int size)
{
    // Each circle paints the distances its stroke covers, later ones over
    // earlier ones, exactly as the pen would lay them.
    const double reach = rings.radius.front() > rings.radius.back() ? rings.radius.front()
                                                                      : rings.radius.back();
    std::vector<QRgb> colorAt(size_t(std::max(0.0, reach + rings.halfPen) * BinsPerPixel) + 2, 0);
    for (size_t k = 0; k < rings.radius.size(); ++k) {
        const double from = (rings.radius[k] - rings.halfPen) * BinsPerPixel - 0.5;
        const double to = (rings.radius[k] + rings.halfPen) * BinsPerPixel - 0.5;
        const QRgb color = qRgb(rings.shade[k], rings.shade[k], rings.shade[k]);
        for (double bin = std::max(0.0, std::ceil(from)); bin <= to && bin < double(colorAt.size()); ++bin)
            colorAt[size_t(bin)] = color;
    }
    const int bins = int(colorAt.size());
    const double outer = double(bins) / BinsPerPixel;

    // The picture is centred on the disc: a quarter is computed, row by row
    // from the middle outward, and mirrored into the other three. Every pixel
    // is written once, so the picture needs no clearing first.
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    const int half = size / 2;
    std::vector<int> binOf(size_t(std::max(half, 0)));
    for (int j = 0; j < half; ++j) {
        const double dy = j + 0.5;
        const double dy2 = dy * dy;
        // Pixels from here on lie beyond every stroke.
        const int reached = dy >= outer ? 0 : std::min(half, int(std::sqrt(outer * outer - dy2)) + 2);
        // Kept apart from the lookups so that the square roots run side by side.
        for (int i = 0; i < reached; ++i) {
            const double dx = i + 0.5;
            binOf[size_t(i)] = int(std::sqrt(dx * dx + dy2) * BinsPerPixel);
        }
        QRgb* upper = reinterpret_cast<QRgb*>(picture.scanLine(half - 1 - j));
        QRgb* lower = reinterpret_cast<QRgb*>(picture.scanLine(half + j));
        for (int i = 0; i < half; ++i) {
            const int bin = i < reached ? binOf[size_t(i)] : bins;
            const QRgb color = bin < bins ? colorAt[size_t(bin)] : 0;
            upper[half - 1 - i] = color;
            upper[half + i] = color;
            lower[half - 1 - i] = color;
            lower[half + i] = color;
        }
    }
    return picture;
}

} // namespace

HemisphereRings hemisphereRings(const LatitudeTables& tables, double radius, double penWidth,
                                bool north, double dtr)
{
    HemisphereRings rings;
    rings.halfPen = penWidth / 2;
    const int first = north ? 180 : 1;
    for (size_t k = 0; k < rings.radius.size(); ++k) {
        const int i = first + int(k);
        rings.radius[k] = radius * std::cos(stepLatitude(i) * dtr);
        rings.shade[k] = tables.LatitudeShadeTable[size_t(i)];
    }
    return rings;
}

int hemisphereShadeAt(const HemisphereRings& rings, double distance)
{
    for (size_t k = rings.radius.size(); k-- > 0;)
        if (std::fabs(distance - rings.radius[k]) <= rings.halfPen)
            return rings.shade[k];
    return -1;
}

void drawShadedHemisphere(GraphicsContext& g, const SimulationState& state,
                          const PlanetWorkingValues& w, bool north)
{
    const int pole = north ? 360 : 0;
    const int v = w.tables.LatitudeShadeTable[size_t(pole)];
    // The picture is made in device pixels, so a high-resolution screen gets
    // rings as sharp as its pixels rather than a picture scaled up.
    const double ratio = g.devicePixelRatio() > 0 ? g.devicePixelRatio() : 1;
    const HemisphereRings rings = hemisphereRings(w.tables, w.PlanetRadius * ratio,
                                                  g.penWidth() * ratio, north, state.DtR);
    const int margin = int(std::ceil(w.PlanetRadius + g.penWidth() / 2)) + 1;
    const int pixels = 2 * int(std::ceil(margin * ratio));
    const double size = pixels / ratio;
    // Above the south pole the dot comes first and the circles over it; above
    // the north pole the dot is laid last.
    if (!north) {
        g.setForeColor({v, v, v});
        g.fillOval(w.xPlanetCenter - 1, w.yPlanetCenter - 1, 2, 2);
    }
    g.drawPicture(hemispherePicture(rings, pixels), w.xPlanetCenter - size / 2,
                  w.yPlanetCenter - size / 2, size, size);
    if (north) {
        g.setForeColor({v, v, v});
        g.fillOval(w.xPlanetCenter - 1, w.yPlanetCenter - 1, 2, 2);
    }
}

} // namespace orbilux
