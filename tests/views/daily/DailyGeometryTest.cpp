// The geometry of the daily views: sky circle, the hourly suns' places and
// colours, the map view's path and hour labels.
#include "DailyTestSupport.h"

#include <cmath>
#include <vector>

namespace orbilux {
namespace {

// The radius is 300 scaled by the smaller of width / 700 and height / 687. So 700 × 685 gives 685
// × 300 / 687 ≈ 299.1, and 350 × 685 gives 350 × 300 / 700 = 150. The centre is width / 2 and
// height / 2 truncated, so a width of 701 gives 350 and a height of 685 gives 342.
TEST(DailyGeometry, SkyCircleFollowsTheContextsSmallerSide)
{
    struct Row {
        const char* why;
        int width, height;
        double radius, xc, yc;
    };
    const Row rows[] = {
        {"canvas: the height decides", 700, 685, 685.0 * 300 / 687, 350, 342},
        {"export picture", 800, 700, 700.0 * 300 / 687, 400, 350},
        {"design size: exactly 300", 700, 687, 300, 350, 343},
        {"narrow: the width decides", 350, 685, 350.0 * 300 / 700, 175, 342},
        {"odd width truncates the centre", 701, 687, 300, 350, 343},
    };
    for (const Row& r : rows) {
        const DailyTrendsLayout layout = dailyTrendsLayout(r.width, r.height);
        // The comparison is exact, not EXPECT_NEAR, so each expected quotient must match the
        // layout's result to the last bit.
        EXPECT_EQ(layout.circleRadius, r.radius) << r.why;
        EXPECT_EQ(layout.xCircleCenter, r.xc) << r.why;
        EXPECT_EQ(layout.yCircleCenter, r.yc) << r.why;
    }
}

struct SunRow {
    int i;
    double x, y;
    Rgb color;
};

// Only the steps listed in rows are checked, so a case may pin a few of the seven steps and leave
// the rest free. why and side go into every failure message.
void expectSuns(const std::array<HourlySun, 7>& suns, const std::vector<SunRow>& rows, const char* why,
                const char* side)
{
    for (const SunRow& r : rows) {
        // r.i indexes the seven-step array and must lie in 0 to 6.
        const HourlySun& sun = suns[size_t(r.i)];
        EXPECT_EQ(sun.at.x, r.x) << why << ", " << side << " step " << r.i;
        EXPECT_EQ(sun.at.y, r.y) << why << ", " << side << " step " << r.i;
        EXPECT_EQ(sun.color, r.color) << why << ", " << side << " step " << r.i;
    }
}

// Suns run from the line's midpoint (step 0) out to noon or midnight (step 6). In the 45N equinox
// case the noon-side x offsets from step 0 are 55, 106, 150, 183, 204 and 212. These fit 212 ×
// sin(15° × step), one hour of hour angle per step.
TEST(DailyGeometry, NorthSouthLineAndSuns)
{
    const DailyTrendsWorkingValues w = canvasValues();
    struct Case {
        const char* why;
        double latitude, declination;
        PointD noon, midnight;
        std::vector<SunRow> noonSide, midnightSide;
    };
    // On the 700 × 685 canvas the centre is (350, 342) and R ≈ 299.1. At the equator, noon sits
    // 300 rows above the centre at y 42 and midnight 299 below at 641. In the solstice case the
    // line's midpoint has left the centre.
    const Case cases[] = {
        {"45N at an equinox: day and night halves split at the centre", 45, 0, {561, 130}, {138, 553},
         {{0, 349, 341, SunUp}, {1, 404, 286, SunUp}, {2, 455, 235, SunUp}, {3, 499, 191, SunUp},
          {4, 532, 158, SunUp}, {5, 553, 137, SunUp}, {6, 561, 130, SunUp}},
         {{0, 349, 341, SunUp}, {1, 294, 396, NorthSouthGrey}, {2, 243, 447, NorthSouthGrey},
          {3, 199, 491, NorthSouthGrey}, {4, 166, 524, NorthSouthGrey}, {5, 145, 545, NorthSouthGrey},
          {6, 138, 553, NorthSouthGrey}}},
        {"45N at the summer solstice: up at 5 and 19 o'clock, not at 4 and 20", 45, 23.5, {459, 63},
         {71, 451}, {{6, 459, 63, SunUp}}, {{1, 214, 307, SunUp}, {2, 167, 354, NorthSouthGrey}}},
        {"45S mirrors 45N", -45, 0, {138, 130}, {561, 553}, {{0, 349, 341, SunUp}, {1, 294, 286, SunUp}, {6, 138, 130, SunUp}},
         {{6, 561, 553, NorthSouthGrey}}},
        {"equator: the line stands upright", 0, 0, {350, 42}, {349, 641},
         {{0, 349, 341, SunUp}, {6, 350, 42, SunUp}}, {{0, 349, 341, SunUp}, {6, 349, 641, NorthSouthGrey}}},
    };
    for (const Case& c : cases) {
        // 685 is the context height, which the horizon-row colouring uses apart from the circle's
        // truncated centre.
        const NorthSouthSuns suns = northSouthSuns(w, c.latitude, c.declination, RoundedDtR, 685);
        EXPECT_EQ(suns.noon.x, c.noon.x) << c.why;
        EXPECT_EQ(suns.noon.y, c.noon.y) << c.why;
        EXPECT_EQ(suns.midnight.x, c.midnight.x) << c.why;
        EXPECT_EQ(suns.midnight.y, c.midnight.y) << c.why;
        expectSuns(suns.noonSide, c.noonSide, c.why, "noon side");
        expectSuns(suns.midnightSide, c.midnightSide, c.why, "midnight side");
    }
}

// At 90° the line lies flat at 342 − R × sin 10° ≈ 342 − 51.9, which rounds to 290. That is above
// the horizon row, so all fourteen suns are up.
TEST(DailyGeometry, NorthSouthAtThePoleTheWholeDayIsUp)
{
    const NorthSouthSuns suns = northSouthSuns(canvasValues(), 90, 10, RoundedDtR, 685);
    EXPECT_EQ(suns.noon.y, 290);
    EXPECT_EQ(suns.midnight.y, 290);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(suns.noonSide[i].color, SunUp) << i;
        EXPECT_EQ(suns.midnightSide[i].color, SunUp) << i;
    }
}

// A sun on the horizon row counts as up on the noon side when the height is
// odd (y < H / 2) and as down on the midnight side (y < the truncated centre);
// on an even height both count as down.
TEST(DailyGeometry, NorthSouthSunOnTheHorizonRow)
{
    struct Case {
        const char* why;
        int height;
        Rgb noonSide, midnightSide;
    };
    // With 685 rows, H / 2 is 342.5 and the truncated centre is 342. A sun at y 342 passes y <
    // 342.5 on the noon side but fails y < 342 on the midnight side. With 686 rows both bounds are
    // 343, and y 343 fails both.
    const Case cases[] = {{"odd height", 685, SunUp, NorthSouthGrey},
                          {"even height", 686, NorthSouthGrey, NorthSouthGrey}};
    for (const Case& c : cases) {
        const DailyTrendsWorkingValues w = canvasValues(700, c.height);
        // found also stops the sweep at the first declination whose midpoint lands on the centre
        // row. EXPECT_TRUE(found) fails if none of the 201 steps from −1° to 1° does.
        bool found = false;
        // The circle's midpoint moves with the declination; find where it lies on the row.
        for (int hundredths = -100; hundredths <= 100 && !found; ++hundredths) {
            const NorthSouthSuns suns = northSouthSuns(w, 45, hundredths / 100.0, RoundedDtR, c.height);
            if (suns.noonSide[0].at.y != w.yCircleCenter)
                continue;
            found = true;
            EXPECT_EQ(suns.noonSide[0].color, c.noonSide) << c.why;
            EXPECT_EQ(suns.midnightSide[0].color, c.midnightSide) << c.why;
        }
        EXPECT_TRUE(found) << c.why;
    }
}

// k counts hours backwards from 6 o'clock at the east end: k 6 is midnight at the bottom, k 12 is
// 18 o'clock at the west end and k 18 is noon at the top. At the 45N equinox, suns k 1 to 11 lie
// below the centre row; the other 13, both horizon ends included, are up.
TEST(DailyGeometry, EastWestEllipseAndSuns)
{
    const DailyTrendsWorkingValues w = canvasValues();
    struct Row {
        int k;
        double x, y;
        Rgb color;
    };
    struct Case {
        const char* why;
        double latitude, declination;
        std::vector<Row> rows;
        int yellow;
    };
    // Up from 5 to 19 o'clock is 15 hours counted inclusively, hence 15 yellow suns. At the pole
    // all 24 suns lie on row 290, the same row as the north/south view's flat line.
    const Case cases[] = {
        {"45N at an equinox: eleven suns below the horizon", 45, 0,
         {{0, 649, 341, SunUp}, {18, 350, 130, SunUp}, {12, 50, 341, SunUp}, {1, 638, 396, EastWestGrey},
          {6, 349, 553, EastWestGrey}, {11, 61, 396, EastWestGrey}},
         13},
        {"45N at the summer solstice: up from 5 to 19 o'clock", 45, 23.5,
         {{1, 614, 307, SunUp}, {11, 85, 307, SunUp}, {2, 587, 354, EastWestGrey}, {10, 112, 354, EastWestGrey},
          {18, 350, 63, SunUp}, {6, 349, 451, EastWestGrey}},
         15},
        {"north pole: one row above the horizon", 90, 10,
         {{0, 644, 290, SunUp}, {18, 350, 290, SunUp}, {6, 349, 290, SunUp}, {12, 55, 290, SunUp}}, 24},
    };
    for (const Case& c : cases) {
        const EastWestSuns suns = eastWestSuns(w, c.latitude, c.declination, RoundedDtR, 685);
        for (const Row& r : c.rows) {
            const HourlySun& sun = suns.suns[size_t(r.k)];
            EXPECT_EQ(sun.at.x, r.x) << c.why << ", sun " << r.k;
            EXPECT_EQ(sun.at.y, r.y) << c.why << ", sun " << r.k;
            EXPECT_EQ(sun.color, r.color) << c.why << ", sun " << r.k;
        }
        // A bool adds as 0 or 1, so yellow counts the SunUp suns among all 24.
        int yellow = 0;
        for (const HourlySun& sun : suns.suns)
            yellow += sun.color == SunUp;
        EXPECT_EQ(yellow, c.yellow) << c.why;
    }
}

TEST(DailyGeometry, EastWestAtTheEquatorIsACircleOfRadiusRCosDeclination)
{
    const DailyTrendsWorkingValues w = canvasValues();
    const EastWestSuns suns = eastWestSuns(w, 0, 20, RoundedDtR, 685);
    // At latitude 0 the path's half-width and half-height both equal R × cos 20° ≈ 281.1, and the
    // path stays centred on the sky circle's row.
    const double expected = w.circleRadius * std::cos(20 * RoundedDtR);
    EXPECT_NEAR(suns.path.halfWidth, expected, 1e-6);
    EXPECT_NEAR(suns.path.halfHeight, expected, 1e-6);
    EXPECT_NEAR(suns.path.centreY, w.yCircleCenter, 1e-6);
}

// The rows fit centreY = 342 − R·cos(latitude)·sin(declination), halfWidth = R·cos(declination)
// and halfHeight = R·cos(declination)·sin(latitude). A smaller y is further north, so a positive
// declination moves the path up.
TEST(DailyGeometry, MapPathIsTheSkyProjectedOntoTheGround)
{
    const DailyTrendsWorkingValues w = canvasValues();
    const double r = w.circleRadius;
    struct Row {
        const char* why;
        double latitude, declination, centreY, halfWidth, halfHeight;
    };
    const Row rows[] = {
        {"45N at an equinox: centred, flattened by sin 45", 45, 0, 342, r, r * std::sin(45 * RoundedDtR)},
        {"pole: a circle of radius R cos dec", 90, 10, 342, r * std::cos(10 * RoundedDtR),
         r * std::cos(10 * RoundedDtR)},
        {"equator: a flat segment north of the centre in northern summer", 0, 20,
         342 - r * std::sin(20 * RoundedDtR), r * std::cos(20 * RoundedDtR), 0},
        {"45N in summer: the path moves north", 45, 23.5,
         342 - r * std::cos(45 * RoundedDtR) * std::sin(23.5 * RoundedDtR), r * std::cos(23.5 * RoundedDtR),
         r * std::cos(23.5 * RoundedDtR) * std::sin(45 * RoundedDtR)},
    };
    for (const Row& row : rows) {
        const PathEllipse path = mapPath(w, row.latitude, row.declination, RoundedDtR);
        EXPECT_NEAR(path.centreY, row.centreY, 1e-6) << row.why;
        EXPECT_NEAR(path.halfWidth, row.halfWidth, 1e-6) << row.why;
        EXPECT_NEAR(path.halfHeight, row.halfHeight, 1e-6) << row.why;
    }
}

// Hours run (6 + k) mod 24 in the north and (6 − k) mod 24 in the south, with midnight written
// "00" in the south. Labels of suns 1 to 11 sit 18 below their point, those of 13 to 23 sit 12
// above, and both ends sit 8 below.
TEST(DailyGeometry, MapHourLabelsRunClockwiseInTheNorthAndBackInTheSouth)
{
    struct Row {
        const char* why;
        int k;
        double latitude;
        const char* text;
        int dx, dy;
    };
    const Row rows[] = {
        {"east end", 0, 45, "6", 8, 8},
        {"south of the east end", 1, 45, "7", -4, 18},
        {"noon at the bottom in the north", 6, 45, "12", -8, 18},
        {"west end", 12, 45, "18", -18, 8},
        {"midnight at the top in the north", 18, 45, "0", -4, -12},
        {"last", 23, 45, "5", -4, -12},
        {"the equator counts as north", 6, 0, "12", -8, 18},
        {"midnight at the bottom in the south reads 00", 6, -30, "00", -8, 18},
        {"hours fall after midnight in the south", 7, -30, "23", -8, 18},
        {"and reach 19 before the west end", 11, -30, "19", -8, 18},
        {"noon at the top in the south", 18, -30, "12", -4, -12},
        {"between noon and 18 in the south", 13, -30, "17", -8, -12},
    };
    for (const Row& r : rows) {
        const HourLabel label = mapHourLabel(r.k, r.latitude);
        EXPECT_EQ(label.text, r.text) << r.why;
        EXPECT_EQ(label.dx, r.dx) << r.why;
        EXPECT_EQ(label.dy, r.dy) << r.why;
    }
}

// position is the latitude bar, twice the latitude plus 180, so 360 is 90N and 0 is 90S. Only
// those two ends replace the given names; one step in from either, or any other position such as
// 200, keeps the names as passed.
TEST(DailyGeometry, HorizonEndsFollowTheLatitudeBar)
{
    struct Row {
        const char* why;
        int position;
        const char* left;
        const char* right;
    };
    const Row rows[] = {
        {"north pole: south every way", 360, "S", "S"},
        {"south pole: north every way", 0, "N", "N"},
        {"one step off the south pole", 1, "N", "S"},
        {"one step off the north pole", 359, "N", "S"},
    };
    for (const Row& r : rows) {
        const HorizonEnds ends = horizonEnds(r.position, "N", "S");
        EXPECT_STREQ(ends.left, r.left) << r.why;
        EXPECT_STREQ(ends.right, r.right) << r.why;
    }
    EXPECT_STREQ(horizonEnds(200, "W", "E").left, "W");
}

} // namespace
} // namespace orbilux
