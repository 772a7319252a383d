#pragma once

#include "model/SimulationState.h"
#include "toolkit/GraphicsContext.h"

namespace orbilux {

// The index of ViewDeclinationCirclePopupMenu: which of the four diagrams
// "Daily Trends" shows.
enum DeclinationCircleViewMode : int {
    NorthSouthView = 0,
    EastWestView = 1,
    MapViewFromAbove = 2,
    DailySolarDeclinationGraph = 3,
};

// What the "Daily Trends" diagram reads from its tab's controls. The paint
// handler and Save Diagram gather it from the controls on every drawing;
// nothing of it is kept anywhere else.
struct DailyTrendsOptions {
    int tab = DailyTrendsTab;         // value of NavigationTabPanel
    int sol = 1;                      // value of SolScrollBarC, 1..365
    int viewMode = NorthSouthView;    // ViewDeclinationCirclePopupMenu index
    bool directionGrid = false;       // DirectionCheckBox
    int sunSize = 10;                 // SunSizeSlider, 0..16: hourly sun diameter, 0 for none
    bool showTime = false;            // ShowTimeCheckBox
    int latitudePosition = 270;       // LatitudeScrollBarC, 0..360: names the side views' horizon ends
    // Width of the on-screen DailyTrendsCanvas. The map view's hourly flags
    // are worked out on the canvas's pixels, also when the drawing goes to
    // a picture of another size.
    int canvasWidth = 700;
};

// Draws the whole "Daily Trends" diagram from nothing, laid out from the
// context's width and height (design size 700 × 687). Runs the model for the
// tab: writes DateOut, the orbit values, ThetaFocus and Declination; the map
// view with hourly suns also SunSolNight, the declination graph the year
// tables. A context without area draws nothing; a tab outside 0..5 draws only
// the white ground.
void DrawDailyTrendsDiagram(GraphicsContext& g, SimulationState& state,
                            const DailyTrendsOptions& options);

} // namespace orbilux
