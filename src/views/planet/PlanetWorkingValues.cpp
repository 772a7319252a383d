/*
 * Computes the planet disc's layout from the context's size, and formats the value at a latitude
 * step for the shading modes.
 */
#include "views/planet/PlanetWorkingValues.h"

#include "model/NumberFormat.h"
#include "views/planet/PlanetViewSteps.h"

#include <algorithm>
#include <cmath>

namespace orbilux {

PlanetLayout planetViewLayout(int width, int height)
{
    const double w = width;
    const double h = height;
    PlanetLayout layout;
    // The smaller ratio decides: 700 × 687 gives 215, and 1400 × 687 still gives 215.
    layout.planetRadius = std::min(w * 215 / 700, h * 215 / 687);
    layout.xPlanetCenter = int(std::trunc(w / 2));
    layout.yPlanetCenter = int(std::trunc(h / 2));
    return layout;
}

int tableStep(int step)
{
    // Out-of-range steps are clamped to the ends: -5 becomes 0 and 400 becomes 360.
    return std::clamp(step, 0, LatitudeStepCount - 1);
}

std::string shadedValueText(const LatitudeTables& tables, int mode, int step)
{
    const size_t i = size_t(tableStep(step));
    switch (mode) {
    case HoursDaylight: return formatNumber(tables.DaylightHoursTable[i], "##.#") + " hr";
    case LocalNoonSunAngle: return formatNumber(tables.NoonSunAngleTable[i], "-##.#") + DegreeSign;
    // This mode keeps its fraction in NoonSunAngleTable, so multiplying by 100 makes it a
    // percentage.
    case PeakSolarEnergy: return formatNumber(100 * tables.NoonSunAngleTable[i], "###") + "%";
    case TotalDailySolarEnergy: return formatNumber(tables.DailyEnergyTable[i], "##,###") + " Wh/m^2";
    default: return {};
    }
}

} // namespace orbilux
