/*
 * Lists every main-window control by name in the order it is created, built once into a static
 * vector and returned by reference for the life of the program. mainWindowRecords pairs each name
 * with exactly one record from the page tables, so this list and the tables must name the same
 * controls, each once. The order does not follow the tab pages: the names of one page are spread
 * across all six creation batches.
 */
#include "app/ControlRecords.h"

namespace orbilux::records {

// Every call returns the same list. The first call builds it, and the language initialises the
// local static only once, even across threads.
const std::vector<std::string>& creationOrder()
{
    // The 166 names match the batches in ControlCreation: 0-30, 30-60, 60-90, 90-120, 120-150 and
    // 150-166, which are the groups the comments below mark. Inserting or removing a name moves
    // every later control into a different batch. A 167th name would pass every check in
    // mainWindowRecords, but it would lie past the last batch, which stops at 166, so it would
    // never be created. The challenge text areas and the reset buttons are each listed from E back
    // to A.
    static const std::vector<std::string> order = {
        // 1 to 30
        "NavigationTabPanel", "DailyTrendsCanvas", "SolScrollBarC", "LatitudeScrollBarC", "SolLabelC",
        "DirectionCheckBox", "ViewDeclinationCirclePopupMenu", "SunSizeSlider", "SunSizeLabel", "NoSunLabel",
        "MaxSunLabel", "ShowTimeCheckBox", "IntroductionCanvas", "IntroductionPopupMenu", "PlanetViewCanvas",
        "SolScrollBarB", "LatitudeScrollBarB", "SolLabelB", "PlanetViewPopupMenu", "PlanetOrbitCanvas",
        "SolScrollBarA", "SolLabelA", "OrbitViewPopupMenu", "YearlyTrendsCanvas", "YearlyTrendsPopupMenu",
        "YearlyLatScrollBar1", "YearlyLatScrollBar2", "YearlyLatLabel1", "YearlyLatLabel2", "ViewPlanetPopupMenu",
        // 31 to 60
        "ReferenceLatitudesCheckBox", "YearlyLatOutLabel2", "EarthComparisonCanvas", "LatitudeScrollBarE",
        "LatitudeLabelE", "VariablePopupMenu", "LatitudeOutLabelE", "ObliquityScrollBarE", "SolOutLabelA",
        "LatitudeOutLabelB", "SolOutLabelB", "QuendryCanvasA", "QuendryCanvas0", "QuendryCanvasB",
        "QuendryCanvasC", "QuendryCanvasD", "QuendryCanvasE", "LatitudeOutLabelC", "SolOutLabelC", "AboutCanvas",
        "ChallengePopupMenuA", "ChallengePopupMenuB", "ChallengePopupMenuC", "ChallengePopupMenuD",
        "ChallengePopupMenuE", "LatitudeScrollBarA", "LatitudeOutLabelA", "ShowSpecialLatitudesCheckBox",
        "LongitudeCheckBox", "ChallengeTextAreaE",
        // 61 to 90
        "ChallengeTextAreaD", "ChallengeTextAreaC", "ChallengeTextAreaB", "ChallengeTextAreaA",
        "LatitudeDecreaseCanvasA", "LatitudeIncreaseCanvasA", "SolDecreaseCanvasA", "SolIncreaseCanvasA",
        "LatitudeDecreaseCanvasB", "LatitudeIncreaseCanvasB", "SolDecreaseCanvasB", "SolIncreaseCanvasB",
        "LatitudeDecreaseCanvasC", "LatitudeIncreaseCanvasC", "SolDecreaseCanvasC", "SolIncreaseCanvasC",
        "YearlyLat1DecreaseCanvasD", "YearlyLat1IncreaseCanvasD", "YearlyLat2DecreaseCanvasD",
        "YearlyLat2IncreaseCanvasD", "ObliquityDecreaseCanvasE", "ObliquityIncreaseCanvasE",
        "LatitudeDecreaseCanvasE", "LatitudeIncreaseCanvasE", "OrbitPerpendicularCheckBox", "ObliquityOutLabelE",
        "ObliquityScrollBarA", "ObliquityLabelA", "ObliquityOutLabelA", "ObliquityDecreaseCanvasA",
        // 91 to 120
        "ObliquityIncreaseCanvasA", "EccentricityScrollBarA", "EccentricityLabelA", "EccentricityDecreaseCanvasA",
        "EccentricityIncreaseCanvasA", "EccentricityOutLabelA", "PrecessionScrollBarA", "PrecessionLabelA",
        "PrecessionDecreaseCanvasA", "PrecessionOutLabelA", "PrecessionIncreaseCanvasA", "LatitudeLabelB",
        "ObliquityScrollBarB", "ObliquityDecreaseCanvasB", "ObliquityIncreaseCanvasB", "ObliquityLabelB",
        "ObliquityOutLabelB", "EccentricityScrollBarB", "EccentricityDecreaseCanvasB",
        "EccentricityIncreaseCanvasB", "EccentricityLabelB", "EccentricityOutLabelB", "PrecessionScrollBarB",
        "PrecessionDecreaseCanvasB", "PrecessionIncreaseCanvasB", "PrecessionLabelB3", "PrecessionOutLabelB",
        "LatitudeLabelC", "ObliquityScrollBarC", "ObliquityDecreaseCanvasC",
        // 121 to 150
        "ObliquityIncreaseCanvasC", "ObliquityLabelC", "ObliquityOutLabelC", "EccentricityScrollBarC",
        "EccentricityDecreaseCanvasC", "EccentricityIncreaseCanvasC", "EccentricityLabelC",
        "EccentricityOutLabelC", "PrecessionScrollBarC", "PrecessionDecreaseCanvasC", "PrecessionIncreaseCanvasC",
        "PrecessionLabelC3", "PrecessionOutLabelC", "LatitudeLabelA", "YearlyLatOutLabel1", "ObliquityScrollBarD",
        "ObliquityLabelD", "ObliquityDecreaseCanvasD", "ObliquityIncreaseCanvasD", "ObliquityOutLabelD",
        "EccentricityScrollBarD", "EccentricityLabelD", "EccentricityDecreaseCanvasD",
        "EccentricityIncreaseCanvasD", "EccentricityOutLabelD", "PrecessionScrollBarD", "PrecessionLabelD",
        "PrecessionDecreaseCanvasD", "PrecessionIncreaseCanvasD", "PrecessionOutLabelD",
        // 151 to 166
        "ObliquityLabelE", "EccentricityScrollBarE", "EccentricityDecreaseCanvasE", "EccentricityIncreaseCanvasE",
        "EccentricityLabelE", "EccentricityOutLabelE", "PrecessionScrollBarE", "PrecessionDecreaseCanvasE",
        "PrecessionIncreaseCanvasE", "AppVariableLabel3", "PrecessionOutLabelE2", "ResetPushButtonE",
        "ResetPushButtonD", "ResetPushButtonC", "ResetPushButtonB", "ResetPushButtonA",
    };
    // A reference to the static is returned, so callers such as mainWindowRecords iterate it
    // without copying.
    return order;
}

} // namespace orbilux::records
