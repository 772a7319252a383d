#pragma once

#include "content/OverviewPages.h"

#include <span>

namespace orbilux {

class PictureLibrary;

// The canvas's design height: the tall layout from it on, the short one below.
inline constexpr int AboutDesignHeight = 690;
inline constexpr Rgb AboutGround{245, 245, 200};

// The sixteen lines of "About", in drawing order.
std::span<const PageLine> aboutLines();

// Where the maker's logo goes: always 150 × 55, whatever the picture's size.
PictureRect aboutLogoRect(bool tall);

// The page on its pale yellow ground; canvasHeight chooses the layout. The
// logo is looked for after the lines are drawn, and a logo that cannot be
// opened leaves its place empty.
void DrawAboutPage(GraphicsContext& g, int canvasHeight, PictureLibrary& pictures);

} // namespace orbilux
