// Makes the files Orbilux ships beside its executable, at build time:
//
//   make_resources logo <out.png>            the maker's small logo
//   make_resources picture <name> <out.png>  one picture of the Overview pages
//   make_resources pdf <in.html> <out.pdf>   one support document
//
// Runs on Qt's offscreen platform, so the build needs no display.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRadialGradient>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTransform>
#include <QtMath>

#include "OverviewPictures.h"
#include "ResourceStyle.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Half of the emblem's orbit, an ellipse about the origin, so that its far
// half can be drawn behind the star and its near half over it.
QPainterPath orbitHalf(double rx, double ry, double startDeg)
{
    QPainterPath path;
    const QRectF box(-rx, -ry, 2 * rx, 2 * ry);
    path.arcMoveTo(box, startDeg);
    path.arcTo(box, startDeg, 180);
    return path;
}

// "Quendrysmall": a 150 × 55 point logo, drawn at twice that in pixels so
// it stays sharp on high-resolution screens. Transparent, so it sits on the
// window's ivory and on every tab's own background.
QImage drawLogo()
{
    const int width = 300;
    const int height = 110;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(5669); // 144 dots per inch: two pixels per point
    image.setDotsPerMeterY(5669);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Emblem: a star with a planet on a tilted orbit.
    const QPointF centre(54, 55);
    const double rx = 44;
    const double ry = 16;
    const QTransform orbitFrame = QTransform::fromTranslate(centre.x(), centre.y()).rotate(-18);
    const auto drawOrbitHalf = [&](double startDeg) {
        p.setTransform(orbitFrame);
        p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(orbitHalf(rx, ry, startDeg));
        p.resetTransform();
    };

    drawOrbitHalf(0); // far side, behind the star

    QRadialGradient glow(centre, 27);
    glow.setColorAt(0.0, QColor(255, 214, 80, 150));
    glow.setColorAt(1.0, QColor(255, 214, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 27, 27);

    QRadialGradient star(centre - QPointF(4, 4), 17);
    star.setColorAt(0.0, QColor(255, 244, 190));
    star.setColorAt(0.55, QColor(255, 196, 46));
    star.setColorAt(1.0, QColor(236, 142, 20));
    p.setBrush(star);
    p.drawEllipse(centre, 15, 15);

    drawOrbitHalf(180); // near side, over the star

    // The planet rides the near side of the orbit, lit from the star.
    p.setTransform(orbitFrame);
    const double planetAngle = qDegreesToRadians(320.0);
    const QPointF planet(rx * std::cos(planetAngle), -ry * std::sin(planetAngle));
    QRadialGradient lit(planet - QPointF(3, 2), 10);
    lit.setColorAt(0.0, QColor(150, 205, 255));
    lit.setColorAt(1.0, kSky.darker(130));
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.setBrush(lit);
    p.drawEllipse(planet, 8.5, 8.5);
    p.resetTransform();

    // Wordmark: the name as large as the space allows, a quiet tagline below.
    const double textLeft = 112;
    const double textRight = width - 6;
    QFont name = helvetica(52, true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    while (QFontMetricsF(name).horizontalAdvance(QStringLiteral("Quendry")) > textRight - textLeft)
        name.setPixelSize(name.pixelSize() - 1);
    p.setFont(name);
    p.setPen(kInk);
    const double baseline = 63;
    p.drawText(QPointF(textLeft, baseline), QStringLiteral("Quendry"));

    const double nameWidth = QFontMetricsF(name).horizontalAdvance(QStringLiteral("Quendry"));
    QLinearGradient rule(textLeft, 0, textLeft + nameWidth, 0);
    rule.setColorAt(0.0, QColor(236, 142, 20));
    rule.setColorAt(1.0, QColor(255, 196, 46, 60));
    p.fillRect(QRectF(textLeft + 2, baseline + 10, nameWidth - 4, 2.5), rule);

    // The tagline spans the name exactly: the largest size that fits, the
    // rest of the width shared out between the letters.
    const QString tagline = QStringLiteral("SCIENCE SIMULATIONS");
    QFont tag = helvetica(16, false);
    while (QFontMetricsF(tag).horizontalAdvance(tagline) > nameWidth * 0.9)
        tag.setPixelSize(tag.pixelSize() - 1);
    const double plain = QFontMetricsF(tag).horizontalAdvance(tagline);
    tag.setLetterSpacing(QFont::AbsoluteSpacing, (nameWidth - plain) / (tagline.size() - 1));
    p.setFont(tag);
    p.setPen(kMuted);
    p.drawText(QPointF(textLeft + 1, baseline + 33), tagline);
    p.end();
    return image;
}

// Text styles shared by every document, so the sources hold content only.
const char* const kStyleSheet = R"(
body   { font-family: Helvetica; font-size: 10pt; color: #1b1b1b; }
h1     { font-size: 21pt; font-weight: bold; color: #1d3557; margin-top: 0; margin-bottom: 2pt; }
p.lead { font-size: 11pt; color: #44515e; margin-top: 0; margin-bottom: 10pt; line-height: 115%; }
h2     { font-size: 13pt; font-weight: bold; color: #1d3557; margin-top: 14pt; margin-bottom: 4pt; }
h3     { font-size: 11pt; font-weight: bold; color: #c0650c; margin-top: 8pt; margin-bottom: 2pt; }
p      { margin-top: 0; margin-bottom: 6pt; line-height: 125%; }
li     { margin-bottom: 3pt; }
td.term { font-weight: bold; color: #1d3557; }
table  { border-color: #b8c4d0; }
th     { background-color: #e4ebf2; color: #1d3557; font-weight: bold; }
td.num { text-align: right; }
)";

// The HTML reader takes no margins for tables; give each some air.
// Lengths are in pixels of 1/96 inch; the layout scales them to the writer.
void spaceTables(QTextDocument& doc)
{
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setTopMargin(4);
            format.setBottomMargin(12);
            table->setFormat(format);
        }
    }
}

// A heading never stands alone at the foot of a page: one that leaves less
// than a few lines below it on its page starts the next page instead. Each
// break moves what follows, so the layout is redone after every one.
void keepHeadingsWithText(QTextDocument& doc, double pageHeight, double room)
{
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() == 0)
            continue;
        const QRectF box = layout->blockBoundingRect(block);
        const double pageBottom = (std::floor(box.top() / pageHeight) + 1) * pageHeight;
        if (box.bottom() + room > pageBottom) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
            doc.markContentsDirty(0, doc.characterCount());
        }
    }
}

// A4 with generous margins, a running header with the document's title and
// a page footer; the body is laid out by QTextDocument in device units.
bool writePdf(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_resources: cannot read %s\n", qPrintable(source));
        return false;
    }

    QTextDocument doc;
    doc.setDefaultStyleSheet(QString::fromLatin1(kStyleSheet));
    doc.setHtml(QString::fromUtf8(in.readAll()));
    spaceTables(doc);
    const QString title = doc.metaInformation(QTextDocument::DocumentTitle);

    // Written whole or not at all, so a failed run leaves no file for the
    // build to take as up to date.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "make_resources: cannot write %s\n", qPrintable(target));
        return false;
    }
    QPdfWriter writer(&out);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Orbilux"));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 22, 20, 20), QPageLayout::Millimeter));

    // Lay the text out for the writer's resolution, in points, before any
    // size is taken from it.
    doc.documentLayout()->setPaintDevice(&writer);
    QFont base(QStringLiteral("Helvetica"));
    base.setPointSizeF(10);
    doc.setDefaultFont(base);
    const QRectF body = writer.pageLayout().paintRectPixels(writer.resolution());
    doc.setPageSize(body.size());
    doc.setDocumentMargin(0);
    const double point = writer.resolution() / 72.0;
    keepHeadingsWithText(doc, body.height(), 40 * point);

    QPainter p(&writer);
    const double mm = 72 / 25.4 * point;
    QFont small(QStringLiteral("Helvetica"));
    small.setPointSizeF(8.5);

    const int pages = doc.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();

        p.setFont(small);
        p.setPen(kMuted);
        const QRectF header(0, -12 * mm, body.width(), 6 * mm);
        p.drawText(header, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Orbilux Support Documents"));
        p.drawText(header, Qt::AlignRight | Qt::AlignBottom, title);
        p.setPen(QPen(QColor(0xb8, 0xc4, 0xd0), 0.25 * mm));
        p.drawLine(QPointF(0, -5 * mm), QPointF(body.width(), -5 * mm));
        const QRectF footer(0, body.height() + 6 * mm, body.width(), 6 * mm);
        p.setPen(kMuted);
        p.drawText(footer, Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));

        p.save();
        p.translate(0, -page * body.height());
        doc.drawContents(&p, QRectF(0, page * body.height(), body.width(), body.height()));
        p.restore();
    }
    if (!p.end() || !out.commit()) {
        std::fprintf(stderr, "make_resources: cannot write %s\n", qPrintable(target));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"));

    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("logo")) {
        if (drawLogo().save(args[2], "PNG"))
            return 0;
        std::fprintf(stderr, "make_resources: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    if (args.size() == 4 && args[1] == QLatin1String("pdf"))
        return writePdf(args[2], args[3]) ? 0 : 1;
    if (args.size() == 4 && args[1] == QLatin1String("picture")) {
        const std::pair<const char*, QImage (*)()> pictures[] = {
            {"PlanetsSolarIntensity", drawPlanetsSolarIntensity},
            {"PlanetOrbitalParameters", drawPlanetOrbitalParameters},
            {"MilankovitchCycles", drawMilankovitchCycles},
        };
        for (const auto& [name, draw] : pictures) {
            if (args[2] != QLatin1String(name))
                continue;
            if (draw().save(args[3], "PNG"))
                return 0;
            std::fprintf(stderr, "make_resources: cannot write %s\n", qPrintable(args[3]));
            return 1;
        }
    }

    std::fprintf(stderr, "usage: make_resources logo <out.png> | picture <name> <out.png> | pdf <in.html> <out.pdf>\n");
    return 2;
}
