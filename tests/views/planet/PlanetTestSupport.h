#pragma once

#include "model/SimulationState.h"
#include "toolkit/RecordingContext.h"
#include "views/ViewTestSupport.h"
#include "views/planet/PlanetViewDiagram.h"
#include "views/planet/PlanetViewSteps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbilux {

// The state as the main window leaves it after opening, and the diagram's
// options as its controls start.
class PlanetViewTest : public testing::Test {
protected:
    PlanetViewTest() : state(openedState()) {}

    RecordingContext draw(int width = 700, int height = 685)
    {
        RecordingContext g(width, height);
        DrawPlanetViewDiagram(g, state, options);
        return g;
    }

    void setObliquity(double degrees) { setTabObliquity(state, PlanetViewTab, degrees); }
    void setPrecession(int degrees) { setTabPrecession(state, PlanetViewTab, degrees); }
    void setEccentricity(double e) { setTabEccentricity(state, PlanetViewTab, e); }
    // The latitude lives in its scroll bar: the drawing writes it into the state.
    void setLatitude(double degrees) { options.latitudeStep = int((degrees + 90) * 2); }

    SimulationState state;
    PlanetViewOptions options;
};


// The single call of a kind and colour; fails the test when there is none.
inline DrawCall onlyCall(const RecordingContext& g, DrawCall::Kind kind, Rgb color)
{
    const std::vector<DrawCall> calls = callsOf(g, kind, color);
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? DrawCall{} : calls.front();
}

} // namespace orbilux
