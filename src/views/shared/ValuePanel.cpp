#include "views/shared/ValuePanel.h"

#include "model/NumberFormat.h"

namespace orbilux {

void drawValuePanel(GraphicsContext& g, const SimulationState& state, int tab, double distance,
                    double x, double firstBaseline, std::optional<Rgb> declinationColor)
{
    const size_t t = size_t(tab);
    const double y = firstBaseline;
    g.drawText("Sol = " + state.DateOut, x, y);
    const Rgb panelColor = g.foreColor();
    if (declinationColor)
        g.setForeColor(*declinationColor);
    g.drawText("Dec = " + formatNumber(state.Declination, "-##.#0") + DegreeSign, x, y + 20);
    g.setForeColor(panelColor);
    g.drawText("Lat = " + state.LatitudeOut[t], x, y + 40);
    g.drawText("Obl = " + state.ObliquityOut[t], x, y + 60);
    g.drawText("Ecc = " + state.EccentricityOut[t], x, y + 80);
    g.drawText("Pre = " + state.PrecessionOut[t], x, y + 100);
    g.drawText("Dis = " + formatNumber(distance, "#.##0") + " AU", x, y + 120);
}

} // namespace orbilux
