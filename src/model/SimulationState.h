#pragma once

#include <array>
#include <span>
#include <string>

namespace orbilux {

// Tab indexes of the navigation panel. Entries 1..5 of the per-tab arrays
// belong to the simulation tabs; "About" has no entry.
enum NavigationTab : int {
    OverviewTab = 0,
    PlanetOrbitTab = 1,
    PlanetViewTab = 2,
    DailyTrendsTab = 3,
    YearlyTrendsTab = 4,
    EarthComparisonTab = 5,
    AboutTab = 6,
};

enum VariableCode : int {
    LatitudeVariable = 0,
    ObliquityVariable = 1,
    EccentricityVariable = 2,
    PrecessionVariable = 3,
};

inline constexpr int PerihelionSol = 4;
inline constexpr int SolsPerYear = 365;
inline constexpr double Undefined = -999; // an angle or a sol that has no value
inline constexpr double SolarConstant = 1367; // W/m² at one semi-major axis

// The rounded constants the program computes with. They decide visible
// results (which sol is an equinox at precession 0 or 360, which hour counts
// as daylight at declination 0), so they are not the full-precision pi.
inline constexpr double RoundedPi = 3.141592654;
inline constexpr double RoundedDtR = RoundedPi / 180;

// A latitude as shown: "45.0ºN", "0.5ºS", and "0º" for the equator.
std::string latitudeText(double latitude);

// M = (s - 4) / 365 × 2 × Pi: the orbit angle of sol s, uniform in time,
// evaluated in exactly this order so every caller gets the same bits.
double orbitAngle(int sol, double pi);

// The planet's angle seen from the star (radians, 0 up to 2 × pi), from its
// offset dx along the major axis and y across it; Undefined when the planet
// sits on the star or an input is not a number.
double angleFromFocus(double dx, double y, double pi);

// An orbit by its axes: semi-major a, semi-minor b, and c from the centre to
// the star, which sits at the focus (c, 0).
struct OrbitAxes {
    double a = 1;
    double b = 1;
    double c = 0;
};

// The orbit of semi-major axis 1 for an eccentricity: c = e × a,
// b = sqrt((1 − e × e) × (a × a)).
OrbitAxes unitOrbit(double eccentricity);

// Where the planet stands from the star on a sol: dx along the major axis,
// y across it.
struct OrbitPosition {
    double dx = 0;
    double y = 0;
};

// x = cos(M) × a − c, y = sin(M) × b with M = orbitAngle(sol, pi).
OrbitPosition orbitPosition(const OrbitAxes& orbit, int sol, double pi);

// One year of an orbit, sol by sol: the star's declination in degrees,
// sin(precession × dtr − θ) × obliquity with θ the angle from the star, and
// the distance to the star, into entries 1..365 of each table (both at least
// 366 long). The model's year and every view's own year come from here, so
// they agree to the bit.
void yearOfOrbit(const OrbitAxes& orbit, double obliquity, double precession, double pi,
                 double dtr, std::span<double> declinations, std::span<double> distances);

// The main window's simulation state: the per-tab parameter sets and their
// texts, the orbit values, the year tables and the working values the
// diagrams share, with the operations that fill them. Every operation given a
// tab outside 0..5 changes nothing.
class SimulationState {
public:
    static constexpr int TabCount = 6;
    template <typename T> using PerTab = std::array<T, TabCount>;

    static bool isValidTab(int tab) { return tab >= 0 && tab < TabCount; }

    std::string VariableOut;          // never assigned; drawn as an empty text
    std::string DateOut;              // the shown tab's sol as text
    std::array<int, 25> SunSolNight{}; // 1 where the star is above the horizon at hourly position K
    double Declination = 0;           // degrees, from the last CalculateDeclination
    int CurrentPanelNumber = 0;
    std::string CR;
    std::string Tab;
    std::string ChallengeString;
    double Pi = 0;                    // set when the main window opens
    double DtR = 0;
    PerTab<double> Obliquity{};       // degrees
    PerTab<double> Latitude{};        // degrees, north positive
    PerTab<double> Eccentricity{};
    PerTab<double> Precession{};      // degrees
    PerTab<double> MajorEllipticalAxis{}; // in the last caller's length unit
    PerTab<double> MinorEllipticalAxis{};
    PerTab<double> cFocus{};
    PerTab<double> ThetaFocus{};      // radians
    double rLong = 0;                 // the orbit view's current latitude-circle ellipse
    double rShort = 0;
    double xEllCenter = 0;
    double yEllCenter = 0;
    int AmountLatitudeCircleToDraw = 0;
    std::array<double, 361> EllipseX{};
    std::array<double, 361> EllipseY{};
    PerTab<std::string> LatitudeOut;
    PerTab<std::string> ObliquityOut;
    PerTab<std::string> EccentricityOut;
    PerTab<std::string> PrecessionOut;
    double YearlyLat1 = 0;
    double YearlyLat2 = 0;
    std::array<double, 367> yDec{};   // sols 1..365; 0 copies 365, 366 copies 1
    int SolWinterSolstice = 0;
    int solSummerSolistice = 0;
    int solSpringEquinox = 0;         // -999 when there is none
    int solFallEquinox = 0;
    int solsSpring = 0;
    int solsWinter = 0;
    int solsFall = 0;
    int solsSummer = 0;
    std::array<double, 366> rDistance{}; // sols 1..365, in semi-major axes
    std::array<double, 366> eDistance{};

    // Turns a scroll-bar position into one parameter of one tab and its text.
    void UpdateVariableOutput(int tab, int code, int units);

    // The tab's orbit ellipse for semi-major axis a: star at (cFocus, 0).
    void CalculateOrbitalParameters(int tab, double a);

    // ThetaFocus and Declination for the planet at (x, y) from the orbit's centre.
    void CalculateDeclination(int tab, double x, double y);

    // yDec and rDistance for the whole year, the solstice and equinox sols and
    // the four northern season lengths.
    void CalculateYearOfDeclinations(int tab);

    // SunSolNight for the current Declination and the tab's latitude, tested in
    // a pixel geometry sized from the Daily Trends canvas width.
    void SunAboveBelowHorizon(int tab, int canvasWidth);

    // Earth's parameters and their texts on tabs 1..5, as the window opens.
    void setStartingParameters();
    // Pi, then DtR: the last thing the window's open step does.
    void setAngleConstants();
};

} // namespace orbilux
