/*
 * Runs a save-picture flow: exportPicture lists the formats the image writer supports, hands their
 * filter lines to the dialog, resolves the answer to a file name and format with saveTarget, asks
 * before replacing an existing file, then writes. The Known table drives both the offered format
 * list and the matching of typed extensions. The static members are the default steps, built on
 * Qt's file dialog, message box and QSaveFile.
 */
#include "toolkit/PictureExport.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>

namespace orbilux {
namespace {

struct KnownFormat {
    const char* format;
    const char* filter;
    const char* suffix;
    // Every extension recognised in a typed name, while suffix is the only one ever added to a
    // name.
    std::initializer_list<const char*> suffixes;
};

// PNG first: lossless and small for diagrams. BMP stays because the not-saved
// message advises it.
const KnownFormat Known[] = {
    {"png", "PNG (*.png)", "png", {"png"}},
    {"jpeg", "JPEG (*.jpg *.jpeg)", "jpg", {"jpg", "jpeg"}},
    {"bmp", "BMP (*.bmp)", "bmp", {"bmp"}},
};

// The format whose filter line this is; none for a filter not offered.
const PictureFormat* formatOfFilter(const QString& filter, const std::vector<PictureFormat>& formats)
{
    // Matching is by exact string, so only a filter line returned exactly as it was offered finds
    // its format.
    for (const PictureFormat& f : formats)
        if (f.filter == filter)
            return &f;
    return nullptr;
}

} // namespace

// Keeps the order of Known and drops each format the installed image plugins cannot write, giving
// an empty list when none can.
std::vector<PictureFormat> exportFormats()
{
    const QList<QByteArray> supported = QImageWriter::supportedImageFormats();
    std::vector<PictureFormat> formats;
    for (const KnownFormat& k : Known)
        if (supported.contains(QByteArray(k.format)))
            formats.push_back({k.format, k.filter, k.suffix});
    return formats;
}

SaveTarget saveTarget(const SaveChoice& choice, const std::vector<PictureFormat>& formats)
{
    // Lowercased so "Chart.PNG" matches png; QFileInfo takes the text after the last dot, so
    // "a.b.jpeg" gives "jpeg" and keeps its name.
    const QString suffix = QFileInfo(choice.path).suffix().toLower();
    for (const KnownFormat& k : Known)
        for (const char* s : k.suffixes)
            if (suffix == QLatin1String(s))
                for (const PictureFormat& f : formats)
                    if (f.format == k.format)
                        return {choice.path, f.format};
    // Otherwise the filter decides: "chart" with "JPEG (*.jpg *.jpeg)" becomes "chart.jpg", and
    // "chart.txt" with the PNG filter becomes "chart.txt.png".
    const PictureFormat* chosen = formatOfFilter(choice.filter, formats);
    if (!chosen && !formats.empty())
        chosen = &formats.front();
    // An empty format comes back only when no format is supported at all, and exportPicture then
    // stops.
    if (!chosen)
        return {choice.path, QByteArray()};
    return {choice.path + '.' + chosen->suffix, chosen->format};
}

bool encodePicture(const QImage& picture, QIODevice& device, const QByteArray& format)
{
    // Writes to a device that the caller has already opened for writing.
    QImageWriter writer(&device, format);
    return writer.write(picture);
}

void configureSaveDialog(QFileDialog& dialog, const QStringList& filters)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // Left off because exportPicture asks its own question under the final name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The lambda holds its own copy of the format list, so it stays valid inside the connection
    // after this function returns.
    const auto suffixOf = [formats = exportFormats()](const QString& filter) {
        const PictureFormat* f = formatOfFilter(filter, formats);
        return f ? f->suffix : QString();
    };
    if (!filters.isEmpty()) {
        // Set up front so a bare name gets an extension even when the user never touches the
        // filter list.
        dialog.selectNameFilter(filters.front());
        dialog.setDefaultSuffix(suffixOf(filters.front()));
    }
    // The dialog is the context object, so the connection ends with it and the captured dialog
    // reference is never used after it is gone.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
}

PictureExport::PictureExport(Dialog dialog, Writer writer, ReplaceQuestion replaceQuestion)
    : dialog_(std::move(dialog)), writer_(std::move(writer)), replaceQuestion_(std::move(replaceQuestion))
{
}

bool PictureExport::exportPicture(const QImage& picture) const
{
    // Read again on every export, so the offered list follows the image plugins present at that
    // moment.
    const std::vector<PictureFormat> formats = exportFormats();
    QStringList filters;
    for (const PictureFormat& f : formats)
        filters << f.filter;
    const SaveChoice choice = dialog_(filters);
    if (choice.path.isEmpty())
        return false;
    const SaveTarget target = saveTarget(choice, formats);
    if (target.format.isEmpty())
        return false;
    // Asked here, under the name the file is written under, whatever the
    // dialog added to the name or checked itself.
    const QFileInfo existing(target.path);
    // A path that names a folder gets no question and goes straight to the writer; declining the
    // question writes nothing.
    if (existing.exists() && !existing.isDir() && !replaceQuestion_(target.path))
        return false;
    return writer_(picture, target.path, target.format);
}

SaveChoice PictureExport::saveDialog(const QStringList& filters)
{
    // Modal via exec(); with no active window the dialog has no parent.
    QFileDialog dialog(QApplication::activeWindow());
    configureSaveDialog(dialog, filters);
    SaveChoice choice;
    // A rejected dialog and an accepted one with no file both come back as the empty path that
    // means cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return choice;
    choice.path = dialog.selectedFiles().front();
    choice.filter = dialog.selectedNameFilter();
    return choice;
}

bool PictureExport::askToReplace(const QString& path)
{
    // Only the file name is shown, not the folder.
    const QString text = QStringLiteral("\u201C%1\u201D already exists.\nDo you want to replace it?")
                             .arg(QFileInfo(path).fileName());
    // No is the default button, so pressing Enter keeps the existing file.
    return QMessageBox::question(QApplication::activeWindow(), QApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

bool PictureExport::writePictureFile(const QImage& picture, const QString& path, const QByteArray& format)
{
    // QSaveFile writes to a temporary file and renames it over the path only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!encodePicture(picture, file, format)) {
        // Discards the temporary data so the existing file stays untouched.
        file.cancelWriting();
        return false;
    }
    // A failed rename makes the export fail too.
    return file.commit();
}

} // namespace orbilux
