#pragma once

#include "app/OrbiluxWindow.h"
#include "toolkit/TabPanel.h"

#include <QApplication>

#include <QString>
#include <QStringList>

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

    void build(QStringList docsFolders = {})
    {
        ShellServices services;
        services.docsFolders = std::move(docsFolders);
        services.openFile = [this](const QString& path) {
            opened << path;
            return true;
        };
        services.screenSize = [this] { return screen; };
        window = std::make_unique<OrbiluxWindow>(std::move(services));
        window->Event_Open();
    }

    // With the tab shown, how many paints of the canvas each event brings:
    // an option handler only asks for a repaint, which comes later.
    std::vector<int> paintsAfter(int tab, const std::string& paintHandler, std::vector<std::string> events)
    {
        window->form().tabPanel()->setValue(tab);
        window->show();
        int paints = 0;
        window->handlers().installPaint(paintHandler, [&](GraphicsContext&) { ++paints; });
        std::vector<int> counts;
        for (const std::string& event : events) {
            QApplication::processEvents();
            paints = 0;
            window->handlers().raise(event);
            QApplication::processEvents();
            counts.push_back(paints);
        }
        return counts;
    }
};

} // namespace orbilux
