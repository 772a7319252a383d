#pragma once

#include <QApplication>

#include <string>

class QMenuBar;

namespace orbilux {

struct VersionData {
    int MajorVersion = 1;
    int MinorVersion = 0;
    int BugVersion = 1;
    int NonReleaseVersion = 0;
    int StageCode = 3; // final release
    std::string ShortVersion = "1-0-1";
    std::string LongVersion = "Orbilux 1.0.1, copyright 2026 Quendry";
    std::string PackageInfo = "Explore how the Orbilux creates day//night cycles, seasons, and climate regimes.";
};

// The application: version data, the Fusion style, the fonts, and the one
// menu bar; run() makes and opens the main window, shows it, keeps the Big
// Ideas window hidden and runs the event loop until the program quits.
class Orbilux : public QApplication {
    Q_OBJECT
public:
    // Before the application object exists: drawing at the screen's full
    // resolution while every size stays in design pixels.
    static void EarlyStartup();

    Orbilux(int& argc, char** argv);
    ~Orbilux() override;

    const VersionData& version() const { return version_; }
    QMenuBar* menuBar() const;

    // Shows the main window and hides the Big Ideas window.
    void Event_Open();
    int run();

private:
    VersionData version_;
};

} // namespace orbilux
