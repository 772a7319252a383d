/*
 * Draws the About page on a graphics context. It fills the whole context in the ground colour,
 * then draws the sixteen fixed lines in black through drawPageLines, then adds the maker's logo.
 * Each line carries a short-layout and a tall-layout position; the second pair is the tall one,
 * with its gaps of 60. The same tall flag picks both the line positions and the logo's place.
 */
#include "content/AboutPage.h"

#include "toolkit/PictureLibrary.h"

#include <array>

namespace orbilux {
namespace {

// All at x 20. Within a paragraph the lines are 30 apart; between blocks the
// short layout steps 40 (30 before the last two lines), the tall one 60.
const std::array<PageLine, 16> About{{
    {"Orbilux goes beyond the simulations of Corvatine, its sibling program from the same maker. It",
     20, 30, 20, 30},
    {"lets you explore how Earth would change with different orbital parameters, and how small", 20, 60, 20,
     60},
    {"changes in Earth's orbit help to create the recent cycles of ice ages. A planet's energy budget", 20,
     90, 20, 90},
    {"is the basis for understanding ecology, environmental science, geology, meteorology and", 20, 120, 20,
     120},
    {"oceanography (the sciences are listed alphabetically so as to show no personal preference).", 20, 150,
     20, 150},
    {"Orbilux is made by Quendry, whose educational materials for learners of science offer", 20, 190, 20,
     210},
    {"the depth of a semester-long course while you choose your own path through them. You", 20, 220, 20,
     240},
    {"decide what to explore, how deeply and when, and work alone or in teams on a variety of activities:", 20, 250,
     20, 270},
    {"from reading and low-cost experiments to data analysis, challenges, simulations and games, and", 20,
     280, 20, 300},
    {"self-graded assessments. Let your own questions lead your learning.", 20, 310, 20, 330},
    {"Suggestions for improving this software are always welcome.", 20, 350, 20, 390},
    {"Orbilux is free to use in teaching and learning, in the classroom and at home. It is provided", 20,
     390, 20, 450},
    {"as is, without warranty of any kind.", 20, 420, 20, 480},
    {"Happy exploring,", 20, 460, 20, 540},
    {"The Quendry team", 20, 490, 20, 600},
    {"Orbilux 1.0.1 © 2026 Quendry", 20, 520, 20, 660},
}};

constexpr Rgb Black{0, 0, 0};

} // namespace

std::span<const PageLine> aboutLines()
{
    return About;
}

PictureRect aboutLogoRect(bool tall)
{
    // The fields are left, top, width and height, as used at the draw call: x is 250 in both
    // layouts, and top is 520 tall or 440 short.
    return {250, tall ? 520.0 : 440.0, 150, 55};
}

void DrawAboutPage(GraphicsContext& g, int canvasHeight, PictureLibrary& pictures)
{
    g.setForeColor(AboutGround);
    // Fills the context's own reported size, not canvasHeight, so the ground covers the whole
    // context whatever height chose the layout.
    g.fillRect(0, 0, g.width(), g.height());
    g.setForeColor(Black);
    g.setTextSize(PageTextSize);
    g.setTextFont(PageFont);

    // Example: a canvas 690 high gets the tall layout, and one 689 high gets the short layout.
    const bool tall = canvasHeight >= AboutDesignHeight;
    drawPageLines(g, aboutLines(), tall);
    // A null picture skips the logo; the lines are already drawn by then.
    if (const QImage* logo = pictures.picture(QuendrysmallPicture)) {
        const PictureRect r = aboutLogoRect(tall);
        g.drawPicture(*logo, r.left, r.top, r.width, r.height);
    }
}

} // namespace orbilux
