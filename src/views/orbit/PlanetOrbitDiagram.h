#pragma once

#include "model/SimulationState.h"
#include "toolkit/GraphicsContext.h"

namespace orbilux {

// The index of OrbitViewPopupMenu: which side of the orbit's plane is shown.
enum OrbitViewMode : int {
    ViewFromAbove = 0,
    ViewFromSide = 1,
    ViewFromBelow = 2,
};

// What the "Planet's Orbit" diagram reads from its tab's controls. The paint
// handler and Save Diagram gather it from the controls on every drawing;
// nothing of it is kept anywhere else.
struct PlanetOrbitOptions {
    int tab = PlanetOrbitTab;          // value of NavigationTabPanel
    int sol = 1;                       // value of SolScrollBarA, 1..365
    int viewMode = ViewFromAbove;      // OrbitViewPopupMenu index; any other value draws no view
    bool showSpecialLatitudes = false; // ShowSpecialLatitudesCheckBox
    bool orbitPerpendicular = true;    // OrbitPerpendicularCheckBox
};

// Draws the whole "Planet's Orbit" diagram from nothing, laid out from the
// context's width and height (design size 800 × 685). Runs the model for the
// shown tab: writes DateOut, the orbit values, ThetaFocus, Declination, the
// year tables and the latitude-circle state. A context without area draws
// nothing; a tab outside 0..5 draws only the black ground.
void DrawPlanetOrbitDiagram(GraphicsContext& g, SimulationState& state,
                            const PlanetOrbitOptions& options);

} // namespace orbilux
