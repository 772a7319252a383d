#pragma once

#include "views/ViewTestSupport.h"
#include "views/shared/SolAxis.h"
#include "views/yearly/YearlyTrendsDiagram.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbilux {

inline constexpr Rgb RangeGreen{0, 200, 0};

// The "Yearly Trends" tab at Earth's values, drawn without controls unless a
// test gives it some.
class YearlyDiagramTest : public testing::Test {
protected:
    SimulationState state = openedState();
    YearlyTrendsOptions options;

    RecordingContext draw(int width, int height, int mode)
    {
        options.mode = mode;
        RecordingContext g(width, height);
        DrawYearlyTrendsDiagram(g, state, options);
        return g;
    }
};

// The y of each line of a colour that starts at x (ticks, segments).
inline std::vector<double> lineYsAt(const RecordingContext& g, Rgb color, double x)
{
    std::vector<double> ys;
    for (const DrawCall& c : callsOf(g, DrawCall::Line, color))
        if (c.coords[0] == x)
            ys.push_back(c.coords[1]);
    return ys;
}

} // namespace orbilux
