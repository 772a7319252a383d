// "Daily Trends": the declination circles on the left; on the right the view
// popup, five one-line parameter rows, the reset button, the size of the
// hourly sun, two display options, the challenges and the logo.
#include "app/ControlRecords.h"

namespace orbilux::records {

// Returns this tab's records in tab-index order, which need not match creation order:
// mainWindowRecords reorders them by creationOrder, and every name here must appear there exactly
// once. The indices used run from 0 to 43, with 3, 5 to 9 and 11 absent.
std::vector<LayoutRecord> dailyTrendsControls()
{
    // Short names for the page and the three alignments keep each record on a line or two.
    const int p = DailyTrendsPage;
    const auto L = TextAlign::Left;
    const auto C = TextAlign::Center;
    const auto R = TextAlign::Right;

    // The slider takes a scroll bar's record, with its own kind and height.
    LayoutRecord sunSize = scrollBar("SunSizeSlider", p, 13, {824, 327}, 100, {0, 16, 10}, 2,
                                     "Change size of hourly sun.");
    // The slider is made as a scroll bar, so it keeps the range 0 to 16 starting at 10, the page
    // step of 2, one-unit steps, the locks and the ValueChanged event. Only its kind and its
    // height (23 instead of 16) change.
    sunSize.kind = ControlKind::Slider;
    sunSize.height = 23;

    // The five parameter rows share one grid: a name label at x 723 (85 wide), a decrease step at
    // 810, a bar at 835 (100 wide, ending at 935), an increase step at 940 (20 wide, ending at
    // 960) and a value label at 960. Each bar sits one or two pixels below its row's other
    // controls. The value labels start with the texts the header gives for the ranges' starting
    // positions: 1, 45.0ºN, 23.5º, 0.017 and 256º. Sol pages by 15 and the other bars by 10.
    return {
        diagramCanvas("DailyTrendsCanvas", p, 0, {20, 50}, 700, 685),
        scrollBar("SolScrollBarC", p, 1, {835, 86}, 100, SolRange, 15, SolTag),
        scrollBar("LatitudeScrollBarC", p, 2, {835, 122}, 100, LatitudeRange, 10, NoTag),
        label("SolLabelC", p, 4, {723, 85}, 85, "Sol", C, Black),
        checkBox("DirectionCheckBox", p, 10, {773, 389}, 220, "Direction and Angle Grids", false,
                 "Draw grid to measure directions shown an end of the horizon."),
        popupMenu("ViewDeclinationCirclePopupMenu", p, 12, {740, 50}, 270,
                  {"North/South View", "East/West View", "Map View From Above", "Daily Solar Declination"}),
        sunSize,
        label("SunSizeLabel", p, 14, {780, 305}, 177, "Size of Hourly Sun", C, Black),
        label("NoSunLabel", p, 15, {766, 325}, 50, "None", R, Black, 14),
        label("MaxSunLabel", p, 16, {930, 325}, 50, "Max", L, Black, 14),
        checkBox("ShowTimeCheckBox", p, 17, {773, 357}, 220, "Hours of Sun Position", false,
                 "Label hourly position of sun: 0 = 00 hours or midnight, 13 = 1 PM, etc."),
        logoCanvas("QuendryCanvasC", p, 18, {795, 685}),
        label("LatitudeOutLabelC", p, 19, {960, 120}, 64, "45.0ºN", C, Black),
        label("SolOutLabelC", p, 20, {960, 85}, 64, "1", C, Black),
        popupMenu("ChallengePopupMenuC", p, 21, {745, 429}, 250,
                  {"Challenges", "1) Eccentricity ", "2) Precession", "3) Hours of Daylight",
                   "4) Local Noon Star Angle"}),
        textArea("ChallengeTextAreaC", p, 22, {732, 461}, 281, 218),
        stepCanvas("LatitudeDecreaseCanvasC", p, 23, {810, 120}, LatitudeSouth),
        stepCanvas("LatitudeIncreaseCanvasC", p, 24, {940, 120}, LatitudeNorth),
        stepCanvas("SolDecreaseCanvasC", p, 25, {810, 85}, SolLess),
        stepCanvas("SolIncreaseCanvasC", p, 26, {940, 85}, SolMore),
        label("LatitudeLabelC", p, 27, {723, 120}, 85, "Latitude", C, Black),
        scrollBar("ObliquityScrollBarC", p, 28, {835, 162}, 100, ObliquityRange, 10, NoTag),
        stepCanvas("ObliquityDecreaseCanvasC", p, 29, {810, 160}, ObliquityLess),
        stepCanvas("ObliquityIncreaseCanvasC", p, 30, {940, 160}, ObliquityMore),
        label("ObliquityLabelC", p, 31, {723, 160}, 85, "Obliquity", C, Black),
        label("ObliquityOutLabelC", p, 32, {960, 160}, 60, "23.5º", C, Black),
        scrollBar("EccentricityScrollBarC", p, 33, {835, 201}, 100, EccentricityRange, 10, NoTag),
        stepCanvas("EccentricityDecreaseCanvasC", p, 34, {810, 200}, EccentricityLess),
        stepCanvas("EccentricityIncreaseCanvasC", p, 35, {940, 200}, EccentricityMore),
        label("EccentricityLabelC", p, 36, {723, 200}, 85, "Eccentricity", C, Black),
        label("EccentricityOutLabelC", p, 37, {960, 200}, 60, "0.017", C, Black),
        scrollBar("PrecessionScrollBarC", p, 38, {835, 241}, 100, PrecessionRange, 10, NoTag),
        stepCanvas("PrecessionDecreaseCanvasC", p, 39, {810, 240}, PrecessionLess),
        stepCanvas("PrecessionIncreaseCanvasC", p, 40, {940, 240}, PrecessionMore),
        label("PrecessionLabelC3", p, 41, {723, 240}, 85, "Precession", C, Black),
        label("PrecessionOutLabelC", p, 42, {960, 240}, 60, "256º", C, Black),
        resetButton("ResetPushButtonC", p, 43, {773, 275}, 200),
    };
}

} // namespace orbilux::records
