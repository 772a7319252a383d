/*
 * Helpers for plots whose horizontal axis runs over the sols of a year. solAxisBox fixes the plot
 * rectangle as fractions of the canvas, with the pixels per sol, and every drawing helper works
 * from that box. drawSolAxis lays alternate month blocks, then optional season lines and labels,
 * the outline, the month ticks and the title, so the outline and ticks lie over the blocks.
 */
#include "views/shared/SolAxis.h"

#include <cmath>
#include <string>

namespace orbilux {

SolAxisBox solAxisBox(int width, int height)
{
    SolAxisBox box;
    box.left = 0.1 * width;
    box.right = 0.95 * width;
    box.top = 0.1 * height;
    box.bottom = 0.85 * height;
    // Width 1000 gives left 100, right 950 and 850 / 364 ≈ 2.34 pixels per sol.
    box.pixelsPerSol = (box.right - box.left) / 364;
    return box;
}

int seasonMidSol(int start, int end)
{
    // A season that wraps past the year's end is labelled at the middle of its longer piece: start
    // 340, end 50 gives 25 ≤ 50 and sol 25; start 300, end 20 gives 65 > 20 and sol 332.
    if (start < end)
        return int(std::trunc(double(start + end) / 2));
    if (365 - start <= end)
        return int(std::trunc(double(end) / 2));
    return int(std::trunc(double(start + 365) / 2));
}

std::array<Season, 4> seasonsOfYear(const SimulationState& s)
{
    return {{
        {s.solFallEquinox, s.SolWinterSolstice, "NH Fall / SH Spring", s.solsFall},
        {s.solSpringEquinox, s.solSummerSolistice, "NH Spring / SH Fall", s.solsSpring},
        {s.solSummerSolistice, s.solFallEquinox, "NH Summer / SH Winter", s.solsSummer},
        {s.SolWinterSolstice, s.solSpringEquinox, "NH Winter / SH Summer", s.solsWinter},
    }};
}

void drawMonthBlocks(GraphicsContext& g, const SolAxisBox& box, bool wholePixels)
{
    g.setForeColor(MonthBlockColor);
    // Fills from each even-indexed month start to the next, so every other month gets a block and
    // MonthStartSols must hold an even count.
    for (size_t i = 0; i < MonthStartSols.size(); i += 2) {
        double x1 = box.solX(MonthStartSols[i]);
        double x2 = box.solX(MonthStartSols[i + 1]);
        if (wholePixels) {
            x1 = std::trunc(x1);
            x2 = std::trunc(x2);
        }
        g.fillRect(x1, box.top, x2 - x1, box.bottom - box.top);
    }
}

void drawSeasonLines(GraphicsContext& g, const SimulationState& state, const SolAxisBox& box)
{
    g.setForeColor(SeasonColor);
    g.setPenWidth(2);
    for (int sol : {state.SolWinterSolstice, state.solSpringEquinox, state.solSummerSolistice,
                    state.solFallEquinox}) {
        const double x = box.solX(sol);
        g.drawLine(x, box.top, x, box.bottom);
    }
}

void drawSeasonLabels(GraphicsContext& g, const SimulationState& state, int tab,
                      const SolAxisBox& box, TextShape& shape)
{
    // With an invalid tab or no positive obliquity, NaN included, no labels are drawn.
    if (!SimulationState::isValidTab(tab) || !(state.Obliquity[size_t(tab)] > 0))
        return;
    shape.fill = SeasonColor;
    shape.font = "Helvetica";
    shape.size = 30;
    // About minus a quarter turn in radians, so the labels stand upright; the name goes 20 px left
    // of the mid-sol and the length 20 px right.
    shape.rotation = -1.57;
    const double middle = (box.top + box.bottom) / 2;
    for (const Season& season : seasonsOfYear(state)) {
        const double x = box.solX(seasonMidSol(season.start, season.end));
        shape.text = season.name;
        g.drawTextShape(shape, x - 20, middle);
        shape.text = std::to_string(season.length) + " Sols";
        g.drawTextShape(shape, x + 20, middle);
    }
}

void drawPlotBoxOutline(GraphicsContext& g, const SolAxisBox& box)
{
    g.setPenWidth(1);
    g.setForeColor({0, 0, 0});
    g.drawLine(box.left, box.bottom, box.right, box.bottom);
    g.drawLine(box.left, box.top, box.left, box.bottom);
    g.drawLine(box.left, box.top, box.right, box.top);
    g.drawLine(box.right, box.top, box.right, box.bottom);
}

void drawMonthTicks(GraphicsContext& g, const SolAxisBox& box, int tickLength)
{
    g.setTextFont("Helvetica");
    g.setTextSize(14);
    for (int sol : MonthStartSols) {
        // Truncated to whole pixels like the block edges; no colour is set, so in drawSolAxis the
        // ticks take the black left by drawPlotBoxOutline.
        const double x = std::trunc(box.solX(sol));
        g.drawText(std::to_string(sol), x - 3, 1.05 * box.bottom);
        g.drawLine(x, box.bottom, x, box.bottom + tickLength);
    }
}

void drawSolAxisTitle(GraphicsContext& g, const SolAxisBox& box)
{
    g.setForeColor({0, 0, 0});
    g.setTextSize(16);
    g.drawText("Sols from Beginning of Year (Earth's Months Shown by Color Blocks)",
               (box.left + box.right) / 2 - 250, 1.11 * box.bottom);
}

void drawSolAxis(GraphicsContext& g, const SolAxisBox& box, const SeasonMarks* seasons)
{
    drawMonthBlocks(g, box, /*wholePixels=*/true);
    if (seasons) {
        drawSeasonLines(g, seasons->state, box);
        drawSeasonLabels(g, seasons->state, seasons->tab, box, seasons->shape);
    }
    drawPlotBoxOutline(g, box);
    drawMonthTicks(g, box, TickLength);
    drawSolAxisTitle(g, box);
}

void drawValueAxisTitle(GraphicsContext& g, const SolAxisBox& box, TextShape& shape,
                        const char* text)
{
    // The rotated title takes the context's current colour, font and size, written into the
    // caller's shape, and is centred at half the left margin.
    shape.fill = g.foreColor();
    shape.font = g.textFont();
    shape.size = g.textSize();
    shape.text = text;
    shape.rotation = -1.57;
    g.drawTextShape(shape, 0.5 * box.left, (box.top + box.bottom) / 2);
}

} // namespace orbilux
