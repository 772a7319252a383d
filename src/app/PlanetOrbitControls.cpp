// "Planet's Orbit": the orbit diagram on the left; on the right the view
// popup, five parameter rows (caption and value above, step buttons either
// side of the scroll bar), the reset button, two display options, the
// challenges and the logo. All labels navy.
#include "app/ControlRecords.h"

namespace orbilux::records {

// Builds the Planet's Orbit page's records. The third numbers are neither in list order nor
// continuous (there is no 4, 9 or 18), so a control's place in the list says nothing about its
// number.
std::vector<LayoutRecord> planetOrbitControls()
{
    const int p = PlanetOrbitPage;
    // Captions are left-aligned from x 850, 90 wide (50 for Sol), so each ends where its value box
    // begins.
    const auto L = TextAlign::Left;
    // Values are right-aligned in the 55-wide box from x 940 to 995, so a longer value such as
    // "45.0ºN" grows leftward toward its caption.
    const auto R = TextAlign::Right;
    // Rows repeat every 50 pixels: caption and value at y 75, 125, 175, 225 and 275, the scroll
    // bar 22 lower, and its step buttons 2 higher than the bar at x 825 and 1000. A 150-wide bar
    // from 848 ends at 998, two pixels before the increase step, and the diagram spans x 20 to
    // 820. Below the rows come the reset button (325), the check boxes (355, 380), the challenge
    // popup (410) and the text area (437 to 671), above the logo at 680.
    return {
        diagramCanvas("PlanetOrbitCanvas", p, 0, {20, 50}, 800, 685),
        scrollBar("SolScrollBarA", p, 1, {848, 97}, 150, SolRange, 15, SolTag),
        label("SolLabelA", p, 2, {850, 75}, 50, "Sol", L, Navy),
        popupMenu("OrbitViewPopupMenu", p, 3, {832, 50}, 185,
                  {"View from Above", "View from Side", "View from Below"}),
        label("SolOutLabelA", p, 5, {940, 75}, 55, "1", R, Navy),
        logoCanvas("QuendryCanvasA", p, 6, {845, 680}),
        popupMenu("ChallengePopupMenuA", p, 7, {832, 410}, 185,
                  {"Challenges", "1) Daylight Hours ", "2) Obliquity #1", "3) Obliquity #2", "4) Eccentricity #1",
                   "5) Eccentricity #2", "6) Precession #1", "7) Precession #2", "8) Polar Circles",
                   "9) Tropic Circles", "10) Tropic and Polar Circles"}),
        scrollBar("LatitudeScrollBarA", p, 8, {848, 147}, 150, LatitudeRange, 15, NoTag),
        label("LatitudeOutLabelA", p, 10, {940, 125}, 55, "45.0ºN", R, Navy),
        checkBox("ShowSpecialLatitudesCheckBox", p, 11, {832, 380}, 150, "Special Latitudes", false,
                 "Show useful latitudes for reference"),
        textArea("ChallengeTextAreaA", p, 12, {832, 437}, 180, 234),
        stepCanvas("LatitudeDecreaseCanvasA", p, 13, {825, 145}, LatitudeSouth),
        stepCanvas("LatitudeIncreaseCanvasA", p, 14, {1000, 145}, LatitudeNorth),
        stepCanvas("SolDecreaseCanvasA", p, 15, {825, 95}, SolLess),
        stepCanvas("SolIncreaseCanvasA", p, 16, {1000, 95}, SolMore),
        checkBox("OrbitPerpendicularCheckBox", p, 17, {832, 355}, 181, "Perpendicular to Orbit", true,
                 "Show line that is Planet-centered line that is perpendicular to orbit"),
        scrollBar("ObliquityScrollBarA", p, 19, {848, 197}, 150, ObliquityRange, 15, ObliquityTag),
        label("ObliquityLabelA", p, 20, {850, 175}, 90, "Obliquity", L, Navy),
        label("ObliquityOutLabelA", p, 21, {940, 175}, 55, "23.5º", R, Navy),
        stepCanvas("ObliquityDecreaseCanvasA", p, 22, {825, 195}, ObliquityLess),
        stepCanvas("ObliquityIncreaseCanvasA", p, 23, {1000, 195}, ObliquityMore),
        scrollBar("EccentricityScrollBarA", p, 24, {848, 247}, 150, EccentricityRange, 20, NoTag),
        label("EccentricityLabelA", p, 25, {850, 225}, 90, "Eccentricity", L, Navy),
        stepCanvas("EccentricityDecreaseCanvasA", p, 26, {825, 245}, EccentricityLess),
        stepCanvas("EccentricityIncreaseCanvasA", p, 27, {1000, 245}, EccentricityMore),
        label("EccentricityOutLabelA", p, 28, {940, 225}, 55, "0.017", R, Navy),
        scrollBar("PrecessionScrollBarA", p, 29, {848, 297}, 150, PrecessionRange, 10, PrecessionTag),
        label("PrecessionLabelA", p, 30, {850, 275}, 90, "Precession", L, Navy),
        stepCanvas("PrecessionDecreaseCanvasA", p, 31, {825, 295}, PrecessionLess),
        label("PrecessionOutLabelA", p, 32, {940, 275}, 55, "256º", R, Navy),
        stepCanvas("PrecessionIncreaseCanvasA", p, 33, {1000, 295}, PrecessionMore),
        label("LatitudeLabelA", p, 34, {850, 125}, 90, "Latitude", L, Navy),
        resetButton("ResetPushButtonA", p, 35, {827, 325}, 185),
    };
}

} // namespace orbilux::records
