#pragma once

#include <QMenuBar>

class QMenu;

namespace orbilux {

// The program's one menu bar: "&File", "&Edit" and "Support Documents". Every
// menu and item carries its name as objectName, so commands are bound to it by
// name (OrbiluxWindow::AddMenuHandlers). "&Quit" ends the program with exit
// code 0; the Edit commands act on the text area that has the keyboard focus.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // The one instance, built on the first request. It lives as long as the
    // window that shows it; a request after that window is gone builds anew.
    static MainMenuBar* instance();

    // "Cmd+S" → the platform's command key with S (Ctrl on Linux and Windows).
    static QKeySequence shortcutFor(const char* text);

    QMenu* menuNamed(const QString& name) const;

private:
    MainMenuBar();
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Support Documents

    QMenu* addNamedMenu(const char* name, const char* text);
    QAction* addItem(const char* menu, const char* name, const char* text, const char* shortcut);
};

} // namespace orbilux
