#pragma once

// The sol axis that the year graphs of "Daily Trends", "Yearly Trends" and
// "Earth Comparison" share: the plot box, Earth's months as colour blocks
// and ticks, the solstice and equinox lines and the season labels.

#include "model/SimulationState.h"
#include "toolkit/GraphicsContext.h"

#include <array>
#include <string>

namespace orbilux {

// Earth's month starts, marked on every sol axis.
inline constexpr std::array<int, 12> MonthStartSols{1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

// Ticks hang this many pixels outside the box; value labels stand this far
// left of it.
inline constexpr int TickLength = 5;
inline constexpr int YLabelOffset = 25;

inline constexpr Rgb MonthBlockColor{240, 255, 240};
inline constexpr Rgb SeasonColor{160, 255, 160};

// The plot box as fractions of the context, and the sol axis across it:
// sol s at left + s × pixelsPerSol, so sol 1 stands one sol right of the left
// edge and sol 365 one sol right of the right edge.
struct SolAxisBox {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    double pixelsPerSol = 0;

    double solX(double sol) const { return sol * pixelsPerSol + left; }
};

// L = 0.1 W, R = 0.95 W, T = 0.1 H, B = 0.85 H; 364 sol steps from L to R.
SolAxisBox solAxisBox(int width, int height);

// The sol at which a season's labels stand: the middle of the season, or of
// its longer piece when it runs across the year's end (the piece after the
// year's start on a tie).
int seasonMidSol(int start, int end);

// A northern season between two of the year's solstice and equinox sols.
struct Season {
    int start;
    int end;
    const char* name;
    int length;
};

// The four seasons in the order their labels are drawn, from the year that
// CalculateYearOfDeclinations last computed.
std::array<Season, 4> seasonsOfYear(const SimulationState& state);

// The six blocks of Earth's odd months (January, March, …) over the box's
// height; `wholePixels` puts their edges on whole pixels.
void drawMonthBlocks(GraphicsContext& g, const SolAxisBox& box, bool wholePixels);

// A line at each solstice and equinox, whatever the obliquity: a sol that
// was not found (-999) falls far outside the context.
void drawSeasonLines(GraphicsContext& g, const SimulationState& state, const SolAxisBox& box);

// Each season's name and length, running upwards at its middle sol; only on
// a tilted planet, the one case in which all four sols exist.
void drawSeasonLabels(GraphicsContext& g, const SimulationState& state, int tab,
                      const SolAxisBox& box, TextShape& shape);

// The box's bottom, left, top and right edges in black.
void drawPlotBoxOutline(GraphicsContext& g, const SolAxisBox& box);

// Each month's start sol below the box, with its tick.
void drawMonthTicks(GraphicsContext& g, const SolAxisBox& box, int tickLength);

void drawSolAxisTitle(GraphicsContext& g, const SolAxisBox& box);

// What the season marks of a sol axis are drawn from: the year that
// CalculateYearOfDeclinations last computed for the tab, and the rotated
// text shape of the drawing.
struct SeasonMarks {
    const SimulationState& state;
    int tab;
    TextShape& shape;
};

// A year graph's sol axis in its usual order: the month blocks on whole
// pixels, the season lines and labels when there are seasons to mark, the
// box outline, the month ticks and the axis title.
void drawSolAxis(GraphicsContext& g, const SolAxisBox& box, const SeasonMarks* seasons);

// A value-axis title running upwards, left of the box at its middle, in the
// context's current colour, font and size.
void drawValueAxisTitle(GraphicsContext& g, const SolAxisBox& box, TextShape& shape,
                        const char* text);

} // namespace orbilux
