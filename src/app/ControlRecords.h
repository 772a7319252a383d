#pragma once

#include "model/SimulationState.h"
#include "toolkit/LayoutRecord.h"
#include "toolkit/PictureLibrary.h"

#include <string>
#include <vector>

// The main window's controls as data: one maker per control kind that holds
// the values every control of the kind shares, and one table per tab page.
namespace orbilux::records {

// Pages of the navigation panel, counted from 1 (0 is the window itself):
// the page of a tab is its index + 1.
inline constexpr int WindowPage = 0;
inline constexpr int OverviewPage = OverviewTab + 1;
inline constexpr int PlanetOrbitPage = PlanetOrbitTab + 1;
inline constexpr int PlanetViewPage = PlanetViewTab + 1;
inline constexpr int DailyTrendsPage = DailyTrendsTab + 1;
inline constexpr int YearlyTrendsPage = YearlyTrendsTab + 1;
inline constexpr int EarthComparisonPage = EarthComparisonTab + 1;
inline constexpr int AboutPage = AboutTab + 1;

struct At {
    int left;
    int top;
};

struct Range {
    int minimum;
    int maximum;
    int value;
};

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Navy{0x00, 0x00, 0x3F};
inline constexpr Rgb Latitude1Red{0xFB, 0x01, 0x06};
inline constexpr Rgb Latitude2Blue{0x00, 0x00, 0xFE};

inline constexpr const char* LogoHelpTag = "Click for Big Ideas of Tab";
inline constexpr const char* LogoPicture = QuendrysmallPicture;

// Help tags of the step buttons: what one press does.
inline constexpr const char* SolLess = "-1 Sol";
inline constexpr const char* SolMore = "+1 Sol";
inline constexpr const char* LatitudeSouth = "0.5º South";
inline constexpr const char* LatitudeNorth = "0.5º North";
inline constexpr const char* ObliquityLess = "0.5º less obliquity";
inline constexpr const char* ObliquityMore = "0.5º more obliquity";
inline constexpr const char* EccentricityLess = "0.001 less eccentricity";
inline constexpr const char* EccentricityMore = "0.001 more eccentricity";
inline constexpr const char* PrecessionLess = "1º less precession";
inline constexpr const char* PrecessionMore = "1º more precession";

// Help tags of the scroll bars that carry one: the parameter they set.
inline constexpr const char* NoTag = "";
inline constexpr const char* SolTag = "Sol";
inline constexpr const char* LatitudeTag = "Latitude";
inline constexpr const char* ObliquityTag = "Obliquity";
inline constexpr const char* EccentricityTag = "Eccentricity";
inline constexpr const char* PrecessionTag = "Precession";

// Starting scroll positions: sol 1, 45ºN, 45ºS, 23.5º, 0.017, 256º.
inline constexpr Range SolRange{1, 365, 1};
inline constexpr Range LatitudeRange{0, 360, 270};
inline constexpr Range SouthLatitudeRange{0, 360, 90};
inline constexpr Range ObliquityRange{0, 180, 47};
inline constexpr Range EccentricityRange{0, 300, 17};
inline constexpr Range PrecessionRange{0, 360, 256};

LayoutRecord diagramCanvas(const std::string& name, int page, int tabIndex, At at, int width, int height);
LayoutRecord stepCanvas(const std::string& name, int page, int tabIndex, At at, const std::string& helpTag);
LayoutRecord logoCanvas(const std::string& name, int page, int tabIndex, At at);
LayoutRecord scrollBar(const std::string& name, int page, int tabIndex, At at, int width, Range range, int pageStep,
                       const std::string& helpTag);
LayoutRecord label(const std::string& name, int page, int tabIndex, At at, int width, const std::string& text,
                   TextAlign align, Rgb color, int size = 16, bool bold = false, bool multiline = false);
LayoutRecord popupMenu(const std::string& name, int page, int tabIndex, At at, int width,
                       std::vector<std::string> items);
LayoutRecord checkBox(const std::string& name, int page, int tabIndex, At at, int width, const std::string& caption,
                      bool checked, const std::string& helpTag);
LayoutRecord textArea(const std::string& name, int page, int tabIndex, At at, int width, int height);
LayoutRecord pushButton(const std::string& name, int page, int tabIndex, At at, int width, const std::string& caption);
LayoutRecord resetButton(const std::string& name, int page, int tabIndex, At at, int width);

// The tables, one per page (the tab panel with "Overview" and "About" in one).
std::vector<LayoutRecord> panelOverviewAboutControls();
std::vector<LayoutRecord> planetOrbitControls();
std::vector<LayoutRecord> planetViewControls();
std::vector<LayoutRecord> dailyTrendsControls();
std::vector<LayoutRecord> yearlyTrendsControls();
std::vector<LayoutRecord> earthComparisonControls();

// The names of all controls in the order they are created, which is also
// the order they lie above each other.
const std::vector<std::string>& creationOrder();

// Every record of the main window, in creation order.
std::vector<LayoutRecord> mainWindowRecords();

} // namespace orbilux::records
