#pragma once

// What the pictures and documents that make_resources draws share: the
// house colours, the font, and how a page's picture is set up.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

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

// A picture of an Overview page, drawn at twice the size it is shown at so
// that it stays sharp on high-resolution screens. The painter works in shown
// points, antialiased, on the pages' own ground.
class PagePicture {
public:
    PagePicture(int shownWidth, int shownHeight) : image_(2 * shownWidth, 2 * shownHeight, QImage::Format_RGB32)
    {
        image_.setDotsPerMeterX(5669); // 144 dots per inch: two pixels per point
        image_.setDotsPerMeterY(5669);
        image_.fill(kPageGround);
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
        painter_.scale(2, 2);
    }

    QPainter& painter() { return painter_; }

    // The heading, and the line that names where the figures come from.
    void title(const QString& text, QPointF baseline)
    {
        painter_.setFont(helvetica(20, true));
        painter_.setPen(kInk);
        painter_.drawText(baseline, text);
    }
    void sources(const QString& text, QPointF baseline)
    {
        painter_.setFont(helvetica(10.5));
        painter_.setPen(kMuted);
        painter_.drawText(baseline, text);
    }

    QImage finish()
    {
        painter_.end();
        return image_;
    }

private:
    QImage image_;
    QPainter painter_;
};
