// "Yearly Trends": the yearly graph on the left; on the right the graph popup,
// two latitude rows in the colours of their curves (red, blue) and the three
// orbit rows, the reset button, the challenges and the logo. Four decrease
// buttons overlap their scroll bar by one point and, made later, lie on top.
#include "app/ControlRecords.h"

namespace orbilux::records {

// Returns the page's layout records in creation order, so later entries lie over earlier ones. The
// number after the page is each record's own index. The latitude 1 readout comes at 15, after its
// step canvases, while the latitude 2 readout is at 7.
std::vector<LayoutRecord> yearlyTrendsControls()
{
    // p is the page every record goes on; C is the centring used by every label.
    const int p = YearlyTrendsPage;
    const auto C = TextAlign::Center;
    // Positions are {x, y}. The five slider rows step about 40 down from y 85. Each row has its
    // decrease canvas left of a 100-wide scroll bar starting at x 836 or 838, its increase canvas
    // at 940 or 942 just past the bar's end, and then its readout label, whose text here is its
    // initial text. The two latitude bars take different ranges, LatitudeRange and
    // SouthLatitudeRange. The challenge popup's five numbered entries have the same titles and
    // order as the five Yearly Trends answers in Answers.cpp.
    return {
        diagramCanvas("YearlyTrendsCanvas", p, 0, {15, 50}, 700, 687),
        popupMenu("YearlyTrendsPopupMenu", p, 1, {742, 50}, 270,
                  {"Hours Daylight", "Local Noon Star Angle", "Peak Solar Energy", "Total Daily Solar Energy",
                   "Range of Hours of Daylight", "Range of Local Noon Star Angle", "Range of Peak Solar Energy",
                   "Range of Total Daily Solar Energy", "Distance to Star"}),
        scrollBar("YearlyLatScrollBar1", p, 2, {836, 86}, 100, LatitudeRange, 10, NoTag),
        scrollBar("YearlyLatScrollBar2", p, 3, {836, 127}, 100, SouthLatitudeRange, 10, NoTag),
        label("YearlyLatLabel1", p, 4, {725, 85}, 85, "Latitude 1", C, Latitude1Red, 16, true),
        label("YearlyLatLabel2", p, 5, {727, 125}, 85, "Latitude 2", C, Latitude2Blue, 16, true),
        label("YearlyLatOutLabel2", p, 7, {962, 125}, 60, "45.0ºS", C, Latitude2Blue),
        logoCanvas("QuendryCanvasD", p, 8, {810, 682}),
        popupMenu("ChallengePopupMenuD", p, 9, {754, 315}, 250,
                  {"Challenges", "1) Duration of Seasons", "2) Timing of Seasons",
                   "3) Intensity Change Between Seasons", "4) Night/Day Heating Cycles",
                   "5) Total Daily Solar Radiation"}),
        textArea("ChallengeTextAreaD", p, 10, {732, 347}, 280, 322),
        stepCanvas("YearlyLat1DecreaseCanvasD", p, 11, {815, 85}, LatitudeSouth),
        stepCanvas("YearlyLat1IncreaseCanvasD", p, 12, {940, 85}, LatitudeNorth),
        stepCanvas("YearlyLat2DecreaseCanvasD", p, 13, {817, 125}, LatitudeSouth),
        stepCanvas("YearlyLat2IncreaseCanvasD", p, 14, {940, 125}, LatitudeNorth),
        label("YearlyLatOutLabel1", p, 15, {962, 84}, 60, "45.0ºN", C, Latitude1Red),
        scrollBar("ObliquityScrollBarD", p, 16, {836, 167}, 100, ObliquityRange, 10, NoTag),
        label("ObliquityLabelD", p, 17, {725, 165}, 85, "Obliquity", C, Black),
        stepCanvas("ObliquityDecreaseCanvasD", p, 18, {817, 166}, ObliquityLess),
        stepCanvas("ObliquityIncreaseCanvasD", p, 19, {940, 165}, ObliquityMore),
        label("ObliquityOutLabelD", p, 20, {964, 165}, 60, "23.5º", C, Black),
        scrollBar("EccentricityScrollBarD", p, 21, {838, 207}, 100, EccentricityRange, 10, NoTag),
        label("EccentricityLabelD", p, 22, {727, 205}, 85, "Eccentricity", C, Black),
        stepCanvas("EccentricityDecreaseCanvasD", p, 23, {819, 205}, EccentricityLess),
        stepCanvas("EccentricityIncreaseCanvasD", p, 24, {942, 205}, EccentricityMore),
        label("EccentricityOutLabelD", p, 25, {964, 205}, 60, "0.017", C, Black),
        scrollBar("PrecessionScrollBarD", p, 26, {838, 247}, 100, PrecessionRange, 10, NoTag),
        label("PrecessionLabelD", p, 27, {727, 245}, 85, "Precession", C, Black),
        stepCanvas("PrecessionDecreaseCanvasD", p, 28, {819, 245}, PrecessionLess),
        stepCanvas("PrecessionIncreaseCanvasD", p, 29, {942, 245}, PrecessionMore),
        label("PrecessionOutLabelD", p, 30, {962, 245}, 60, "256º", C, Black),
        resetButton("ResetPushButtonD", p, 31, {778, 275}, 200),
    };
}

} // namespace orbilux::records
