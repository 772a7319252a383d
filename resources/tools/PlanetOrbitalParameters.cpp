// "PlanetOrbitalParameters": a table of the planets' mean distance,
// eccentricity, obliquity and orbital period, each planet drawn with its
// axis at its own tilt. The Overview page cuts off the lowest 50 points, so
// the table and its sources end above them.
#include "OverviewPictures.h"
#include "PlanetData.h"
#include "ResourceStyle.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int kWidth = 762;
constexpr int kHeight = 561;
constexpr double kRowsTop = 100;
constexpr double kRowHeight = 42;

// Column right edges (numbers align on the right), and the name's left edge.
constexpr double kName = 70;
constexpr double kDistance = 290;
constexpr double kEccentricity = 410;
constexpr double kObliquity = 540;
constexpr double kPeriod = 740;

QString period(double days)
{
    if (days < 1000)
        return QString::number(days, 'f', 2) + QStringLiteral(" days");
    return QString::number(days / 365.25, 'f', 2) + QStringLiteral(" years");
}

// A disc with its axis of rotation drawn at the planet's tilt from the
// upright (the perpendicular to its orbit); the orbit's plane is the
// dashed line.
void drawTiltedPlanet(QPainter& p, QPointF centre, const Planet& planet)
{
    p.setPen(QPen(QColor(0xb8, 0xbc, 0xc0), 0.8, Qt::DashLine));
    p.drawLine(centre - QPointF(19, 0), centre + QPointF(19, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(planet.color);
    p.drawEllipse(centre, 11, 11);
    const double tilt = planet.obliquityDeg * 3.14159265358979 / 180;
    const QPointF axis(17 * std::sin(tilt), -17 * std::cos(tilt));
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre - axis, centre + axis);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(centre + axis, 2, 2); // the north pole's end
}

} // namespace

QImage drawPlanetOrbitalParameters()
{
    PagePicture picture(kWidth, kHeight);
    QPainter& p = picture.painter();

    picture.title(QStringLiteral("Orbital Parameters for the Planets of the Solar System"), QPointF(20, 26));

    p.setFont(helvetica(13, true));
    const auto head = [&](double right, double width, const char* text) {
        p.drawText(QRectF(right - width, 44, width, 44), Qt::AlignRight | Qt::AlignBottom,
                   QString::fromUtf8(text));
    };
    p.drawText(QRectF(kName, 44, 100, 44), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Planet"));
    head(kDistance, 120, "Mean distance\nfrom Sun (AU)");
    head(kEccentricity, 100, "Eccentricity");
    head(kObliquity, 110, "Obliquity\n(axial tilt)");
    head(kPeriod, 150, "Orbital period");
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(16, 94), QPointF(kPeriod + 6, 94));

    double y = kRowsTop;
    for (std::size_t i = 0; i < kPlanets.size(); ++i) {
        const Planet& planet = kPlanets[i];
        if (i % 2 == 1)
            p.fillRect(QRectF(16, y, kPeriod - 10, kRowHeight), QColor(0xea, 0xe8, 0xda));
        const double middle = y + kRowHeight / 2;
        drawTiltedPlanet(p, QPointF(38, middle), planet);

        p.setPen(kInk);
        p.setFont(helvetica(16, true));
        p.drawText(QPointF(kName, middle + 6), QString::fromLatin1(planet.name));
        p.setFont(helvetica(16));
        const auto cell = [&](double right, const QString& text) {
            p.drawText(QRectF(right - 150, y, 150, kRowHeight), Qt::AlignRight | Qt::AlignVCenter, text);
        };
        cell(kDistance, QString::number(planet.distanceAu, 'f', 3));
        cell(kEccentricity, QString::number(planet.eccentricity, 'f', 4));
        cell(kObliquity, QString::number(planet.obliquityDeg, 'f', 2) + QStringLiteral("º"));
        cell(kPeriod, period(planet.periodDays));
        y += kRowHeight;
    }
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(16, y), QPointF(kPeriod + 6, y));

    p.setFont(helvetica(11.5));
    p.setPen(kInk);
    p.drawText(QPointF(20, y + 20),
               QStringLiteral("Each axis is drawn at the planet's tilt from upright; the dashed line is the plane "
                              "of its orbit. Venus (177º) is"));
    p.drawText(QPointF(20, y + 35),
               QStringLiteral("upside down and spins backwards; Uranus (98º) spins on its side. 1 AU = Earth's "
                              "mean distance, 149.6 million km."));
    picture.sources(QStringLiteral("Sources: NASA/JPL mean orbital elements (J2000); axial tilts from NASA's "
                                   "planetary fact sheets."),
                    QPointF(20, y + 53));
    return picture.finish();
}
