/*
 * Checks PictureExport, which asks a dialog function for a SaveChoice (a path and a name filter)
 * and derives the file name and format from it. If a file already exists under that name, it asks
 * a replace question. It then hands the picture to a writer function. Tests pass their own dialog,
 * writer and question functions, so the path and format logic runs without any window. Other tests
 * use the real writePictureFile, configureSaveDialog and saveDialog against a temporary folder.
 * The write tests check that a failed write leaves no file and no leftover temporary, and that it
 * keeps any file it would have replaced.
 */
#include "toolkit/PictureExport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace orbilux {
namespace {

// These strings must match exactly the filters the exporter offers, since they are compared as
// whole strings.
const QString Png = "PNG (*.png)";
const QString Jpeg = "JPEG (*.jpg *.jpeg)";
const QString Bmp = "BMP (*.bmp)";

// Left half red, right half blue: a picture whose halves must survive the
// trip through any of the formats.
QImage twoHalves()
{
    // The colour change at x = 400 lies far from the probes at x = 200 and 600, so JPEG blurring
    // around it cannot reach them.
    QImage picture(800, 700, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 400; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    return picture;
}

// Allows 8 levels per channel for lossy JPEG.
bool near(QRgb pixel, QRgb expected)
{
    return std::abs(qRed(pixel) - qRed(expected)) <= 8 && std::abs(qGreen(pixel) - qGreen(expected)) <= 8
        && std::abs(qBlue(pixel) - qBlue(expected)) <= 8;
}

TEST(PictureExportTest, DialogOffersPngJpegAndBmpWithPngFirst)
{
    QStringList offered;
    // An empty SaveChoice acts as a cancel, so only the offered filters are captured and nothing
    // is written.
    PictureExport exporter([&](const QStringList& filters) {
        offered = filters;
        return SaveChoice{};
    });
    exporter.exportPicture(twoHalves());
    EXPECT_EQ(offered, (QStringList{Png, Jpeg, Bmp}));
}

struct TargetCase {
    const char* why;
    QString name;
    QString filter;
    QString path;
    QByteArray format;
};

TEST(PictureExportTest, NameAndFilterDecideFileAndFormat)
{
    const TargetCase cases[] = {
        {"no extension: the PNG filter adds its own", "/d/diagram", Png, "/d/diagram.png", "png"},
        {"no extension: the JPEG filter adds its own", "/d/diagram", Jpeg, "/d/diagram.jpg", "jpeg"},
        {"no extension: the BMP filter adds its own", "/d/diagram", Bmp, "/d/diagram.bmp", "bmp"},
        {"a known extension wins over the filter", "/d/diagram.bmp", Png, "/d/diagram.bmp", "bmp"},
        {"extensions in capitals and the long JPEG one", "/d/diagram.JPEG", Png, "/d/diagram.JPEG", "jpeg"},
        {"an unknown extension is part of the name", "/d/diagram.v2", Bmp, "/d/diagram.v2.bmp", "bmp"},
        {"a dot in a folder is no extension", "/d.x/diagram", Png, "/d.x/diagram.png", "png"},
        {"no filter chosen: the first one", "/d/diagram", "", "/d/diagram.png", "png"},
    };
    for (const TargetCase& c : cases) {
        QString path;
        QByteArray format;
        // The writer only records the path and format it was given and reports success.
        PictureExport exporter([&](const QStringList&) { return SaveChoice{c.name, c.filter}; },
                               [&](const QImage&, const QString& p, const QByteArray& f) {
                                   path = p;
                                   format = f;
                                   return true;
                               });
        EXPECT_TRUE(exporter.exportPicture(twoHalves())) << c.why;
        EXPECT_EQ(path, c.path) << c.why;
        EXPECT_EQ(format, c.format) << c.why;
    }
}

// Cancelling (an empty name) must not reach the writer at all; otherwise the answer is the
// writer's own answer.
TEST(PictureExportTest, AnswerIsTrueOnlyWhenTheWriterSucceeded)
{
    struct Case {
        const char* why;
        QString name;
        bool writes;
        int writerCalls;
        bool answer;
    };
    const Case cases[] = {
        {"cancelled: nothing is written", "", true, 0, false},
        {"written", "/d/diagram", true, 1, true},
        {"the write failed", "/d/diagram", false, 1, false},
    };
    for (const Case& c : cases) {
        int calls = 0;
        PictureExport exporter([&](const QStringList&) { return SaveChoice{c.name, Png}; },
                               [&](const QImage&, const QString&, const QByteArray&) {
                                   ++calls;
                                   return c.writes;
                               });
        EXPECT_EQ(exporter.exportPicture(twoHalves()), c.answer) << c.why;
        EXPECT_EQ(calls, c.writerCalls) << c.why;
    }
}

TEST(PictureExportTest, EachFormatIsWrittenAndReadsBackWhole)
{
    QTemporaryDir dir;
    const QImage picture = twoHalves();
    const std::pair<QString, QByteArray> formats[] = {{Png, "png"}, {Jpeg, "jpeg"}, {Bmp, "bmp"}};
    for (const auto& [filter, format] : formats) {
        // The name has no extension, so the exporter adds the filter's extension.
        const QString name = dir.path() + "/diagram-" + QString::fromLatin1(format);
        PictureExport exporter([&](const QStringList&) { return SaveChoice{name, filter}; });
        ASSERT_TRUE(exporter.exportPicture(picture)) << format.constData();

        // A wildcard finds the file whatever extension was added, and exactly one must exist.
        const QStringList written = QDir(dir.path()).entryList({"diagram-" + QString::fromLatin1(format) + "*"});
        ASSERT_EQ(written.size(), 1) << format.constData();
        QImageReader reader(dir.path() + "/" + written.front());
        // The reader detects the format from the file's contents, so this checks what was written
        // and not just the file name.
        EXPECT_EQ(reader.format(), format) << written.front().toStdString();
        const QImage back = reader.read();
        ASSERT_EQ(back.size(), QSize(800, 700)) << written.front().toStdString();
        EXPECT_TRUE(near(back.pixel(200, 350), qRgb(255, 0, 0))) << written.front().toStdString();
        EXPECT_TRUE(near(back.pixel(600, 350), qRgb(0, 0, 255))) << written.front().toStdString();
    }
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file is replaced only when the user agrees, and the question names the
// very file that would be written, also where the extension was added to the
// typed name.
TEST(PictureExportTest, AFileThatIsThereIsReplacedOnlyWhenTheUserAgrees)
{
    struct Case {
        const char* why;
        QString typed;
        QString written; // the name the file is written under
        bool there;
    };
    const Case cases[] = {
        {"typed with its extension, a new file", "dup.png", "dup.png", false},
        {"typed with its extension, a file there", "dup.png", "dup.png", true},
        {"typed without an extension, a new file", "dup", "dup.png", false},
        {"typed without an extension, the file with the filter's there", "dup", "dup.png", true},
        {"an unknown extension, the file with the filter's there", "dup.v2", "dup.v2.png", true},
    };
    // These bytes are not a picture, so a declined replace can be checked by comparing the file's
    // content byte for byte.
    const QByteArray old = "the old file's bytes";
    for (const Case& c : cases)
        for (bool agree : {true, false}) {
            SCOPED_TRACE(std::string(c.why) + (agree ? ", agreed" : ", declined"));
            QTemporaryDir dir;
            const QString written = dir.path() + "/" + c.written;
            if (c.there) {
                QFile file(written);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(old);
            }
            QStringList asked;
            // The third function stands in for the replace question; it logs the path it is asked
            // about and answers with agree.
            PictureExport exporter([&](const QStringList&) { return SaveChoice{dir.path() + "/" + c.typed, Png}; },
                                   PictureExport::writePictureFile, [&](const QString& path) {
                                       asked << path;
                                       return agree;
                                   });
            const bool saved = exporter.exportPicture(twoHalves());

            // The question comes only when the file exists, and it names the final path with its
            // extension added, not the typed name.
            EXPECT_EQ(asked, c.there ? QStringList{written} : QStringList{});
            if (c.there && !agree) {
                EXPECT_FALSE(saved);
                EXPECT_EQ(bytesOf(written), old);
            } else {
                EXPECT_TRUE(saved);
                EXPECT_EQ(QImageReader(written).read().size(), QSize(800, 700));
            }
            // Exactly one file remains, under the written name, so nothing is left under the typed
            // name and no temporary stays behind.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{c.written});
        }
}

// The dialog adds the chosen filter's extension to a name typed without one,
// following the filter the user picks, and leaves the replace question to the
// export.
TEST(PictureExportTest, TheSaveDialogAddsTheChosenFiltersExtension)
{
    QTemporaryDir dir;
    QFileDialog dialog;
    // The non-native dialog is a Qt widget that the test can drive in-process.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    configureSaveDialog(dialog, {Png, Jpeg, Bmp});
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.selectedNameFilter(), Png);
    EXPECT_EQ(dialog.defaultSuffix(), "png");
    dialog.setDirectory(dir.path());
    // The default suffix turns the typed "dup" into dup.png.
    dialog.selectFile("dup");
    EXPECT_EQ(dialog.selectedFiles(), QStringList{dir.path() + "/dup.png"});

    dialog.selectNameFilter(Bmp);
    // Emitting filterSelected by hand stands in for a user's pick; the default suffix must follow
    // it.
    emit dialog.filterSelected(Bmp); // as when the user picks it
    EXPECT_EQ(dialog.defaultSuffix(), "bmp");
    EXPECT_EQ(dialog.selectedFiles(), QStringList{dir.path() + "/dup.bmp"});
    dialog.selectFile("dup.v2");
    EXPECT_EQ(dialog.selectedFiles(), QStringList{dir.path() + "/dup.v2"}) << "a dot keeps the name as typed";
}

// The dialog Save Diagram really opens: read while it is up, then given a
// name from a timer, as a user would type it.
TEST(PictureExportTest, TheSaveDialogOpensSetUpAndGivesBackTheNameWithItsExtension)
{
    QTemporaryDir dir;
    QStringList filters;
    QString suffix;
    bool asksItself = true;
    bool seen = false;
    // The zero-delay timer fires from the event loop that runs while saveDialog waits, so the
    // dialog is already up when the lambda looks for it.
    QTimer::singleShot(0, [&] {
        // Any save dialog there is gets closed, shown or not, so the test
        // never waits on one.
        QFileDialog* dialog = nullptr;
        // The last file dialog among the top-level windows is the one examined.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w))
                dialog = d;
        if (!dialog)
            return;
        seen = dialog->isVisible();
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        asksItself = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->setDirectory(dir.path());
        dialog->selectFile("diagram");
        static_cast<QDialog*>(dialog)->accept(); // the Save button
    });
    const SaveChoice choice = PictureExport::saveDialog({Png, Jpeg, Bmp});
    ASSERT_TRUE(seen) << "no save dialog came up";
    EXPECT_EQ(filters.join("; ").toStdString(), "PNG (*.png); JPEG (*.jpg *.jpeg); BMP (*.bmp)");
    EXPECT_EQ(suffix.toStdString(), "png");
    EXPECT_FALSE(asksItself) << "the export asks about a file that is there, once";
    EXPECT_EQ(choice.path.toStdString(), (dir.path() + "/diagram.png").toStdString());
    EXPECT_EQ(choice.filter.toStdString(), Png.toStdString());
}

// Tests run as root, for whom a read-only folder is still writable: these
// places cannot be written by anyone.
TEST(PictureExportTest, AFailedWriteLeavesNothingUnderTheName)
{
    QTemporaryDir dir;
    // A plain file named "plain" is written first, so a later path through it finds a file where a
    // folder should be.
    ASSERT_TRUE(PictureExport::writePictureFile(twoHalves(), dir.path() + "/plain", "png")); // not a folder

    struct Case {
        const char* why;
        QString path;
        QByteArray format;
        QImage picture;
    };
    const Case cases[] = {
        {"a folder that is a plain file", dir.path() + "/plain/diagram.png", "png", twoHalves()},
        {"a folder that does not exist", dir.path() + "/absent/diagram.png", "png", twoHalves()},
        {"a format no writer knows", dir.path() + "/diagram.xyz", "xyz", twoHalves()},
        {"a picture the writer refuses", dir.path() + "/diagram.png", "png", QImage()},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(PictureExport::writePictureFile(c.picture, c.path, c.format)) << c.why;
        EXPECT_FALSE(QFile::exists(c.path)) << c.why;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"plain"}); // no temporary left behind
}

TEST(PictureExportTest, AFailedWriteKeepsTheFileItWouldHaveReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/diagram.png";
    ASSERT_TRUE(PictureExport::writePictureFile(twoHalves(), path, "png"));
    const qint64 size = QFileInfo(path).size();

    // Writing a null picture over the existing file must fail and leave the old file in place, the
    // same size and still readable as 800 x 700.
    EXPECT_FALSE(PictureExport::writePictureFile(QImage(), path, "png"));
    EXPECT_EQ(QFileInfo(path).size(), size);
    EXPECT_EQ(QImageReader(path).read().size(), QSize(800, 700));
}

} // namespace
} // namespace orbilux
