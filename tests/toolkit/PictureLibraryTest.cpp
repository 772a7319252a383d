/*
 * Checks that PictureLibrary opens a picture only when it is first asked for, searching its
 * folders in the order given. A found picture is kept, so later lookups return the same pointer
 * and open nothing. A miss is not kept, so each lookup tries again and a file written later is
 * found. The four named picture accessors read from the shared applicationPictures library, whose
 * folders the last test swaps for a temporary one and then puts back.
 */
#include "toolkit/PictureLibrary.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orbilux {
namespace {

// Writes an 8 × 4 red PNG named after the picture; the first test checks that size.
void writePicture(const QString& folder, const QString& name)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(folder + "/" + name + ".png"));
}

TEST(PictureLibraryTest, OpensOnFirstUseAndKeepsThePicture)
{
    QTemporaryDir dir;
    writePicture(dir.path(), "Logo");
    // The first folder does not exist, so finding Logo shows the search goes on to the next
    // folder.
    PictureLibrary library({dir.path() + "/absent", dir.path()});
    EXPECT_EQ(library.openAttempts(), 0); // nothing opened before it is used

    const QImage* first = library.picture("Logo");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), QSize(8, 4));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(library.picture("Logo"), first);
    // Six lookups but one attempt: the kept picture is handed back without opening the file again.
    EXPECT_EQ(library.openAttempts(), 1);
}

TEST(PictureLibraryTest, MissingPictureIsRetriedOnEveryUse)
{
    QTemporaryDir dir;
    PictureLibrary library({dir.path()});
    EXPECT_EQ(library.picture("Logo"), nullptr);
    EXPECT_EQ(library.picture("Logo"), nullptr);
    EXPECT_EQ(library.openAttempts(), 2);

    writePicture(dir.path(), "Logo"); // appears later: the next use finds it
    EXPECT_NE(library.picture("Logo"), nullptr);
    EXPECT_EQ(library.openAttempts(), 3);
}

TEST(PictureLibraryTest, AFileThatIsNoPictureIsNoPicture)
{
    QTemporaryDir dir;
    QFile junk(dir.path() + "/Logo.png");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    PictureLibrary library({dir.path()});
    EXPECT_EQ(library.picture("Logo"), nullptr);
}

TEST(PictureLibraryTest, TheFourNamedPicturesComeFromTheApplicationLibrary)
{
    QTemporaryDir dir;
    // The library is shared with the rest of the program, so its folders are saved here and
    // restored at the end.
    const QStringList before = applicationPictures().folders();
    applicationPictures().setFolders({dir.path()});
    EXPECT_EQ(PlanetsSolarIntensity(), nullptr); // not there yet
    const std::pair<const char*, const QImage* (*)()> named[] = {
        {"Quendrysmall", &Quendrysmall},
        {"PlanetsSolarIntensity", &PlanetsSolarIntensity},
        {"PlanetOrbitalParameters", &PlanetOrbitalParameters},
        {"MilankovitchCycles", &MilankovitchCycles},
    };
    for (const auto& [name, accessor] : named) {
        writePicture(dir.path(), name);
        const QImage* picture = accessor();
        ASSERT_NE(picture, nullptr) << name;
        // A second call gives the same pointer, and the library's lookup by name gives it too:
        // both share one kept image.
        EXPECT_EQ(accessor(), picture) << name;
        EXPECT_EQ(applicationPictures().picture(name), picture) << name;
    }
    applicationPictures().setFolders(before);
}

} // namespace
} // namespace orbilux
