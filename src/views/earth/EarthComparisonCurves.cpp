#include "views/earth/EarthComparisonSteps.h"

namespace orbilux {

void drawYearlyCurves(GraphicsContext& g, const SimulationState& state, EarthComparisonWork& w,
                      int mode)
{
    // Without a chosen graph both curves stay at 0 on a scale of 0: along
    // the bottom of the box.
    std::array<double, 366> planet{};
    std::array<double, 366> earth{};
    double pixelsPerUnit = 0;
    if (mode >= HoursOfDaylightMode && mode <= TotalDailySolarEnergyMode) {
        pixelsPerUnit = drawGraphTitleAndValueAxis(g, w.box, yearlyGraph(mode), w.rotatedText);
        const YearlyQuantity q = yearlyQuantityOf(mode);
        const double latitude = state.Latitude[size_t(w.tab)];
        yearOfQuantity(q, latitude, w.years.planetDeclinations, w.planetOrbit, state.Pi, state.DtR,
                       planet);
        yearOfQuantity(q, latitude, w.years.earthDeclinations, w.earthOrbit, state.Pi, state.DtR,
                       earth);
    }
    drawYearCurve(g, w.box, planet, pixelsPerUnit, w.curveColors[1]);
    drawYearCurve(g, w.box, earth, pixelsPerUnit, w.curveColors[2]);
}

} // namespace orbilux
