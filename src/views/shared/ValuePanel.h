#pragma once

// The seven lines in a diagram's corner that name the shown sol, the
// declination, the tab's latitude and orbit, and the distance to the star.

#include "model/SimulationState.h"
#include "toolkit/GraphicsContext.h"

#include <optional>

namespace orbilux {

// Drawn 20 apart from the first baseline, in the context's colour and font;
// the distance (in semi-major axes) is the caller's, since each view places
// its planet on an orbit of its own scale. A declination colour draws that
// line alone in it.
void drawValuePanel(GraphicsContext& g, const SimulationState& state, int tab, double distance,
                    double x, double firstBaseline, std::optional<Rgb> declinationColor = {});

// "Obl = ", "Ecc = " and "Pre = " with the tab's texts, 20 apart from the
// first baseline, in the context's colour and font.
void drawOrbitLines(GraphicsContext& g, const SimulationState& state, int tab, double x,
                    double firstBaseline);

} // namespace orbilux
