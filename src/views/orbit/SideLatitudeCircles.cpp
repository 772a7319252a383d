#include "views/orbit/OrbitViewSteps.h"

#include "model/NumberFormat.h"

namespace orbilux {
namespace {

// Keeps an obliquity of exactly ±90 away from the side view's circle
// operations (they would turn every circle a quarter) while they run, and
// puts the user's value back afterwards. A stored ±89.9 can only be ours:
// the scroll bar sets multiples of 0.5.
class ObliquityClamp {
public:
    explicit ObliquityClamp(double& obliquity) : obliquity_(obliquity)
    {
        if (obliquity_ == 90)
            obliquity_ = 89.9;
        else if (obliquity_ == -90)
            obliquity_ = -89.9;
    }
    ~ObliquityClamp()
    {
        if (obliquity_ == 89.9)
            obliquity_ = 90;
        else if (obliquity_ == -89.9)
            obliquity_ = -90;
    }
    ObliquityClamp(const ObliquityClamp&) = delete;
    ObliquityClamp& operator=(const ObliquityClamp&) = delete;

private:
    double& obliquity_;
};

std::string declinationLabel(double declination)
{
    if (declination > 0)
        return formatNumber(declination, "##.0") + DegreeSign + "N";
    if (declination < 0)
        return formatNumber(-declination, "##.0") + DegreeSign + "S";
    return std::string("0") + DegreeSign;
}

// Side-view circles are only ever partial arcs, labelled past point 240.
CircleSite arcsLabelled(const std::string& text)
{
    CircleSite site;
    site.arcs = CircleLabel{text, 240, CircleLabel::SegmentEnd};
    return site;
}

void drawCircle(GraphicsContext& g, SimulationState& state, int tab, OrbitWorkingValues& w,
                Rgb color, double latitude, const std::string& label)
{
    g.setForeColor(color);
    g.setPenWidth(1);
    DrawLatitudeCircle(g, state, tab, w, ViewFromSide, latitude, arcsLabelled(label));
}

} // namespace

void LatitudeCircleBlock(GraphicsContext& g, SimulationState& state,
                         const PlanetOrbitOptions& options, OrbitWorkingValues& w)
{
    const ObliquityClamp clamp(state.Obliquity[PlanetOrbitTab]);
    const int tab = options.tab;
    if (options.showSpecialLatitudes) {
        drawCircle(g, state, tab, w, {0, 0, 255}, 0, std::string("0") + DegreeSign);
        const double declination = state.Declination;
        drawCircle(g, state, tab, w, {255, 0, 255}, declination, declinationLabel(declination));
    }
    drawCircle(g, state, tab, w, {255, 120, 0}, state.Latitude[size_t(tab)],
               state.LatitudeOut[PlanetOrbitTab]);
}

} // namespace orbilux
