#pragma once

// The view steps of the "Daily Trends" diagram. Each draws on the frame's
// graphics context from the working values the frame computed; none keeps
// anything.

#include "model/SimulationState.h"
#include "toolkit/GraphicsContext.h"
#include "views/daily/DailyTrendsDiagram.h"
#include "views/daily/DailyTrendsWorkingValues.h"

namespace orbilux {

// The sol's declination circle across the meridian's sky, seen edge-on.
void drawNorthSouthView(GraphicsContext& g, const SimulationState& state,
                        const DailyTrendsOptions& options, const DailyTrendsWorkingValues& w);
// The sol's declination circle seen along the north-south line.
void drawEastWestView(GraphicsContext& g, const SimulationState& state,
                      const DailyTrendsOptions& options, const DailyTrendsWorkingValues& w);
// The sky projected onto the horizon plane, seen from above.
void drawMapViewFromAbove(GraphicsContext& g, SimulationState& state,
                          const DailyTrendsOptions& options, DailyTrendsWorkingValues& w);
// The star's declination through the year, sol by sol.
void drawDailySolarDeclinationGraph(GraphicsContext& g, SimulationState& state,
                                    const DailyTrendsOptions& options,
                                    DailyTrendsWorkingValues& w);

// The planet placed for the sol on an orbit of semi-major axis 1000, with
// the orbit values and Declination brought up to date on the way.
void placePlanet(SimulationState& state, int tab, int sol, DailyTrendsWorkingValues& w);

// What both side views write: the legend (the way the viewer looks), the
// names of the horizon's ends and the zenith.
void drawSideViewLabels(GraphicsContext& g, const DailyTrendsWorkingValues& w, const char* lookingInto,
                        const char* outOf, HorizonEnds ends);

// An hourly sun of `size` pixels, its centre one pixel right of and below its point.
void drawHourlySun(GraphicsContext& g, PointD at, int size);

// The path as 360 lines between its truncated points.
void drawPathEllipse(GraphicsContext& g, double xCentre, const PathEllipse& path, double dtr);

} // namespace orbilux
