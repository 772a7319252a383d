// The build must leave the logo, the Overview pictures and the seven support
// documents beside the orbilux executable, under the exact names the program
// opens.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

const QString kRuntimeDir = QStringLiteral(ORBILUX_RUNTIME_DIR);

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ResourcesTest, LogoIsATransparentTwiceSizePictureForA150By55Canvas)
{
    const QImage logo(kRuntimeDir + QStringLiteral("/pictures/Quendrysmall.png"));
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(300, 110));
    ASSERT_TRUE(logo.hasAlphaChannel());

    // Clear corners let it sit on every background; the ink in between must
    // be a real drawing: a fair share of the canvas, dark text and a warm star.
    for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 109), QPoint(299, 109)})
        EXPECT_EQ(qAlpha(logo.pixel(corner)), 0) << corner.x() << "," << corner.y();
    int inked = 0;
    int dark = 0;
    int warm = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QColor c = logo.pixelColor(x, y);
            if (c.alpha() < 200)
                continue;
            ++inked;
            dark += c.lightness() < 80;
            warm += c.red() > 200 && c.green() > 120 && c.blue() < 100;
        }
    }
    const int area = logo.width() * logo.height();
    EXPECT_GT(inked, area / 10);
    EXPECT_LT(inked, area / 2);
    EXPECT_GT(dark, area / 50);
    EXPECT_GT(warm, area / 100);
}

struct OverviewPicture {
    const char* name;
    QSize size; // twice the rectangle the page shows it in at the design size
};

class OverviewPictureTest : public testing::TestWithParam<OverviewPicture> {};

TEST_P(OverviewPictureTest, IsADoubleSizeDrawingOnThePagesGround)
{
    const QImage picture(kRuntimeDir + QStringLiteral("/pictures/") + QString::fromLatin1(GetParam().name) + ".png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), GetParam().size);

    // Its corners are the page's own ground, so the bands around it run on
    // seamlessly; in between it must hold a real drawing.
    const QColor ground(243, 242, 232);
    for (const QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)})
        EXPECT_EQ(picture.pixelColor(corner), ground) << corner.x() << "," << corner.y();
    int inked = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            inked += picture.pixelColor(x, y) != ground;
    EXPECT_GT(inked, picture.width() * picture.height() / 4 / 10);
}

INSTANTIATE_TEST_SUITE_P(ThreePages, OverviewPictureTest,
                         testing::Values(OverviewPicture{"PlanetsSolarIntensity", {1924, 882}},
                                         OverviewPicture{"PlanetOrbitalParameters", {1524, 1122}},
                                         OverviewPicture{"MilankovitchCycles", {1924, 802}}),
                         [](const testing::TestParamInfo<OverviewPicture>& info) {
                             return std::string(info.param.name);
                         });

// The page lets this picture run 50 points (100 pixels) past the canvas's
// bottom edge: nothing may be drawn there.
TEST(OverviewPictureTest, OrbitalParametersLeaveTheirLowestFiftyPointsEmpty)
{
    const QImage picture(kRuntimeDir + QStringLiteral("/pictures/PlanetOrbitalParameters.png"));
    ASSERT_FALSE(picture.isNull());
    const QColor ground(243, 242, 232);
    for (int y = picture.height() - 100; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixelColor(x, y), ground) << x << "," << y;
}

class SupportDocumentTest : public testing::TestWithParam<const char*> {};

TEST_P(SupportDocumentTest, IsAWholePdfOfOneToThreePages)
{
    const QString path = kRuntimeDir + QStringLiteral("/docs/") + QString::fromUtf8(GetParam());
    const QByteArray pdf = readAll(path);
    ASSERT_FALSE(pdf.isEmpty()) << path.toStdString();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << "the file was cut short";
    EXPECT_GT(pdf.size(), 8000) << "too small to hold a page of text";

    const qsizetype pages =
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")));
    EXPECT_GE(pages, 1);
    EXPECT_LE(pages, 3);
}

// The names, blank and misspelling included, are the ones the Support
// Documents menu looks for.
INSTANTIATE_TEST_SUITE_P(SevenDocuments, SupportDocumentTest,
                         testing::Values("OrbiluxKeyTerms.pdf", "UsingDeclinationCircles.pdf",
                                         "DeclinationCirlcesOnAnyPlanet.pdf",
                                         "CalculatingTimeWith DeclinationCircles.pdf",
                                         "DeclinationCirclesAndRadiationBudgets.pdf",
                                         "DealingWithDistanceFromStar.pdf",
                                         "DealingWithStarTemperature.pdf"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c && *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace
