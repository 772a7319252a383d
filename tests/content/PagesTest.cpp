/*
 * Tests how the Overview pages and the About page draw by running each on a RecordingContext and
 * inspecting the recorded draw calls. Text pages are checked line by line against their PageLine
 * tables, and the canvas height picks each line's short or tall baseline; the ground rectangle
 * must come first and cover the whole canvas. Picture pages get a PictureFolder of small blue
 * images and are checked for their fills and the picture's rectangle. Further tests cover which
 * lines are bold, line spacing, the note beside the orbital parameters picture, pictures that
 * cannot be opened, pages with no item chosen, and where the About logo lands.
 */
#include "content/AboutPage.h"
#include "content/OverviewPages.h"
#include "toolkit/Fonts.h"
#include "toolkit/PictureLibrary.h"
#include "toolkit/RecordingContext.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orbilux {
namespace {

constexpr Rgb White{255, 255, 255};
constexpr Rgb Black{0, 0, 0};
// Canvas widths of the Overview and About pages; drawn text is checked against these.
constexpr int OverviewWidth = 962;
constexpr int AboutWidth = 984;

// A folder holding stand-ins for the four pictures, so a page can draw them.
struct PictureFolder {
    // QTemporaryDir removes itself by default, so the images go when the PictureFolder is
    // destroyed.
    QTemporaryDir dir;
    PictureFolder()
    {
        // Each image is saved as <name>.png in the folder that a PictureLibrary is then pointed
        // at.
        for (const char* name : {"PlanetsSolarIntensity", "PlanetOrbitalParameters", "MilankovitchCycles",
                                 "Quendrysmall"}) {
            QImage image(20, 10, QImage::Format_RGB32);
            image.fill(Qt::blue);
            image.save(dir.filePath(QString::fromLatin1(name) + ".png"));
        }
    }
};

// How far a drawn text reaches to the right, measured with the font the
// painter is given for it.
double rightEnd(const DrawCall& text)
{
    // Uses designFont with the recorded font, size and weight, so the measured width matches the
    // text as drawn.
    const QFontMetricsF metrics(designFont(text.font, text.textSize, text.bold));
    // The starting x plus the text's advance width gives its right end.
    return text.coords[0] + metrics.horizontalAdvance(QString::fromStdString(text.text));
}

struct TextPageCase {
    const char* name;
    int page; // -1: the About page
    int canvasHeight;
    // true when each line's tallY is expected, false for its shortY.
    bool tall;
    // Expected coordinates of the first and last text drawn.
    double firstX, firstY, lastX, lastY;
};

// Names the case in gtest output.
void PrintTo(const TextPageCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextPageTest : public testing::TestWithParam<TextPageCase> {};

TEST_P(TextPageTest, LaysItsLinesOutByTheCanvasHeight)
{
    const TextPageCase& c = GetParam();
    const bool about = c.page < 0;
    const int width = about ? AboutWidth : OverviewWidth;
    PictureFolder folder;
    PictureLibrary pictures({folder.dir.path()});
    RecordingContext g(width, c.canvasHeight);
    if (about)
        DrawAboutPage(g, c.canvasHeight, pictures);
    else
        DrawOverviewPage(g, {c.page, c.canvasHeight}, pictures);

    const std::vector<DrawCall> texts = g.callsOfKind(DrawCall::Text);
    // Chooses the line table that matches the page drawn: About, the introduction, or otherwise
    // the assumptions.
    const std::span<const PageLine> lines =
        about ? aboutLines() : c.page == IntroductionPage ? introductionLines() : assumptionsLines();
    ASSERT_EQ(texts.size(), lines.size());
    EXPECT_EQ(texts.front().coords, (std::vector<double>{c.firstX, c.firstY}));
    EXPECT_EQ(texts.back().coords, (std::vector<double>{c.lastX, c.lastY}));

    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawCall& t = texts[i];
        SCOPED_TRACE(t.text);
        EXPECT_EQ(t.text, lines[i].text);
        // tall chooses which of the line's two baselines is expected; x is checked only for the
        // first and last lines.
        EXPECT_EQ(t.coords[1], c.tall ? lines[i].tallY : lines[i].shortY);
        EXPECT_EQ(t.color, Black);
        EXPECT_EQ(t.font, "Helvetica");
        EXPECT_EQ(t.textSize, 20);
        // Leaves a four-pixel margin at the right edge.
        EXPECT_LE(rightEnd(t), width - 4) << "runs past the canvas's edge";
        if (i > 0) {
            EXPECT_GT(t.coords[1], texts[i - 1].coords[1]) << "lines out of order";
        }
    }

    // Ground first, over the whole canvas.
    const DrawCall& ground = g.calls().front();
    EXPECT_EQ(ground.kind, DrawCall::FilledRect);
    EXPECT_EQ(ground.color, about ? AboutGround : White);
    // The ground spans exactly width × canvas height, starting at the origin.
    EXPECT_EQ(ground.coords, (std::vector<double>{0, 0, double(width), double(c.canvasHeight)}));
}

// 561 and 690 are the canvases' design heights; 505 and 634 their heights in
// the smallest window.
INSTANTIATE_TEST_SUITE_P(
    BoundaryHeights, TextPageTest,
    testing::Values(TextPageCase{"IntroductionJustBelowDesignIsShort", IntroductionPage, 560, false, 30, 30, 50, 450},
                    TextPageCase{"IntroductionAtDesignIsTall", IntroductionPage, 561, true, 40, 30, 60, 500},
                    TextPageCase{"IntroductionInSmallestWindow", IntroductionPage, 505, false, 30, 30, 50, 450},
                    TextPageCase{"IntroductionInTallWindow", IntroductionPage, 1400, true, 40, 30, 60, 500},
                    TextPageCase{"AssumptionsJustBelowDesignIsShort", AssumptionsPage, 560, false, 40, 30, 40, 470},
                    TextPageCase{"AssumptionsAtDesignIsTall", AssumptionsPage, 561, true, 40, 30, 40, 520},
                    TextPageCase{"AssumptionsInSmallestWindow", AssumptionsPage, 505, false, 40, 30, 40, 470},
                    TextPageCase{"AboutJustBelowDesignIsShort", -1, 689, false, 20, 30, 20, 520},
                    TextPageCase{"AboutAtDesignIsTall", -1, 690, true, 20, 30, 20, 660},
                    TextPageCase{"AboutInSmallestWindow", -1, 634, false, 20, 30, 20, 520}),
    [](const testing::TestParamInfo<TextPageCase>& info) { return std::string(info.param.name); });

// Which lines are bold: the introduction's title and tab names, the
// assumptions' title, nothing on About.
TEST(TextPageWeights, BoldOnlyWhereThePageSaysSo)
{
    // An empty library, since only text weights are checked here.
    PictureLibrary none;
    // Draws one page on a 962 × 561 canvas and returns the text of each bold call, in drawing
    // order.
    const auto boldTexts = [&](auto draw) {
        RecordingContext g(OverviewWidth, 561);
        draw(g);
        std::vector<std::string> bold;
        for (const DrawCall& t : g.callsOfKind(DrawCall::Text))
            if (t.bold)
                bold.push_back(t.text);
        return bold;
    };
    EXPECT_EQ(boldTexts([&](GraphicsContext& g) { DrawOverviewPage(g, {IntroductionPage, 561}, none); }),
              (std::vector<std::string>{"The Orbilux", "Planet's Orbit", "Planet View", "Daily Trends",
                                        "Yearly Trends", "Earth Comparison"}));
    EXPECT_EQ(boldTexts([&](GraphicsContext& g) { DrawOverviewPage(g, {AssumptionsPage, 561}, none); }),
              (std::vector<std::string>{"Assumptions and Limitations of Simulations"}));
    // About is drawn on the Overview width here; only its weights matter.
    EXPECT_TRUE(boldTexts([&](GraphicsContext& g) { DrawAboutPage(g, 690, none); }).empty());
}

// Lines on the same baseline in one layout would print over each other.
TEST(TextPageLayouts, NoTwoLinesShareABaseline)
{
    // Checks each layout's table directly, without drawing.
    for (const std::span<const PageLine> lines : {introductionLines(), assumptionsLines(), aboutLines()}) {
        for (std::size_t i = 1; i < lines.size(); ++i) {
            // Consecutive baselines must climb by at least 25 pixels in both the short and the
            // tall layout.
            EXPECT_GE(lines[i].shortY - lines[i - 1].shortY, 25) << lines[i].text;
            EXPECT_GE(lines[i].tallY - lines[i - 1].tallY, 25) << lines[i].text;
        }
    }
}

struct PicturePageCase {
    const char* name;
    int page;
    std::vector<double> picture; // left, top, width, height on 962 × 561
};

void PrintTo(const PicturePageCase& c, std::ostream* os)
{
    *os << c.name;
}

class PicturePageTest : public testing::TestWithParam<PicturePageCase> {};

TEST_P(PicturePageTest, FillsItsGroundThenDrawsThePictureIntoItsRectangle)
{
    const PicturePageCase& c = GetParam();
    PictureFolder folder;
    PictureLibrary pictures({folder.dir.path()});
    RecordingContext g(OverviewWidth, 561);
    DrawOverviewPage(g, {c.page, 561}, pictures);

    const std::vector<DrawCall> fills = g.callsOfKind(DrawCall::FilledRect);
    // Exactly two fills are expected, and the second paints the picture-page ground over the whole
    // canvas.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].color, PicturePageGround);
    EXPECT_EQ(fills[1].coords, (std::vector<double>{0, 0, 962, 561}));
    const std::vector<DrawCall> drawn = g.callsOfKind(DrawCall::Picture);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].coords, c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    DesignSize, PicturePageTest,
    testing::Values(PicturePageCase{"SolarIntensityLeavesSixtyAboveAndBelow", SolarIntensityPage, {0, 60, 962, 441}},
                    PicturePageCase{"OrbitalParametersRunsFiftyPastTheBottom", OrbitalParametersPage,
                                    {0, 50, 762, 561}},
                    PicturePageCase{"MilankovitchLeavesHundredAboveSixtyBelow", MilankovitchCyclesPage,
                                    {0, 100, 962, 401}}),
    [](const testing::TestParamInfo<PicturePageCase>& info) { return std::string(info.param.name); });

TEST(OrbitalParametersNote, FiveRegularLinesCentredOnHalfTheHeightBesideThePicture)
{
    PictureFolder folder;
    PictureLibrary pictures({folder.dir.path()});
    RecordingContext g(OverviewWidth, 561);
    DrawOverviewPage(g, {OrbitalParametersPage, 561}, pictures);
    const std::vector<DrawCall> texts = g.callsOfKind(DrawCall::Text);
    ASSERT_EQ(texts.size(), 5u);
    const double baselines[] = {230.5, 255.5, 280.5, 305.5, 330.5}; // 561 / 2 lies between pixels
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(texts[i].text);
        EXPECT_EQ(texts[i].text, OrbitalParametersNote[i]);
        // Each note line starts at x 782, twenty right of the 762-wide picture, and the baselines
        // step by 25 around 280.5.
        EXPECT_EQ(texts[i].coords, (std::vector<double>{782, baselines[i]}));
        EXPECT_FALSE(texts[i].bold);
        EXPECT_EQ(texts[i].color, Black);
        // The note need only stay within the canvas width, without the text pages' four-pixel
        // margin.
        EXPECT_LE(rightEnd(texts[i]), OverviewWidth);
    }
}

// A picture that cannot be opened leaves the page's ground; each paint asks
// for it again.
TEST(MissingPicture, LeavesTheGroundAndIsLookedForAgainNextPaint)
{
    // An empty folder, so every picture open fails.
    QTemporaryDir empty;
    PictureLibrary pictures({empty.path()});
    for (int page : {SolarIntensityPage, OrbitalParametersPage, MilankovitchCyclesPage}) {
        RecordingContext g(OverviewWidth, 561);
        // openAttempts counts tries to open a picture; it is read before the draw.
        const int before = pictures.openAttempts();
        ASSERT_NO_THROW(DrawOverviewPage(g, {page, 561}, pictures));
        EXPECT_TRUE(g.callsOfKind(DrawCall::Picture).empty());
        const std::vector<DrawCall> fills = g.callsOfKind(DrawCall::FilledRect);
        ASSERT_EQ(fills.size(), 2u);
        EXPECT_EQ(fills.back().color, PicturePageGround) << "page " << page;
        // Second draw on the same recorder, only to count a fresh open attempt.
        DrawOverviewPage(g, {page, 561}, pictures);
        // Two draws make two attempts, so a failed open is not remembered between paints.
        EXPECT_EQ(pictures.openAttempts(), before + 2) << "page " << page;
    }
    RecordingContext about(AboutWidth, 690);
    ASSERT_NO_THROW(DrawAboutPage(about, 690, pictures));
    EXPECT_TRUE(about.callsOfKind(DrawCall::Picture).empty());
    // About still draws all 16 of its text lines without its picture.
    EXPECT_EQ(about.callsOfKind(DrawCall::Text).size(), 16u);
}

TEST(OverviewPageChoice, NoItemChosenLeavesTheCanvasWhite)
{
    PictureFolder folder;
    PictureLibrary pictures({folder.dir.path()});
    // -1 and 5 name no page, so only the white ground is drawn.
    for (int page : {-1, 5}) {
        RecordingContext g(OverviewWidth, 561);
        DrawOverviewPage(g, {page, 561}, pictures);
        ASSERT_EQ(g.calls().size(), 1u) << "page " << page;
        EXPECT_EQ(g.calls()[0].color, White);
    }
}

TEST(AboutLogo, DrawnAt150By55AfterTheLinesInEitherLayout)
{
    PictureFolder folder;
    PictureLibrary pictures({folder.dir.path()});
    // The logo's top follows the layout: 440 in the short one at 689, 520 in the tall one at 690
    // and above.
    for (const auto& [height, top] : {std::pair{689, 440.0}, std::pair{690, 520.0}, std::pair{1200, 520.0}}) {
        RecordingContext g(AboutWidth, height);
        DrawAboutPage(g, height, pictures);
        // The logo must be the last call drawn.
        ASSERT_EQ(g.calls().back().kind, DrawCall::Picture) << height;
        EXPECT_EQ(g.calls().back().coords, (std::vector<double>{250, top, 150, 55})) << height;
    }
}

} // namespace
} // namespace orbilux
