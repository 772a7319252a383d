#include "content/OverviewPages.h"

#include "toolkit/Canvas.h"
#include "toolkit/ControlRegistry.h"
#include "toolkit/PictureLibrary.h"

#include <QComboBox>

namespace orbilux {
namespace {

constexpr Rgb White{255, 255, 255};
constexpr Rgb Black{0, 0, 0};

void fillGround(GraphicsContext& g, Rgb color)
{
    g.setForeColor(color);
    g.fillRect(0, 0, g.width(), g.height());
}

const char* pictureName(OverviewPage page)
{
    switch (page) {
    case SolarIntensityPage:
        return PlanetsSolarIntensityPicture;
    case OrbitalParametersPage:
        return PlanetOrbitalParametersPicture;
    case MilankovitchCyclesPage:
        return MilankovitchCyclesPicture;
    default:
        return "";
    }
}

void drawPicturePage(GraphicsContext& g, OverviewPage page, PictureLibrary& pictures)
{
    fillGround(g, PicturePageGround);
    // The ground is down before the picture is looked for: a picture that
    // cannot be opened leaves the ground, and the next paint asks again.
    if (const QImage* picture = pictures.picture(pictureName(page))) {
        const PictureRect r = overviewPictureRect(page, g.width(), g.height());
        g.drawPicture(*picture, r.left, r.top, r.width, r.height);
    }
}

void drawOrbitalParametersNote(GraphicsContext& g)
{
    g.setBold(false);
    g.setForeColor(Black);
    const double x = g.width() - 180;
    const double middle = g.height() / 2.0; // an odd height puts it between pixels
    double y = middle - 50;
    for (const char* line : OrbitalParametersNote) {
        g.drawText(line, x, y);
        y += 25;
    }
}

} // namespace

OverviewOptions overviewOptions(const ControlRegistry& controls)
{
    OverviewOptions options;
    options.page = controls.find<QComboBox>("IntroductionPopupMenu")->currentIndex();
    options.canvasHeight = controls.find<Canvas>("IntroductionCanvas")->height();
    return options;
}

PictureRect overviewPictureRect(OverviewPage page, int width, int height)
{
    const double w = width;
    const double h = height;
    switch (page) {
    case SolarIntensityPage:
        return {0, 60, w, h - 120};
    case OrbitalParametersPage:
        // As tall as the canvas from 50 down: its lowest 50 fall past the edge.
        return {0, 50, w - 200, h};
    case MilankovitchCyclesPage:
        return {0, 100, w, h - 160};
    default:
        return {0, 0, 0, 0};
    }
}

void DrawOverviewPage(GraphicsContext& g, const OverviewOptions& options, PictureLibrary& pictures)
{
    fillGround(g, White);
    g.setTextSize(PageTextSize);
    g.setTextFont(PageFont);
    g.setForeColor(Black);
    g.setBold(true);

    // The text pages choose their layout by the canvas's own height.
    const bool tall = options.canvasHeight >= IntroductionDesignHeight;
    switch (options.page) {
    case IntroductionPage:
        drawPageLines(g, introductionLines(), tall);
        break;
    case AssumptionsPage:
        drawPageLines(g, assumptionsLines(), tall);
        break;
    case SolarIntensityPage:
    case MilankovitchCyclesPage:
        drawPicturePage(g, OverviewPage(options.page), pictures);
        break;
    case OrbitalParametersPage:
        drawPicturePage(g, OrbitalParametersPage, pictures);
        drawOrbitalParametersNote(g);
        break;
    default:
        break; // no item chosen: the page stays white
    }
}

} // namespace orbilux
