#pragma once

#include "model/SimulationState.h"
#include "toolkit/RecordingContext.h"
#include "views/orbit/OrbitWorkingValues.h"
#include "views/orbit/PlanetOrbitDiagram.h"
#include "views/ViewTestSupport.h"

#include <gtest/gtest.h>


namespace orbilux {

// The state as the main window leaves it after opening, and the diagram's
// options as its controls start.
class OrbitDiagramTest : public testing::Test {
protected:
    OrbitDiagramTest() : state(openedState()) {}

    RecordingContext draw(int width = 800, int height = 685)
    {
        RecordingContext g(width, height);
        DrawPlanetOrbitDiagram(g, state, options);
        return g;
    }

    // Sets a parameter of the tab as its scroll bar would, in scroll units.
    void setParameter(int code, int units) { setTabParameter(state, PlanetOrbitTab, code, units); }
    void setObliquity(double degrees) { setTabObliquity(state, PlanetOrbitTab, degrees); }
    void setPrecession(int degrees) { setTabPrecession(state, PlanetOrbitTab, degrees); }
    void setLatitude(double degrees) { setTabLatitude(state, PlanetOrbitTab, degrees); }
    void setEccentricity(double e) { setTabEccentricity(state, PlanetOrbitTab, e); }

    SimulationState state;
    PlanetOrbitOptions options;
};

inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb StarYellow{240, 240, 0};
inline constexpr Rgb LitColor{245, 245, 200};
inline constexpr Rgb DarkColor{220, 220, 220};
inline constexpr Rgb PoleBlue = Blue;
inline constexpr Rgb SpecialBlue{100, 100, 255};
inline constexpr Rgb SelectedOrange{255, 127, 0};
inline constexpr Rgb SideOrange{255, 120, 0};
inline constexpr Rgb MarkerCyan{0, 200, 200};
inline constexpr Rgb SideCyan{0, 255, 255};

} // namespace orbilux
