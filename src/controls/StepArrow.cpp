/*
 * Draws a step button: an outlined triangle in grey with a 2-pixel pen, then its sign near the
 * middle. The decrease arrow has its tip at the left middle and its base along x = w - 2. The
 * increase arrow has its tip at the right middle and its base along x = 0.
 */
#include "controls/StepArrow.h"

#include "toolkit/GraphicsContext.h"

namespace orbilux {

void drawStepArrow(GraphicsContext& g, StepDirection direction, SignStyle sign)
{
    const int w = g.width();
    const int h = g.height();
    const double halfW = w / 2.0;
    const double halfH = h / 2.0;
    const bool decrease = direction == StepDirection::Decrease;

    g.setForeColor({100, 100, 100});
    g.setPenWidth(2);
    if (decrease) {
        g.drawLine(0, halfH, w - 2, 0);
        g.drawLine(0, halfH, w - 1, h);
        g.drawLine(w - 2, 0, w - 2, h);
    } else {
        g.drawLine(0, h - 1, w - 2, halfH);
        g.drawLine(0, 0, w - 2, halfH);
        g.drawLine(0, 0, 0, h);
    }

    g.setTextFont("Helvetica");
    // The black style changes only the colour and keeps the context's text size. The grey style
    // keeps the outline's grey and sets size 10.
    if (sign == SignStyle::BlackDefaultSize)
        g.setForeColor({0, 0, 0});
    else
        g.setTextSize(10);
    // The "-" starts 2 right of the middle and the "+" starts 7 left of it; both have their
    // baseline 3 below the middle.
    if (decrease)
        g.drawText("-", halfW + 2, halfH + 3);
    else
        g.drawText("+", halfW - 7, halfH + 3);
}

} // namespace orbilux
