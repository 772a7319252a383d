#include "toolkit/PictureExport.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace orbilux {
namespace {

struct KnownFormat {
    const char* format;
    const char* filter;
    const char* suffix;
    std::initializer_list<const char*> suffixes;
};

// PNG first: lossless and small for diagrams. BMP stays because the not-saved
// message advises it.
const KnownFormat Known[] = {
    {"png", "PNG (*.png)", "png", {"png"}},
    {"jpeg", "JPEG (*.jpg *.jpeg)", "jpg", {"jpg", "jpeg"}},
    {"bmp", "BMP (*.bmp)", "bmp", {"bmp"}},
};

} // namespace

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
    const QString suffix = QFileInfo(choice.path).suffix().toLower();
    for (const KnownFormat& k : Known)
        for (const char* s : k.suffixes)
            if (suffix == QLatin1String(s))
                for (const PictureFormat& f : formats)
                    if (f.format == k.format)
                        return {choice.path, f.format};
    const PictureFormat* chosen = formats.empty() ? nullptr : &formats.front();
    for (const PictureFormat& f : formats)
        if (f.filter == choice.filter)
            chosen = &f;
    if (!chosen)
        return {choice.path, QByteArray()};
    return {choice.path + '.' + chosen->suffix, chosen->format};
}

bool encodePicture(const QImage& picture, QIODevice& device, const QByteArray& format)
{
    QImageWriter writer(&device, format);
    return writer.write(picture);
}

PictureExport::PictureExport(Dialog dialog, Writer writer)
    : dialog_(std::move(dialog)), writer_(std::move(writer))
{
}

bool PictureExport::exportPicture(const QImage& picture) const
{
    const std::vector<PictureFormat> formats = exportFormats();
    QStringList filters;
    for (const PictureFormat& f : formats)
        filters << f.filter;
    const SaveChoice choice = dialog_(filters);
    if (choice.path.isEmpty())
        return false;
    const SaveTarget target = saveTarget(choice, formats);
    return !target.format.isEmpty() && writer_(picture, target.path, target.format);
}

SaveChoice PictureExport::saveDialog(const QStringList& filters)
{
    SaveChoice choice;
    choice.filter = filters.value(0);
    choice.path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), QString(),
                                               filters.join(QStringLiteral(";;")), &choice.filter);
    return choice;
}

bool PictureExport::writePictureFile(const QImage& picture, const QString& path, const QByteArray& format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!encodePicture(picture, file, format)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace orbilux
