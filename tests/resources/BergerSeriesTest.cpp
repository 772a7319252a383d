// The orbit the Milankovitch picture draws, against what is known of it.
#include "BergerSeries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(BergerSeriesTest, GivesTheOrbitOf1950)
{
    const OrbitalElements now = bergerElements(0);
    EXPECT_NEAR(now.eccentricity, 0.01672, 0.00002);
    EXPECT_NEAR(now.obliquityDeg, 23.446, 0.001);
    EXPECT_NEAR(std::remainder(now.perihelionRad * 180 / std::numbers::pi, 360), 102.04, 0.05);
    EXPECT_NEAR(now.precessionIndex, now.eccentricity * std::sin(now.perihelionRad), 1e-15);
    EXPECT_EQ(bergerTermCount(), 47 + 19 + 78);
}

// Counts the peaks of one element over the last 800,000 years, sampled every
// 250 years, and its extremes.
struct Sweep {
    int peaks = 0;
    double lowest = 1e9;
    double highest = -1e9;
};

template <typename Element>
Sweep sweep(Element element)
{
    Sweep s;
    double before = element(bergerElements(-800000));
    double now = element(bergerElements(-800000 + 250));
    for (double t = -800000 + 500; t <= 0; t += 250) {
        const double next = element(bergerElements(t));
        s.peaks += now > before && now >= next;
        s.lowest = std::min(s.lowest, now);
        s.highest = std::max(s.highest, now);
        before = now;
        now = next;
    }
    return s;
}

// The periods the picture names: 41,000 years for the tilt, about 100,000 for
// the eccentricity, about 19,000 to 23,000 for the precession index.
TEST(BergerSeriesTest, CyclesHaveThePeriodsThePictureNames)
{
    const Sweep obliquity = sweep([](const OrbitalElements& e) { return e.obliquityDeg; });
    EXPECT_GE(obliquity.peaks, 18);
    EXPECT_LE(obliquity.peaks, 21);
    EXPECT_GT(obliquity.lowest, 22.0);
    EXPECT_LT(obliquity.highest, 24.5);

    const Sweep eccentricity = sweep([](const OrbitalElements& e) { return e.eccentricity; });
    EXPECT_GE(eccentricity.peaks, 7);
    EXPECT_LE(eccentricity.peaks, 10);
    EXPECT_GT(eccentricity.lowest, 0.0);
    EXPECT_LT(eccentricity.highest, 0.06);

    const Sweep precession = sweep([](const OrbitalElements& e) { return e.precessionIndex; });
    EXPECT_GE(precession.peaks, 800 / 23);
    EXPECT_LE(precession.peaks, 800 / 19 + 1);
    EXPECT_LT(std::max(-precession.lowest, precession.highest), 0.06);
}

} // namespace
