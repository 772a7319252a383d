#pragma once

// What the pictures and documents that make_resources draws share: the
// house colours, the font, and the pictures' pixel density.
#include <QColor>
#include <QFont>
#include <QImage>

inline const QColor kInk(0x1d, 0x35, 0x57);   // deep navy: names, headings, lines
inline const QColor kSky(0x2a, 0x7f, 0xd4);   // planets
inline const QColor kMuted(0x5c, 0x6b, 0x7a); // taglines, running headers, sources

// The ground of the Overview pages that show the pictures: drawn on it, a
// picture runs seamlessly into the bands the page leaves around it.
inline const QColor kPageGround(243, 242, 232);

inline QFont helvetica(double pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    return font;
}

// A picture drawn at twice the size it is shown at, so it stays sharp on
// high-resolution screens: the painter works in shown points.
struct DoubleSizePicture {
    QImage image;
    explicit DoubleSizePicture(int shownWidth, int shownHeight, QImage::Format format = QImage::Format_RGB32)
        : image(2 * shownWidth, 2 * shownHeight, format)
    {
        image.setDotsPerMeterX(5669); // 144 dots per inch: two pixels per point
        image.setDotsPerMeterY(5669);
    }
};
