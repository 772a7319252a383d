/*
 * Draws a text page's lines at the positions of the chosen layout, setting the weight line by
 * line.
 */
#include "content/PageLines.h"

namespace orbilux {

void drawPageLines(GraphicsContext& g, std::span<const PageLine> lines, bool tall)
{
    for (const PageLine& line : lines) {
        // Bold is set for each line, so a bold heading does not carry over to the line after it.
        g.setBold(line.bold);
        g.drawText(line.text, tall ? line.tallX : line.shortX, tall ? line.tallY : line.shortY);
    }
}

} // namespace orbilux
