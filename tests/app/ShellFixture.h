#pragma once

#include "app/OrbiluxWindow.h"
#include "toolkit/PictureExport.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace orbilux {

// A main window built and opened as at start-up, on a 1024 × 768 screen, with
// no supporting documents and an opener that only records what it was asked.
struct ShellFixture {
    QStringList opened;
    QSize screen{1024, 768};
    std::unique_ptr<OrbiluxWindow> window;
    // Save Diagram's dialog is answered here, never shown: the user cancels
    // unless a test answers otherwise.
    PictureExport::Dialog saveDialog = [](const QStringList&) { return SaveChoice{}; };
    PictureExport::Writer saveWriter = PictureExport::writePictureFile;

    void build(QStringList docsFolders = {})
    {
        ShellServices services;
        services.docsFolders = std::move(docsFolders);
        services.openFile = [this](const QString& path) {
            opened << path;
            return true;
        };
        services.screenSize = [this] { return screen; };
        services.pictureExport = PictureExport(
            [this](const QStringList& filters) { return saveDialog(filters); },
            [this](const QImage& picture, const QString& path, const QByteArray& format) {
                return saveWriter(picture, path, format);
            });
        window = std::make_unique<OrbiluxWindow>(std::move(services));
        window->Event_Open();
    }
};

} // namespace orbilux
