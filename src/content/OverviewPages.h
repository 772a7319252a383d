#pragma once

#include "content/PageLines.h"

#include <span>

namespace orbilux {

class ControlRegistry;
class PictureLibrary;

// The pages of "Overview", by the item chosen in its popup menu.
enum OverviewPage {
    IntroductionPage = 0,
    AssumptionsPage = 1,
    SolarIntensityPage = 2,
    OrbitalParametersPage = 3,
    MilankovitchCyclesPage = 4,
};

// The canvas's design height: the text pages use their tall layout from it
// on, their short one below it.
inline constexpr int IntroductionDesignHeight = 561;

// What the page reads from its controls, gathered afresh for every paint.
struct OverviewOptions {
    int page = IntroductionPage; // the popup's chosen item; any other value draws a white page
    int canvasHeight = IntroductionDesignHeight; // chooses the text pages' layout
};

OverviewOptions overviewOptions(const ControlRegistry& controls);

// The page on a white ground. A picture page fills its own ground first and
// then asks the library for its picture; one that cannot be opened leaves
// the ground alone.
void DrawOverviewPage(GraphicsContext& g, const OverviewOptions& options, PictureLibrary& pictures);

// The lines of the two text pages, in drawing order.
std::span<const PageLine> introductionLines();
std::span<const PageLine> assumptionsLines();

// Where a picture page puts its picture on a W × H context.
struct PictureRect {
    double left;
    double top;
    double width;
    double height;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};
PictureRect overviewPictureRect(OverviewPage page, int width, int height);

// The ground of the three picture pages.
inline constexpr Rgb PicturePageGround{243, 242, 232};

// The note beside the orbital parameters, drawn from x = W - 180 with its
// middle baseline at H / 2.
inline constexpr const char* OrbitalParametersNote[] = {"There are no", "published values", "of precession for",
                                                       "the planets in our", "solar system."};

} // namespace orbilux
