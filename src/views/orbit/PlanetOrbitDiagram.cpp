/*
 * Draws the whole orbit diagram in one pass. It clears the context, then places the orbit and
 * planet while running the orbit and declination models. It prints the value panel and season
 * labels, hands off to the view step for the chosen view mode, and ends with the notes shared by
 * every view. The working values built by placeOrbitAndPlanet feed every later step. The model
 * calls must keep their order: the declination needs the planet's position, and the season labels
 * need the year of declinations.
 */
#include "views/orbit/PlanetOrbitDiagram.h"

#include "model/NumberFormat.h"
#include "views/orbit/OrbitViewSteps.h"
#include "views/orbit/SeasonLabels.h"
#include "views/shared/ValuePanel.h"

#include <cmath>
#include <string>

namespace orbilux {
namespace {

constexpr Rgb White{255, 255, 255};

// Orbit and planet placed for this context and sol; runs the orbit and
// declination models on the way, as the values depend on them.
OrbitWorkingValues placeOrbitAndPlanet(GraphicsContext& g, SimulationState& state, int tab,
                                       int sol)
{
    OrbitWorkingValues w;
    const OrbitLayout layout = orbitLayout(g.width(), g.height());
    w.orbitScale = layout.orbitScale;
    // Runs before the axes and focus are read below, so those values belong to this drawing's
    // scale.
    state.CalculateOrbitalParameters(tab, w.orbitScale);

    w.orbitAngle = planetOrbitAngle(sol, state.Pi);
    // The planet's position from the orbit's centre, in pixels: at orbit angle pi / 2 it sits at
    // (0, minor axis).
    w.xPlanet = state.MajorEllipticalAxis[PlanetOrbitTab] * std::cos(w.orbitAngle);
    w.yPlanet = state.MinorEllipticalAxis[PlanetOrbitTab] * std::sin(w.orbitAngle);
    state.CalculateDeclination(tab, w.xPlanet, w.yPlanet);

    w.starSize = layout.starSize;
    w.planetSize = layout.planetSize;
    w.xOrbitCenter = layout.xOrbitCenter;
    w.yOrbitCenter = layout.yOrbitCenter;
    // The star sits at the focus, cFocus pixels from the orbit's centre along the same row.
    w.xStar = truncToInt(state.cFocus[PlanetOrbitTab] + w.xOrbitCenter);
    w.yStar = w.yOrbitCenter;
    return w;
}

void drawValueTexts(GraphicsContext& g, const SimulationState& state,
                    const PlanetOrbitOptions& options, const OrbitWorkingValues& w)
{
    const double cFocus = state.cFocus[PlanetOrbitTab];
    const double dx = w.xPlanet - cFocus;
    // Distance from the star, which sits at (cFocus, 0) in the orbit's frame, measured in units of
    // orbitScale: with cFocus 30, the planet at (240, 0) and orbitScale 210, this gives 210 / 210
    // = 1.
    const double distance = std::sqrt(dx * dx + w.yPlanet * w.yPlanet) / w.orbitScale;
    // The declination matches the magenta circle only where that circle is drawn.
    const bool magentaDeclination =
        options.showSpecialLatitudes && options.viewMode == ViewFromSide;

    drawValuePanel(g, state, options.tab, distance, 20, 30,
                   magentaDeclination ? std::optional<Rgb>(Rgb{255, 0, 255}) : std::nullopt);
}

void drawSeasonLabels(GraphicsContext& g, const SimulationState& state, int tab, int sol)
{
    g.setForeColor({255, 255, 0});
    const std::optional<SeasonLabels> labels = seasonLabels(state, tab, sol);
    if (!labels)
        return;
    // Both lines start 240 pixels from the right edge, so they move with the context's width.
    g.drawText(labels->northern, g.width() - 240, 30);
    g.drawText(labels->southern, g.width() - 240, 50);
}

void drawView(GraphicsContext& g, SimulationState& state, const PlanetOrbitOptions& options,
              OrbitWorkingValues& w)
{
    switch (options.viewMode) {
    case ViewFromAbove: drawViewFromAbove(g, state, options, w); break;
    case ViewFromSide: drawViewFromSide(g, state, options, w); break;
    case ViewFromBelow: drawViewFromBelow(g, state, options, w); break;
    default: break; // no item selected: no view
    }
}

// The notes and legends common to every view.
void drawCommonTail(GraphicsContext& g, const SimulationState& state,
                    const PlanetOrbitOptions& options)
{
    const int h = g.height();
    g.setTextFont("Helvetica");
    g.setTextSize(16);
    g.setForeColor({150, 255, 150});
    // Perihelion and aphelion are named only on an eccentric orbit; a circular orbit has neither.
    const bool eccentric = state.Eccentricity[size_t(options.tab)] > 0;
    if (options.sol == PerihelionSol && eccentric)
        g.drawText("At perihelion (closest to star).", 20, h - 120);
    else if (options.sol == 186 && eccentric)
        g.drawText("At aphelion (farthest from star).", 20, h - 120);

    g.setForeColor(White);
    g.drawText("Sizes and distances not to scale.", 20, h - 100);
    g.drawText(std::string("Blue dot is the North Pole (90") + DegreeSign + "N).", 20, h - 80);
    g.drawText("Red line is Planet's axis of rotation.", 20, h - 60);
    g.drawText("Orange circle is the selected latitude.", 20, h - 40);
    if (options.orbitPerpendicular) {
        g.drawText(options.viewMode == ViewFromSide
                       ? "Cyan line is Planet-centered perpendicular line to Planet's orbit."
                       : "Cyan 'X' located over Planet-centered perpendicular line to Planet's orbit.",
                   20, h - 20);
    }
}

} // namespace

void DrawPlanetOrbitDiagram(GraphicsContext& g, SimulationState& state,
                            const PlanetOrbitOptions& options)
{
    // A context without area gets nothing, not even the black ground.
    if (g.width() <= 0 || g.height() <= 0)
        return;
    g.setForeColor({0, 0, 0});
    g.fillRect(0, 0, g.width(), g.height());
    // An invalid tab leaves only the cleared black ground.
    if (!SimulationState::isValidTab(options.tab))
        return;
    const int tab = options.tab;

    OrbitWorkingValues w = placeOrbitAndPlanet(g, state, tab, options.sol);

    g.setTextFont("Helvetica");
    g.setTextSize(16);
    g.setForeColor(White);
    state.DateOut = formatPlain(options.sol);
    drawValueTexts(g, state, options, w);

    // The year of declinations must exist before the season labels compare the sol with the
    // solstice and equinox sols.
    state.CalculateYearOfDeclinations(tab);
    drawSeasonLabels(g, state, tab, options.sol);

    // The view draws over the texts, and the common tail comes last so its notes lie on top.
    drawView(g, state, options, w);
    drawCommonTail(g, state, options);
}

} // namespace orbilux
