#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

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

// Lets the user save a picture: asks for a file in a save dialog, then writes
// it. Both steps are replaceable, so tests run without a dialog.
class PictureExport {
public:
    using Dialog = std::function<SaveChoice(const QStringList& filters)>;
    using Writer = std::function<bool(const QImage& picture, const QString& path, const QByteArray& format)>;

    PictureExport(Dialog dialog = saveDialog, Writer writer = writePictureFile);

    // True only when a file was written; false when the user cancelled or the
    // write failed.
    bool exportPicture(const QImage& picture) const;

    // Qt's save dialog over the application's active window.
    static SaveChoice saveDialog(const QStringList& filters);

    // Writes the whole picture or nothing: the file appears under its name
    // only after the writer has succeeded, and an existing file is replaced
    // only then.
    static bool writePictureFile(const QImage& picture, const QString& path, const QByteArray& format);

private:
    Dialog dialog_;
    Writer writer_;
};

} // namespace orbilux
