// "PlanetsSolarIntensity": how much of the Sun's radiation reaches each
// planet, on a logarithmic scale, and the factor by which the simulation's
// daily solar energy (worked out for Earth's mean distance) carries over to it.
#include "OverviewPictures.h"
#include "PlanetData.h"
#include "ResourceStyle.h"

#include <QLinearGradient>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Shown size in points; the picture itself is twice this.
constexpr int kWidth = 962;
constexpr int kHeight = 441;

// Column positions in points: names start at 52, distances are right-aligned at 236, bars run from
// 262 to 712 and factors are right-aligned at 920.
constexpr double kNameLeft = 52;
constexpr double kDistanceRight = 236;
constexpr double kBarLeft = 262;
constexpr double kBarRight = 712;
constexpr double kFactorRight = 920;
// With eight planets, the rows end at 96 + 8 × 31 = 344.
constexpr double kRowsTop = 96;
constexpr double kRowHeight = 31;

// Three significant figures, without a trailing point: 9087, 586, 50.3, 1.51.
QString threeFigures(double value)
{
    // The decimals come from the order of magnitude. For 50.3, floor(log10) = 1 gives 1 decimal;
    // for 9087, 3 gives max(0, −1) = 0; for 0.0011, −3 gives 5. Zero or negative values fall
    // outside log10's domain.
    const int decimals = std::max(0, 2 - int(std::floor(std::log10(value))));
    return QString::number(value, 'f', decimals);
}

double xOfIrradiance(double wattsPerSquareMetre)
{
    // Four decades take 450 points, 112.5 points each; Earth's 1361 W/m² has log10 ≈ 3.134, so x ≈
    // 262 + 352.6 = 614.6.
    return kBarLeft + std::log10(wattsPerSquareMetre) / 4 * (kBarRight - kBarLeft); // 1 to 10,000 W/m²
}

} // namespace

QImage drawPlanetsSolarIntensity()
{
    PagePicture picture(kWidth, kHeight);
    QPainter& p = picture.painter();

    picture.title(QStringLiteral("Sun's Radiation Reaching the Planets of the Solar System"), QPointF(20, 26));
    p.setFont(helvetica(13));
    p.setPen(kMuted);
    p.drawText(QPointF(20, 46), QStringLiteral("Sunlight on a surface facing the Sun, above any atmosphere, "
                                               "at each planet's mean distance from the Sun"));

    // Column heads.
    const double headY = 80;
    p.setFont(helvetica(13, true));
    p.setPen(kInk);
    p.drawText(QPointF(kNameLeft, headY), QStringLiteral("Planet"));
    p.drawText(QRectF(kDistanceRight - 110, headY - 30, 110, 34), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Mean distance\n(AU)"));
    p.drawText(QPointF(kBarLeft, headY), QStringLiteral("Solar radiation (W/m²), logarithmic scale"));
    p.drawText(QRectF(kFactorRight - 190, headY - 30, 190, 34), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Factor for the simulation's\ndaily solar energy"));

    // Decades of the logarithmic scale.
    const double rowsBottom = kRowsTop + kPlanets.size() * kRowHeight;
    p.setFont(helvetica(11));
    // Grid lines at 1, 10, 100, 1,000 and 10,000 W/m²; the line at 1 is solid because it is the
    // bars' baseline. The English locale puts the thousands separator into 1,000 and 10,000.
    for (int decade = 0; decade <= 4; ++decade) {
        const double x = xOfIrradiance(std::pow(10.0, decade));
        p.setPen(QPen(QColor(0xcf, 0xcf, 0xc4), 0.8, decade == 0 ? Qt::SolidLine : Qt::DashLine));
        p.drawLine(QPointF(x, kRowsTop - 4), QPointF(x, rowsBottom + 2));
        p.setPen(kMuted);
        p.drawText(QRectF(x - 30, rowsBottom + 4, 60, 14), Qt::AlignCenter,
                   QLocale(QLocale::English).toString(int(std::pow(10.0, decade))));
    }

    double y = kRowsTop;
    for (const Planet& planet : kPlanets) {
        // The inverse square of the distance in AU. Mars at 1.524 gives 1 ÷ 2.3226 ≈ 0.431, and
        // 1361 × 0.431 ≈ 586 W/m².
        const double factor = 1 / (planet.distanceAu * planet.distanceAu);
        const double irradiance = kSolarIrradianceAt1Au * factor;
        const double middle = y + kRowHeight / 2;
        // Earth's row is picked out by name; it gets a pale band across the row and a bold factor.
        const bool earth = QString::fromLatin1(planet.name) == QLatin1String("Earth");
        if (earth)
            p.fillRect(QRectF(12, y + 1, kFactorRight + 20, kRowHeight - 2), QColor(0xe4, 0xec, 0xf4));

        p.setPen(Qt::NoPen);
        p.setBrush(planet.color);
        p.drawEllipse(QPointF(32, middle), 8, 8);

        p.setFont(helvetica(15, true));
        p.setPen(kInk);
        p.drawText(QPointF(kNameLeft, middle + 5), QString::fromLatin1(planet.name));
        p.setFont(helvetica(15));
        p.drawText(QRectF(kDistanceRight - 80, y, 80, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(planet.distanceAu, 'f', 3));

        // The bar grows from 1 W/m²; its length is the logarithm.
        QLinearGradient sun(kBarLeft, 0, kBarRight, 0);
        // The gradient spans the whole bar area rather than each bar, so a shorter bar shows only
        // its paler start.
        sun.setColorAt(0, QColor(0xf6, 0xc3, 0x4a));
        sun.setColorAt(1, QColor(0xe8, 0x7a, 0x1e));
        p.setPen(Qt::NoPen);
        p.setBrush(sun);
        // The bar's width is end − kBarLeft, which stays positive while irradiance is above 1
        // W/m²; Neptune, the lowest here, gets about 1.5.
        const double end = xOfIrradiance(irradiance);
        p.drawRect(QRectF(kBarLeft, middle - 8, end - kBarLeft, 16));
        p.setFont(helvetica(14, true));
        p.setPen(kInk);
        // The value starts 6 points past the bar's end; Mercury's 9087 ends its bar at about 707,
        // so its text starts near 713, just past kBarRight.
        p.drawText(QPointF(end + 6, middle + 5), threeFigures(irradiance));

        // Bold only on Earth's row, where the factor is 1 and reads "× 1.00".
        p.setFont(helvetica(15, earth));
        p.drawText(QRectF(kFactorRight - 120, y, 120, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("× ") + threeFigures(factor));
        y += kRowHeight;
    }

    p.setFont(helvetica(12.5));
    p.setPen(kInk);
    // The notes and sources are placed from rowsBottom, so they move with the number of rows.
    p.drawText(QPointF(20, rowsBottom + 40),
               QStringLiteral("Factor = (1 AU ÷ mean distance)²: the radiation falls with the square of the distance. "
                              "Multiply the total daily"));
    p.drawText(QPointF(20, rowsBottom + 57),
               QStringLiteral("solar energy that the simulation shows for Earth's distance by it to carry the "
                              "results over to that planet's distance."));
    picture.sources(QStringLiteral("Distances: NASA/JPL mean orbital elements (J2000); 1 AU = 149.6 million km. "
                                   "Radiation at 1 AU: 1361 W/m², measured from space (Kopp and Lean, 2011); "
                                   "the simulation uses 1367 W/m²."),
                    QPointF(20, rowsBottom + 78));
    // Ends the painter and returns the finished image.
    return picture.finish();
}
