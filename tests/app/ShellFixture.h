#pragma once

#include "app/OrbiluxWindow.h"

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
};

} // namespace orbilux
