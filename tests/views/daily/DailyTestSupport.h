#pragma once

#include "model/SimulationState.h"
#include "toolkit/RecordingContext.h"
#include "views/ViewTestSupport.h"
#include "views/daily/DailyTrendsDiagram.h"
#include "views/daily/DailyTrendsWorkingValues.h"

#include <gtest/gtest.h>

namespace orbilux {

// The state as the main window leaves it after opening, and the diagram's
// options as its controls start.
class DailyDiagramTest : public testing::Test {
protected:
    DailyDiagramTest() : state(openedState()) {}

    RecordingContext draw(int width = 700, int height = 685)
    {
        RecordingContext g(width, height);
        DrawDailyTrendsDiagram(g, state, options);
        return g;
    }

    void setObliquity(double degrees) { setTabObliquity(state, DailyTrendsTab, degrees); }
    // As the latitude bar would, with the bar's position in the options too.
    void setLatitude(double degrees)
    {
        setTabLatitude(state, DailyTrendsTab, degrees);
        options.latitudePosition = int((degrees + 90) * 2);
    }

    SimulationState state;
    DailyTrendsOptions options;
};

// The working values of a context of the canvas's layout size.
inline DailyTrendsWorkingValues canvasValues(int width = 700, int height = 685)
{
    const DailyTrendsLayout layout = dailyTrendsLayout(width, height);
    DailyTrendsWorkingValues w;
    w.circleRadius = layout.circleRadius;
    w.xCircleCenter = layout.xCircleCenter;
    w.yCircleCenter = layout.yCircleCenter;
    return w;
}

inline constexpr Rgb SunUp{255, 200, 0};
inline constexpr Rgb NorthSouthGrey{160, 160, 160};
inline constexpr Rgb EastWestGrey{200, 200, 200};
inline constexpr Rgb PanelGrey = Grey;
inline constexpr Rgb Sky{245, 245, 255};
inline constexpr Rgb Ground{245, 225, 200};
inline constexpr Rgb DailyHorizonGreen{0, 200, 0};
inline constexpr Rgb ZenithGrey{180, 180, 180};
inline constexpr Rgb MapGreen{140, 240, 140};
inline constexpr Rgb RimBlue = Blue;
inline constexpr Rgb RimRed = Red;

} // namespace orbilux
