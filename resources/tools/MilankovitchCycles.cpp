// "MilankovitchCycles": Earth's eccentricity, obliquity and precession index
// over the last 800,000 years, computed from Berger's (1978) series, one
// panel each on a shared time axis, with the period of each cycle named.
#include "BergerSeries.h"
#include "OverviewPictures.h"
#include "ResourceStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Shown size in points; PagePicture doubles it to 1924 × 802 pixels.
constexpr int kWidth = 962;
constexpr int kHeight = 401;
// The plot's horizontal extent is shared by all three panels so that their time axes line up: 798
// points span 800,000 years, about 1,000 years per point.
constexpr double kPlotLeft = 64;
constexpr double kPlotRight = 862;
constexpr double kSpanYears = 800000;
// 800,000 ÷ 250 gives 3,200 steps, so each curve has 3,201 points counting both ends.
constexpr double kStepYears = 250; // a precession cycle gets some 90 samples

// One stacked graph: its vertical band on the picture, the value range mapped onto that band,
// ticks as (value, label) pairs, and a function that picks the plotted quantity out of the orbital
// elements.
struct Panel {
    const char* title;
    QColor color;
    double top;
    double bottom;
    double lowest;  // value at the panel's bottom edge
    double highest; // value at its top edge
    std::vector<std::pair<double, QString>> ticks;
    std::function<double(const OrbitalElements&)> value;
    int decimals; // of the value shown for 1950
    const char* unit;
};

// Time before 1950 maps to x, with 0 at kPlotRight and kSpanYears at kPlotLeft; for 400,000 years
// ago, 862 − 0.5 × 798 = 463.
double xOfYearsAgo(double yearsAgo)
{
    return kPlotRight - yearsAgo / kSpanYears * (kPlotRight - kPlotLeft);
}

void drawPanel(QPainter& p, const Panel& panel)
{
    // A linear map with lowest at the bottom edge; on the obliquity panel (152 to 228, 21.8º to
    // 24.8º), 23º gives 228 − 1.2 ÷ 3 × 76 = 197.6.
    const auto yOf = [&](double v) {
        return panel.bottom - (v - panel.lowest) / (panel.highest - panel.lowest) * (panel.bottom - panel.top);
    };

    p.fillRect(QRectF(kPlotLeft, panel.top, kPlotRight - kPlotLeft, panel.bottom - panel.top), Qt::white);
    p.setFont(helvetica(11));
    for (const auto& [value, label] : panel.ticks) {
        p.setPen(QPen(QColor(0xdd, 0xdd, 0xd4), 0.8));
        p.drawLine(QPointF(kPlotLeft, yOf(value)), QPointF(kPlotRight, yOf(value)));
        p.setPen(kMuted);
        p.drawText(QRectF(0, yOf(value) - 8, kPlotLeft - 6, 16), Qt::AlignRight | Qt::AlignVCenter, label);
    }
    // Vertical grid lines at each 100,000 years; k runs from 1 to 7 because 0 and 800,000 fall on
    // the frame.
    for (int k = 1; k < 8; ++k) {
        p.setPen(QPen(QColor(0xdd, 0xdd, 0xd4), 0.8));
        p.drawLine(QPointF(xOfYearsAgo(k * 100000.0), panel.top), QPointF(xOfYearsAgo(k * 100000.0), panel.bottom));
    }

    QPainterPath curve;
    // Walks from oldest to newest so that the path runs left to right; bergerElements takes years
    // after 1950, hence the negated age. The loop reaches 0 exactly because 800,000 is a multiple
    // of 250.
    for (double ago = kSpanYears; ago >= 0; ago -= kStepYears) {
        const QPointF at(xOfYearsAgo(ago), yOf(panel.value(bergerElements(-ago))));
        // The first point starts the path and every later point extends it.
        if (curve.elementCount() == 0)
            curve.moveTo(at);
        else
            curve.lineTo(at);
    }
    p.save();
    // The clip keeps any value beyond lowest or highest from drawing over the neighbouring panel
    // or its title.
    p.setClipRect(QRectF(kPlotLeft, panel.top, kPlotRight - kPlotLeft, panel.bottom - panel.top));
    p.setPen(QPen(panel.color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.restore();

    // The frame is drawn after the curve, so it lies on top of the curve's ends.
    p.setPen(QPen(QColor(0xa8, 0xae, 0xb4), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(kPlotLeft, panel.top, kPlotRight - kPlotLeft, panel.bottom - panel.top));

    // The name and period stand above the panel, clear of the curve.
    p.setFont(helvetica(13, true));
    p.setPen(panel.color.darker(115));
    p.drawText(QPointF(kPlotLeft, panel.top - 6), QString::fromUtf8(panel.title));

    // The value of 1950 at the right end of the curve.
    const double value = panel.value(bergerElements(0));
    // The 1950 value goes through the same mapping, so the dot at x = kPlotRight sits on the
    // curve's last point.
    const double now = yOf(value);
    p.setPen(Qt::NoPen);
    p.setBrush(panel.color);
    p.drawEllipse(QPointF(kPlotRight, now), 3.2, 3.2);
    p.setFont(helvetica(12, true));
    p.setPen(panel.color.darker(115));
    // The label goes in the 100 points between kPlotRight and the picture's edge, with the panel's
    // own number of decimals.
    p.drawText(QPointF(kPlotRight + 8, now + 4),
               QString::number(value, 'f', panel.decimals) + QString::fromUtf8(panel.unit));
}

} // namespace

QImage drawMilankovitchCycles()
{
    PagePicture picture(kWidth, kHeight);
    QPainter& p = picture.painter();

    picture.title(QStringLiteral("Earth's Milankovitch Cycles over the Last 800,000 Years"), QPointF(kPlotLeft, 23));

    // The panels sit 24 points apart (52–128, 152–228, 252–328), which leaves room for each title
    // above its panel; the third panel's bottom at 328 is where the shared axis ticks begin.
    const std::vector<Panel> panels{
        {"Eccentricity: cycles of about 100,000 and 400,000 years", QColor(0xb0, 0x3a, 0x2e), 52, 128, 0.0, 0.06,
         {{0.0, "0"}, {0.02, "0.02"}, {0.04, "0.04"}, {0.06, "0.06"}},
         [](const OrbitalElements& e) { return e.eccentricity; }, 4, ""},
        {"Obliquity (tilt of the axis): cycles of 41,000 years", QColor(0x2e, 0x7d, 0x32), 152, 228, 21.8, 24.8,
         {{22.0, "22º"}, {23.0, "23º"}, {24.0, "24º"}},
         [](const OrbitalElements& e) { return e.obliquityDeg; }, 2, "º"},
        {"Precession index (eccentricity × sine of perihelion's longitude): cycles of about 23,000 and 19,000 years",
         QColor(0x1f, 0x5f, 0xa8), 252, 328, -0.06, 0.06, {{-0.05, "-0.05"}, {0.0, "0"}, {0.05, "0.05"}},
         [](const OrbitalElements& e) { return e.precessionIndex; }, 3, ""},
    };
    for (const Panel& panel : panels)
        drawPanel(p, panel);

    // The shared time axis, 800,000 years ago on the left, today on the right.
    p.setFont(helvetica(11));
    p.setPen(kMuted);
    // Nine ticks from 0 to 800 thousand years: k = 8 lands on kPlotLeft and k = 0 on kPlotRight.
    for (int k = 0; k <= 8; ++k) {
        const double x = xOfYearsAgo(k * 100000.0);
        p.drawLine(QPointF(x, 328), QPointF(x, 333));
        p.drawText(QRectF(x - 30, 334, 60, 14), Qt::AlignCenter, QString::number(k * 100));
    }
    p.setFont(helvetica(12));
    p.setPen(kInk);
    p.drawText(QRectF(kPlotLeft, 349, kPlotRight - kPlotLeft, 16), Qt::AlignCenter,
               QStringLiteral("Thousands of years ago (0 = the year 1950)"));

    // The total comes from bergerTermCount, while the counts for each series are fixed text.
    picture.sources(QStringLiteral("Computed from the series of A. Berger (1978), J. Atmos. Sci. 35, 2362–2367, "
                                   "with all %1 of its published terms (47 for obliquity, 19 for eccentricity, "
                                   "78 for precession).")
                        .arg(bergerTermCount()),
                    QPointF(kPlotLeft, 386));
    // Ends the painter and returns the image; nothing may be drawn through p after this.
    return picture.finish();
}
