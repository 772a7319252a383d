/*
 * Draws the planet view. It clears the context to white, lays out the disc from the context's size
 * and places the planet on its orbit for the sol. It then writes the values panel and fills the
 * latitude tables for the mode. Next it hands the drawing to the equator or the pole viewpoint,
 * and puts the title on last. The working values live only for this call; writes into the
 * simulation state happen along the way.
 */
#include "views/planet/PlanetViewDiagram.h"

#include "model/NumberFormat.h"
#include "views/planet/LatitudeQuantities.h"
#include "views/planet/PlanetViewSteps.h"
#include "views/shared/PlanetOnOrbit.h"
#include "views/shared/ValuePanel.h"

#include <cmath>
#include <string>

namespace orbilux {
namespace {

constexpr Rgb White{255, 255, 255};

// The planet placed on its orbit for the sol, on the 1000 scale; runs the
// orbit and declination models on the way.
void placePlanet(SimulationState& state, const PlanetViewOptions& options, PlanetWorkingValues& w)
{
    // Sets the tab's latitude from the step before the planet is placed; 1000 is the scale of
    // xPlanet and yPlanet.
    state.UpdateVariableOutput(options.tab, LatitudeVariable, options.latitudeStep);
    const PlanetOnOrbit p = placePlanetOnOrbit(state, options.tab, options.sol, 1000);
    w.orbitAngle = p.orbitAngle;
    w.xPlanet = p.x;
    w.yPlanet = p.y;
}

void drawValueTexts(GraphicsContext& g, const SimulationState& state,
                    const PlanetViewOptions& options, const PlanetWorkingValues& w)
{
    // The distance always reads this tab's own orbit.
    const double c = state.cFocus[PlanetViewTab];
    const double distance =
        std::sqrt((w.xPlanet - c) * (w.xPlanet - c) + w.yPlanet * w.yPlanet) / 1000;
    drawValuePanel(g, state, options.tab, distance, 10, 30);
}

struct Title {
    const char* text = nullptr;
    double offset = 0; // left of the context's middle
    int y = 30;
};

// Each mode's title, and for the shading modes the titles above either pole.
struct ModeTitles {
    Title title;
    const char* northern = nullptr;
    const char* southern = nullptr;
};
// Indexed by mode, so the entries must stay in PlanetViewMode order; the three illuminated modes
// have no pole titles.
const ModeTitles Titles[] = {
    {{"Illuminated Planet at Local Noon", 110}},
    {{"Illuminated Planet at Sunrise", 95}},
    {{"Illuminated Planet at Sunset", 95}},
    {{"Hours of Daylight", 80}, "Hours of Daylight in Northern Hemisphere",
     "Hours of Daylight in Southern Hemisphere"},
    {{"Local Noon Sun Angle", 100}, "Local Noon Sun Angle in Northern Hemisphere",
     "Local Noon Sun Angle in Southern Hemisphere"},
    {{"Solar Energy at Local Noon", 120}, "Local Noon Solar Energy in Northern Hemisphere",
     "Local Noon Solar Energy in Southern Hemisphere"},
    {{"Total Daily Solar Energy", 110}, "Total Solar Energy in Northern Hemisphere",
     "Total Solar Energy in Southern Hemisphere"},
};

// The mode's title; the shading modes seen above a pole name the hemisphere.
Title planetViewTitle(int mode, int viewpoint, bool northern)
{
    // A default Title has null text, which the caller skips.
    if (mode < IlluminationAtLocalNoon || mode > TotalDailySolarEnergy)
        return {};
    const ModeTitles& t = Titles[mode];
    if (viewpoint == ViewFromEquator || !t.northern)
        return t.title;
    // Pole titles are drawn 200 left of the middle and lower, at y 60.
    return {northern ? t.northern : t.southern, 200, 60};
}

} // namespace

void DrawPlanetViewDiagram(GraphicsContext& g, SimulationState& state,
                           const PlanetViewOptions& options)
{
    // A context without area gets nothing, not even the white ground.
    if (g.width() <= 0 || g.height() <= 0)
        return;
    PlanetWorkingValues w;
    g.setTextFont("Helvetica");
    const PlanetLayout layout = planetViewLayout(g.width(), g.height());
    w.PlanetRadius = layout.planetRadius;
    w.xPlanetCenter = layout.xPlanetCenter;
    w.yPlanetCenter = layout.yPlanetCenter;
    g.setForeColor(White);
    g.fillRect(0, 0, g.width(), g.height());
    if (!SimulationState::isValidTab(options.tab))
        return;
    const size_t tab = size_t(options.tab);

    placePlanet(state, options, w);
    state.DateOut = formatPlain(options.sol);
    g.setTextSize(16);
    g.setForeColor(ValueGrey);
    drawValueTexts(g, state, options, w);

    // Computed for every mode, but only TotalDailySolarEnergy uses it.
    const double factor = dailyEnergyFactor(state.MajorEllipticalAxis[tab], w.xPlanet, w.yPlanet,
                                            state.cFocus[tab], state.Pi);
    fillLatitudeTables(w.tables, options.mode, state.Declination, factor, state.Pi, state.DtR);

    // The pen scales with the disc: width 3 at radius 300, and 2.15 at the design radius of 215.
    g.setPenWidth(3 * w.PlanetRadius / 300);
    if (options.viewpoint == ViewFromEquator)
        drawViewFromEquator(g, state, options, w);
    else
        drawViewFromPole(g, state, options, w);

    // A latitude of exactly 0 takes the northern title; the title is drawn last, over the diagram.
    const Title title = planetViewTitle(options.mode, options.viewpoint, state.Latitude[tab] >= 0);
    g.setTextSize(20);
    g.setForeColor(TextBlack);
    if (title.text)
        g.drawText(title.text, g.width() / 2.0 - title.offset, title.y);
}

} // namespace orbilux
