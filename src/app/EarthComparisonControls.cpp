// "Earth Comparison": the comparison graph on the left; on the right the
// graph popup, the latitude row and the three orbit rows (captions may wrap),
// the reset button, the challenges and the logo.
#include "app/ControlRecords.h"

namespace orbilux::records {

// Builds the Earth Comparison page's records as one list. The entries are not sorted by their
// third number: ObliquityOutLabelE, with 21, comes after the step canvases with 35 and 36. So a
// new control's number cannot be read from its place in the list.
std::vector<LayoutRecord> earthComparisonControls()
{
    const int p = EarthComparisonPage;
    // Every label on this page uses this alignment, captions and values alike.
    const auto C = TextAlign::Center;
    // Only the four caption labels pass this as their last argument; the value labels end their
    // argument list at the colour.
    const bool multiline = true;
    // The rows share one grid: caption at x 725 (723 for Eccentricity), decrease step at 815,
    // scroll bar from 838, increase step at 940 and value from 965. A 100-wide bar ends at 938,
    // just left of the increase step, and a 50-wide value label ends at 1015, inside the 1024-wide
    // design. The diagram spans x 20 to 720, so the right column starts just after it.
    return {
        diagramCanvas("EarthComparisonCanvas", p, 0, {20, 50}, 700, 685),
        scrollBar("LatitudeScrollBarE", p, 2, {838, 87}, 95, LatitudeRange, 20, LatitudeTag),
        label("LatitudeLabelE", p, 4, {725, 85}, 85, "Latitude", C, Black, 16, false, multiline),
        popupMenu("VariablePopupMenu", p, 12, {732, 50}, 270,
                  {"Hours Daylight", "Local Noon Star Angle", "Peak Solar Energy", "Total Daily Solar Energy",
                   "Range of Hours of Daylight", "Range of Local Noon Star Angle", "Range of Peak Solar Energy",
                   "Range of Total Daily Solar Energy", "Distance to Star/Sun"}),
        label("LatitudeOutLabelE", p, 14, {965, 85}, 50, "45.0ºN", C, Black),
        scrollBar("ObliquityScrollBarE", p, 19, {838, 122}, 100, ObliquityRange, 15, ObliquityTag),
        logoCanvas("QuendryCanvasE", p, 26, {802, 681}),
        popupMenu("ChallengePopupMenuE", p, 28, {745, 260}, 250,
                  {"Challenges", "1) Milankovitch Cycles on Earth", "2) Creation of Ice Ages", "3) Loss of Ice Ages",
                   "4) Day/Night Heating Cycles", "5) Seasons", "6) Climate Regimes", "7) Complex Life"}),
        textArea("ChallengeTextAreaE", p, 29, {732, 289}, 280, 382),
        stepCanvas("ObliquityDecreaseCanvasE", p, 31, {815, 120}, ObliquityLess),
        stepCanvas("ObliquityIncreaseCanvasE", p, 32, {940, 120}, ObliquityMore),
        stepCanvas("LatitudeDecreaseCanvasE", p, 35, {815, 85}, LatitudeSouth),
        stepCanvas("LatitudeIncreaseCanvasE", p, 36, {940, 85}, LatitudeNorth),
        label("ObliquityOutLabelE", p, 21, {965, 120}, 50, "23.5º", C, Black),
        label("ObliquityLabelE", p, 37, {725, 120}, 85, "Obliquity", C, Black, 16, false, multiline),
        scrollBar("EccentricityScrollBarE", p, 38, {838, 155}, 100, EccentricityRange, 15, EccentricityTag),
        stepCanvas("EccentricityDecreaseCanvasE", p, 39, {815, 155}, EccentricityLess),
        stepCanvas("EccentricityIncreaseCanvasE", p, 40, {940, 155}, EccentricityMore),
        label("EccentricityLabelE", p, 41, {723, 155}, 85, "Eccentricity", C, Black, 16, false, multiline),
        label("EccentricityOutLabelE", p, 42, {965, 155}, 50, "0.017", C, Black),
        scrollBar("PrecessionScrollBarE", p, 43, {838, 195}, 100, PrecessionRange, 15, PrecessionTag),
        stepCanvas("PrecessionDecreaseCanvasE", p, 44, {815, 195}, PrecessionLess),
        stepCanvas("PrecessionIncreaseCanvasE", p, 45, {940, 195}, PrecessionMore),
        label("AppVariableLabel3", p, 46, {725, 195}, 85, "Precession", C, Black, 16, false, multiline),
        label("PrecessionOutLabelE2", p, 47, {965, 195}, 50, "256º", C, Black),
        resetButton("ResetPushButtonE", p, 48, {772, 228}, 200),
    };
}

} // namespace orbilux::records
