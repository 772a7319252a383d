/*
 * Sets up the application. The constructor sets name, version, style and fonts and keeps the menu
 * bar; run() opens the main window and enters the event loop; the destructor deletes whichever
 * windows still exist.
 */
#include "app/Orbilux.h"

#include "app/BigIdeasWindow.h"
#include "app/MainMenuBar.h"
#include "app/OrbiluxWindow.h"
#include "toolkit/Fonts.h"

#include <QPointer>

namespace orbilux {

namespace {
// A QPointer turns null once the bar is deleted, so menuBar() never returns a dangling pointer.
QPointer<QMenuBar> applicationMenuBar;
}

void Orbilux::EarlyStartup()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

Orbilux::Orbilux(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Orbilux"));
    setApplicationVersion(QStringLiteral("1.0.1"));
    setStyle(QStringLiteral("Fusion"));
    installFontSubstitutes();
    applicationMenuBar = MainMenuBar::instance();
}

Orbilux::~Orbilux()
{
    delete OrbiluxWindow::existing();
    delete BigIdeasWindow::existing();
}

QMenuBar* Orbilux::menuBar() const
{
    return applicationMenuBar;
}

void Orbilux::Event_Open()
{
    OrbiluxWindow::instance()->show();
    BigIdeasWindow::instance()->hide();
}

int Orbilux::run()
{
    OrbiluxWindow::instance(); // the default window, made and opened
    Event_Open();
    return exec();
}

} // namespace orbilux
