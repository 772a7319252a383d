#include "views/shared/ValuePanel.h"

#include "model/NumberFormat.h"

namespace orbilux {

void drawValuePanel(GraphicsContext& g, const SimulationState& state, int tab, double distance,
                    double x, double firstBaseline, std::optional<Rgb> declinationColor)
{
    const size_t t = size_t(tab);
    const double y = firstBaseline;
    g.drawText("Sol = " + state.DateOut, x, y);
    // The current colour is kept so that a given declination colour tints that line alone; it is
    // put back before the latitude line.
    const Rgb panelColor = g.foreColor();
    if (declinationColor)
        g.setForeColor(*declinationColor);
    g.drawText("Dec = " + formatNumber(state.Declination, "-##.#0") + DegreeSign, x, y + 20);
    g.setForeColor(panelColor);
    g.drawText("Lat = " + state.LatitudeOut[t], x, y + 40);
    // The orbit lines fill baselines y + 60 to y + 100, which is why the distance comes at y +
    // 120.
    drawOrbitLines(g, state, tab, x, y + 60);
    g.drawText("Dis = " + formatNumber(distance, "#.##0") + " AU", x, y + 120);
}

void drawOrbitLines(GraphicsContext& g, const SimulationState& state, int tab, double x,
                    double firstBaseline)
{
    const size_t t = size_t(tab);
    g.drawText("Obl = " + state.ObliquityOut[t], x, firstBaseline);
    g.drawText("Ecc = " + state.EccentricityOut[t], x, firstBaseline + 20);
    g.drawText("Pre = " + state.PrecessionOut[t], x, firstBaseline + 40);
}

} // namespace orbilux
