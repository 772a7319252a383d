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
// distance of its centre from the middle of a picture of this even size. A hundred and eighty stroked circles cost tens of
// milliseconds in the painter; this picture of the same rings costs well under
// one, and adjacent strokes leave no ground showing where their antialiased
// edges meet.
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
    const double outer = double(colorAt.size()) / BinsPerPixel;

    // The picture is centred on the disc: one quarter is computed and
    // mirrored into the other three.
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const int half = size / 2;
    for (int y = 0; y < half; ++y) {
        const double dy = half - y - 0.5;
        if (dy >= outer)
            continue;
        const int xFrom = std::max(0, int(std::floor(half - std::sqrt(outer * outer - dy * dy))));
        QRgb* upper = reinterpret_cast<QRgb*>(picture.scanLine(y));
        QRgb* lower = reinterpret_cast<QRgb*>(picture.scanLine(size - 1 - y));
        for (int x = xFrom; x < half; ++x) {
            const double dx = half - x - 0.5;
            const size_t bin = size_t(std::sqrt(dx * dx + dy * dy) * BinsPerPixel);
            const QRgb color = bin < colorAt.size() ? colorAt[bin] : 0;
            upper[x] = color;
            upper[size - 1 - x] = color;
            lower[x] = color;
            lower[size - 1 - x] = color;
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
    const HemisphereRings rings =
        hemisphereRings(w.tables, w.PlanetRadius, g.penWidth(), north, state.DtR);
    const int margin = int(std::ceil(w.PlanetRadius + rings.halfPen)) + 1;
    const int left = w.xPlanetCenter - margin;
    const int top = w.yPlanetCenter - margin;
    const int size = 2 * margin;
    // Above the south pole the dot comes first and the circles over it; above
    // the north pole the dot is laid last.
    if (!north) {
        g.setForeColor({v, v, v});
        g.fillOval(w.xPlanetCenter - 1, w.yPlanetCenter - 1, 2, 2);
    }
    g.drawPicture(hemispherePicture(rings, size),
                  left, top, size, size);
    if (north) {
        g.setForeColor({v, v, v});
        g.fillOval(w.xPlanetCenter - 1, w.yPlanetCenter - 1, 2, 2);
    }
}

} // namespace orbilux
