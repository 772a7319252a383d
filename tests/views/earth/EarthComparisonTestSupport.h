#pragma once

#include "views/ViewTestSupport.h"
#include "views/earth/EarthComparisonDiagram.h"
#include "views/shared/YearlyQuantities.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbilux {

inline constexpr Rgb PlanetRed = Red;
inline constexpr Rgb EarthBlue{100, 100, 255};

// The state as the window opens, the diagram's options at start, and every
// show (true) or hide (false) of the latitude row that a drawing asks for.
class EarthComparisonTest : public testing::Test {
protected:
    SimulationState state = openedState();
    EarthComparisonOptions options;
    std::vector<bool> rowSwitches;

    void SetUp() override
    {
        options.showLatitudeRow = [this](bool visible) { rowSwitches.push_back(visible); };
    }

    RecordingContext draw(int width, int height)
    {
        RecordingContext g(width, height);
        DrawEarthComparisonDiagram(g, state, options);
        return g;
    }

    // The line segments drawn in a colour at pen width 2: a body's curve.
    static std::vector<DrawCall> curveOf(const RecordingContext& g, Rgb color)
    {
        std::vector<DrawCall> out;
        for (const DrawCall& c : callsOf(g, DrawCall::Line, color))
            if (c.penWidth == 2)
                out.push_back(c);
        return out;
    }
};

} // namespace orbilux
