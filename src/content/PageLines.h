#pragma once

#include "toolkit/GraphicsContext.h"

#include <span>
#include <string>

namespace orbilux {

// One line of a text page: the left end of its baseline in each of the two
// fixed layouts, and its weight.
struct PageLine {
    std::string text;
    double shortX;
    double shortY;
    double tallX;
    double tallY;
    bool bold = false;
};

// The font of every line on the text pages.
inline constexpr const char* PageFont = "Helvetica";
inline constexpr int PageTextSize = 20;

// Draws the lines in order, each in its own weight, in the colour and font
// the context holds.
void drawPageLines(GraphicsContext& g, std::span<const PageLine> lines, bool tall);

} // namespace orbilux
