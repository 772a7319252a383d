// "Planet View": the illuminated planet on the left; on the right two view
// popups, five one-line parameter rows (caption, step, scroll bar, step,
// value), the reset button, two display options, the challenges and the logo.
// All labels black and centred.
#include "app/ControlRecords.h"

namespace orbilux::records {

// Builds the Planet View page's records. The third numbers are neither continuous nor in list
// order (0, 2, 3, then 8). The diagram spans x 20 to 720 from y 51; below the rows come the reset
// button (317), the check boxes (352, 383), the challenge popup (417) and the text area (449 to
// 672), above the logo at 680.
std::vector<LayoutRecord> planetViewControls()
{
    const int p = PlanetViewPage;
    const auto C = TextAlign::Center;
    // Each row runs caption (x 725, 80 wide, to 805), decrease step (815), 100-wide scroll bar
    // (837 to 937), increase step (939) and value (about 962). The Eccentricity and Precession
    // rows sit 2 pixels further right (839, 941, 964). Rows lie at y 126, 161, 200, 238 and 278,
    // so the gaps are 35, 39, 38 and 40, not even. From Latitude down, each caption sits one pixel
    // above its bar.
    return {
        diagramCanvas("PlanetViewCanvas", p, 0, {20, 51}, 700, 685),
        scrollBar("SolScrollBarB", p, 2, {837, 126}, 100, SolRange, 15, SolTag),
        scrollBar("LatitudeScrollBarB", p, 3, {837, 161}, 100, LatitudeRange, 10, LatitudeTag),
        label("SolLabelB", p, 8, {725, 126}, 80, "Sol", C, Black),
        popupMenu("PlanetViewPopupMenu", p, 9, {734, 50}, 270,
                  {"Illumination At Local Noon", "Illumination at Sunrise", "Illumnination at Sunset",
                   "Hours Daylight", "Local Noon Sun Angle", "Peak Solar Energy", "Total Daily Solar Energy"}),
        popupMenu("ViewPlanetPopupMenu", p, 10, {734, 90}, 270, {"View from Equator", "View from Pole"}),
        checkBox("ReferenceLatitudesCheckBox", p, 11, {750, 352}, 221, "Draw Reference Latitudes", false, NoTag),
        label("LatitudeOutLabelB", p, 12, {962, 161}, 60, "45.0ºN", C, Black),
        label("SolOutLabelB", p, 13, {961, 126}, 50, "1", C, Black),
        logoCanvas("QuendryCanvasB", p, 14, {795, 680}),
        popupMenu("ChallengePopupMenuB", p, 15, {734, 417}, 270,
                  {"Challenges", "1) Obliquity #1", "2) Obliquity #2", "3) Obliquity #3", "4) Eccentricity",
                   "5) Precession", "6) Tropic Circle", "7) Total Daily Solar Energy #1",
                   "8) Total Daily Solar Energy #2"}),
        checkBox("LongitudeCheckBox", p, 16, {750, 383}, 221, "Draw Longitudes", false, NoTag),
        textArea("ChallengeTextAreaB", p, 17, {731, 449}, 280, 223),
        stepCanvas("LatitudeDecreaseCanvasB", p, 18, {815, 161}, LatitudeSouth),
        stepCanvas("LatitudeIncreaseCanvasB", p, 19, {939, 161}, LatitudeNorth),
        stepCanvas("SolDecreaseCanvasB", p, 20, {815, 126}, SolLess),
        stepCanvas("SolIncreaseCanvasB", p, 21, {939, 126}, SolMore),
        label("LatitudeLabelB", p, 22, {725, 160}, 80, "Latitude", C, Black),
        scrollBar("ObliquityScrollBarB", p, 23, {837, 200}, 100, ObliquityRange, 10, NoTag),
        stepCanvas("ObliquityDecreaseCanvasB", p, 24, {815, 200}, ObliquityLess),
        stepCanvas("ObliquityIncreaseCanvasB", p, 25, {939, 200}, ObliquityMore),
        label("ObliquityLabelB", p, 26, {725, 199}, 80, "Obliquity", C, Black),
        label("ObliquityOutLabelB", p, 27, {962, 199}, 60, "23.5º", C, Black),
        scrollBar("EccentricityScrollBarB", p, 28, {839, 238}, 100, EccentricityRange, 20, EccentricityTag),
        stepCanvas("EccentricityDecreaseCanvasB", p, 29, {815, 238}, EccentricityLess),
        stepCanvas("EccentricityIncreaseCanvasB", p, 30, {941, 238}, EccentricityMore),
        label("EccentricityLabelB", p, 31, {725, 237}, 80, "Eccentricity", C, Black),
        label("EccentricityOutLabelB", p, 32, {964, 238}, 60, "0.017", C, Black),
        scrollBar("PrecessionScrollBarB", p, 33, {839, 278}, 100, PrecessionRange, 10, PrecessionTag),
        stepCanvas("PrecessionDecreaseCanvasB", p, 34, {815, 278}, PrecessionLess),
        stepCanvas("PrecessionIncreaseCanvasB", p, 35, {941, 278}, PrecessionMore),
        label("PrecessionLabelB3", p, 36, {725, 277}, 80, "Precession", C, Black),
        label("PrecessionOutLabelB", p, 37, {964, 278}, 60, "256º", C, Black),
        resetButton("ResetPushButtonB", p, 38, {769, 317}, 200),
    };
}

} // namespace orbilux::records
