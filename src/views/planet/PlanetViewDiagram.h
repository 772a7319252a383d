#pragma once

#include "model/SimulationState.h"
#include "toolkit/GraphicsContext.h"

namespace orbilux {

// The index of PlanetViewPopupMenu: what the planet shows. Modes 3 to 6 shade
// it latitude by latitude.
enum PlanetViewMode : int {
    IlluminationAtLocalNoon = 0,
    IlluminationAtSunrise = 1,
    IlluminationAtSunset = 2,
    HoursDaylight = 3,
    LocalNoonSunAngle = 4,
    PeakSolarEnergy = 5,
    TotalDailySolarEnergy = 6,
};

// The index of ViewPlanetPopupMenu; any value other than 0 looks down on a pole.
enum PlanetViewpoint : int {
    ViewFromEquator = 0,
    ViewFromPole = 1,
};

// What the "Planet View" diagram reads from its tab's controls. The paint
// handler and Save Diagram gather it from the controls on every drawing;
// nothing of it is kept anywhere else.
struct PlanetViewOptions {
    int tab = PlanetViewTab;          // the tab whose parameters are drawn and written
    int sol = 1;                      // SolScrollBarB, 1..365
    int latitudeStep = 270;           // LatitudeScrollBarB, 0..360 in half degrees from the south pole
    int mode = IlluminationAtLocalNoon; // PlanetViewPopupMenu index
    int viewpoint = ViewFromEquator;  // ViewPlanetPopupMenu index
    bool referenceLatitudes = false;  // ReferenceLatitudesCheckBox
    bool longitudes = false;          // LongitudeCheckBox
};

// Draws the whole "Planet View" diagram from nothing, laid out from the
// context's width and height (design size 700 × 687). Writes the tab's
// Latitude and LatitudeOut from the latitude step, the orbit values,
// ThetaFocus, Declination and DateOut. A context without area draws nothing;
// a tab outside 0..5 draws only the white ground.
void DrawPlanetViewDiagram(GraphicsContext& g, SimulationState& state,
                           const PlanetViewOptions& options);

} // namespace orbilux
