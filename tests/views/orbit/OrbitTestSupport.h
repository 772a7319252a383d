#pragma once

#include "model/SimulationState.h"
#include "toolkit/RecordingContext.h"
#include "views/orbit/OrbitWorkingValues.h"
#include "views/orbit/PlanetOrbitDiagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace orbilux {

// The state as the main window leaves it after opening, and the diagram's
// options as its controls start.
class OrbitDiagramTest : public testing::Test {
protected:
    OrbitDiagramTest()
    {
        state.setStartingParameters();
        state.setAngleConstants();
    }

    RecordingContext draw(int width = 800, int height = 685)
    {
        RecordingContext g(width, height);
        DrawPlanetOrbitDiagram(g, state, options);
        return g;
    }

    // Sets a parameter of the tab as its scroll bar would, in scroll units.
    void setParameter(int code, int units) { state.UpdateVariableOutput(PlanetOrbitTab, code, units); }
    void setObliquity(double degrees) { setParameter(ObliquityVariable, int(degrees * 2)); }
    void setPrecession(int degrees) { setParameter(PrecessionVariable, degrees); }
    void setLatitude(double degrees) { setParameter(LatitudeVariable, int((degrees + 90) * 2)); }
    void setEccentricity(double e) { setParameter(EccentricityVariable, int(e * 1000 + 0.5)); }

    SimulationState state;
    PlanetOrbitOptions options;
};

inline std::vector<DrawCall> callsOf(const RecordingContext& g, DrawCall::Kind kind, Rgb color)
{
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.calls())
        if (c.kind == kind && c.color == color)
            out.push_back(c);
    return out;
}

// Index of the first call of this kind and colour, or -1.
inline int indexOf(const RecordingContext& g, DrawCall::Kind kind, Rgb color)
{
    const auto& calls = g.calls();
    const auto it = std::find_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
        return c.kind == kind && c.color == color;
    });
    return it == calls.end() ? -1 : int(it - calls.begin());
}

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Magenta{255, 0, 255};
inline constexpr Rgb StarYellow{240, 240, 0};
inline constexpr Rgb LitColor{245, 245, 200};
inline constexpr Rgb DarkColor{220, 220, 220};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb PoleBlue{0, 0, 255};
inline constexpr Rgb SpecialBlue{100, 100, 255};
inline constexpr Rgb SelectedOrange{255, 127, 0};
inline constexpr Rgb SideOrange{255, 120, 0};
inline constexpr Rgb MarkerCyan{0, 200, 200};
inline constexpr Rgb SideCyan{0, 255, 255};

} // namespace orbilux
