#pragma once

#include "app/OrbiluxWindow.h"
#include "toolkit/PictureExport.h"
#include "toolkit/RecordingContext.h"
#include "toolkit/TabPanel.h"

#include <QApplication>

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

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
    // The question before replacing a file: declined unless a test agrees.
    PictureExport::ReplaceQuestion replaceQuestion = [](const QString&) { return false; };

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
            },
            [this](const QString& path) { return replaceQuestion(path); });
        window = std::make_unique<OrbiluxWindow>(std::move(services));
        window->Event_Open();
    }

    // What a canvas's paint handler draws on a recording of the given size.
    RecordingContext paintCanvas(const char* paintHandler, int width, int height)
    {
        RecordingContext g(width, height);
        window->handlers().paint(paintHandler, g);
        return g;
    }

    // With the tab shown, raises each handler in turn and lets the events run:
    // the names after which the canvas's paint handler did not run.
    std::vector<std::string> handlersThatDoNotRepaint(int tab, const std::string& paintHandler,
                                                      std::initializer_list<const char*> names)
    {
        window->form().tabPanel()->setValue(tab);
        window->show();
        int paints = 0;
        window->handlers().installPaint(paintHandler, [&](GraphicsContext&) { ++paints; });
        std::vector<std::string> silent;
        for (const char* name : names) {
            QApplication::processEvents();
            paints = 0;
            window->handlers().raise(name);
            QApplication::processEvents();
            if (paints == 0)
                silent.push_back(name);
        }
        return silent;
    }
};

} // namespace orbilux
