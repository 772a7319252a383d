// The range graphs evaluate the quantities only where a year's extreme can
// lie; what they find must be what every sol's value gives.
#include "views/earth/EarthComparisonTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

namespace orbilux {
namespace {

// The screened extremes are those of every sol's value, bit for bit, for
// Earth's own orbit and for planets across the parameter space.
TEST(EarthComparisonRanges, ScreenedExtremesAreThoseOfThePlainValues)
{
    SimulationState state = openedState();
    struct Year {
        std::string name;
        std::array<double, 366> declinations;
        OrbitAxes orbit;
    };
    std::vector<Year> years;
    const EarthComparisonYears earth = earthComparisonYears(state, EarthComparisonTab);
    years.push_back({"Earth", earth.earthDeclinations, earthOrbit()});
    for (double obliquity : {0.5, 23.5, 90.0})
        for (double eccentricity : {0.0, 0.3})
            for (int precession : {45, 256}) {
                setTabObliquity(state, EarthComparisonTab, obliquity);
                setTabEccentricity(state, EarthComparisonTab, eccentricity);
                setTabPrecession(state, EarthComparisonTab, precession);
                years.push_back({std::to_string(obliquity) + " " + std::to_string(eccentricity) + " "
                                     + std::to_string(precession),
                                 earthComparisonYears(state, EarthComparisonTab).planetDeclinations,
                                 unitOrbit(eccentricity)});
            }
    for (const Year& y : years)
        for (YearlyQuantity q : {YearlyQuantity::DaylightHours, YearlyQuantity::DailySolarEnergy}) {
            const AnnualExtremes e = annualExtremes(q, y.declinations, y.orbit, state.Pi, state.DtR);
            for (int j = 0; j <= 180; ++j) {
                double maximum = -9999;
                double minimum = 9999;
                for (int s = 1; s <= 365; ++s) {
                    const double d = y.declinations[size_t(s)];
                    const double v = q == YearlyQuantity::DaylightHours
                        ? DaylightHours(j - 90, d, state.DtR)
                        : DailySolarEnergy(j - 90, d, solEnergyFactor(y.orbit, s, state.Pi), state.Pi, state.DtR);
                    maximum = std::max(maximum, v);
                    minimum = std::min(minimum, v);
                }
                ASSERT_EQ(e.maxima[size_t(j)], maximum) << y.name << " latitude " << j - 90;
                ASSERT_EQ(e.minima[size_t(j)], minimum) << y.name << " latitude " << j - 90;
            }
        }
}

} // namespace
} // namespace orbilux
