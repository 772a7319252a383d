#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QFileDialog;
class QImage;
class QIODevice;

namespace orbilux {

// A picture format the save dialog offers: the writer's name for it, the
// dialog's filter line and the extension a name without one gets.
struct PictureFormat {
    QByteArray format; // "png"
    QString filter;    // "PNG (*.png)"
    QString suffix;    // "png"
};

// PNG, JPEG and BMP, in this order, as far as the image writer supports them.
std::vector<PictureFormat> exportFormats();

// What the user answered in the save dialog: an empty path is a cancel.
struct SaveChoice {
    QString path;
    QString filter; // the filter line chosen when the name was given
};

// The file name and format a choice comes to. A name whose extension is one of
// the formats keeps it and is written in that format; otherwise the chosen
// filter decides and its extension is added.
struct SaveTarget {
    QString path;
    QByteArray format;
};
SaveTarget saveTarget(const SaveChoice& choice, const std::vector<PictureFormat>& formats);

// Encodes the picture onto a device; true only when the writer succeeded.
bool encodePicture(const QImage& picture, QIODevice& device, const QByteArray& format);

// Sets up a save dialog for the filters: the chosen filter's extension is the
// default suffix, kept in step as the user picks another filter, so the name
// the dialog gives back is the name the file is written under. The dialog asks
// nothing about an existing file: the export does, under that very name.
void configureSaveDialog(QFileDialog& dialog, const QStringList& filters);

// Lets the user save a picture: asks for a file in a save dialog, asks before
// replacing a file that is there, then writes it. Each step is replaceable,
// so tests run without a dialog or a question box.
class PictureExport {
public:
    using Dialog = std::function<SaveChoice(const QStringList& filters)>;
    using Writer = std::function<bool(const QImage& picture, const QString& path, const QByteArray& format)>;
    // Whether the user agrees to replace the file at the path.
    using ReplaceQuestion = std::function<bool(const QString& path)>;

    PictureExport(Dialog dialog = saveDialog, Writer writer = writePictureFile,
                  ReplaceQuestion replaceQuestion = askToReplace);

    // True only when a file was written; false when the user cancelled,
    // declined to replace a file that is there, or the write failed.
    bool exportPicture(const QImage& picture) const;

    // Qt's save dialog over the application's active window.
    static SaveChoice saveDialog(const QStringList& filters);

    // A Yes/No question over the application's active window, No by default.
    static bool askToReplace(const QString& path);

    // Writes the whole picture or nothing: the file appears under its name
    // only after the writer has succeeded, and an existing file is replaced
    // only then.
    static bool writePictureFile(const QImage& picture, const QString& path, const QByteArray& format);

private:
    Dialog dialog_;
    Writer writer_;
    ReplaceQuestion replaceQuestion_;
};

} // namespace orbilux
