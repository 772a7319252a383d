/*
 * Builds the program's single menu bar. The constructor runs the File, Edit and Support Documents
 * builders in that order; each adds its menu first and then its items through addItem, which finds
 * the menu again by objectName. Edit items hand their command to applyEdit on the widget
 * editTarget picks at the moment of the click. Their enabled state follows canEdit only while the
 * Edit menu is open. Shortcuts are written as "Cmd+…" and converted by shortcutFor.
 */
#include "app/MainMenuBar.h"

#include "app/SupportDocuments.h"
#include "toolkit/CreateOnce.h"
#include "toolkit/TextEditing.h"

#include <QApplication>
#include <QMenu>

namespace orbilux {
namespace {

struct EditItem {
    const char* name;
    const char* text;
    const char* shortcut;
    EditCommand command;
};

const EditItem EditItems[] = {
    {"EditUndo", "&Undo", "Cmd+Z", EditCommand::Undo},
    {"EditCut", "Cu&t", "Cmd+X", EditCommand::Cut},
    {"EditCopy", "&Copy", "Cmd+C", EditCommand::Copy},
    {"EditPaste", "&Paste", "Cmd+V", EditCommand::Paste},
    {"EditClear", "&Delete", "", EditCommand::Delete},
    {"EditSelmectAll", "Select &All", "Cmd+A", EditCommand::SelectAll},
};

// The text area the Edit commands act on: the focused widget, or, while a
// menu has the keyboard, the one that had the focus in the bar's window.
QWidget* editTarget(const QMenuBar* bar)
{
    QWidget* focus = QApplication::focusWidget();
    // A menu or the bar holding the focus would receive the edit itself, so the widget the window
    // last focused is used instead. The same fallback applies when no widget has the focus.
    if (!focus || qobject_cast<QMenu*>(focus) || qobject_cast<QMenuBar*>(focus))
        focus = bar->window()->focusWidget();
    return focus;
}

} // namespace

MainMenuBar* MainMenuBar::instance()
{
    return CreateOnce<MainMenuBar>::get([] { return new MainMenuBar; });
}

QKeySequence MainMenuBar::shortcutFor(const char* text)
{
    // Only "Cmd+" is rewritten, at every occurrence, so "Cmd+Q" becomes "Ctrl+Q"; text without it
    // is parsed as written.
    QString portable = QString::fromUtf8(text);
    portable.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+")); // Qt shows Ctrl as Cmd on macOS
    return QKeySequence::fromString(portable, QKeySequence::PortableText);
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    Untitled0();
    Untitled1();
    Untitled2();
}

QMenu* MainMenuBar::menuNamed(const QString& name) const
{
    // A linear search over the bar's top-level actions returns the first menu with that name, or
    // nullptr. addItem uses the result directly, so a menu must be added before its items.
    for (QAction* action : actions())
        if (action->menu() && action->menu()->objectName() == name)
            return action->menu();
    return nullptr;
}

QMenu* MainMenuBar::addNamedMenu(const char* name, const char* text)
{
    QMenu* menu = addMenu(QString::fromUtf8(text));
    menu->setObjectName(QString::fromUtf8(name));
    menu->menuAction()->setObjectName(QString::fromUtf8(name));
    return menu;
}

QAction* MainMenuBar::addItem(const char* menuName, const char* name, const char* text, const char* shortcut)
{
    QMenu* menu = menuNamed(QString::fromUtf8(menuName));
    QAction* item = std::string_view(text) == "-" ? menu->addSeparator() : menu->addAction(QString::fromUtf8(text));
    item->setObjectName(QString::fromUtf8(name));
    if (*shortcut)
        item->setShortcut(shortcutFor(shortcut));
    return item;
}

void MainMenuBar::Untitled0()
{
    addNamedMenu("FileMenu", "&File");
    addItem("FileMenu", "FileSaveDiagram", "Save Diagram", "Cmd+S");
    QAction* quit = addItem("FileMenu", "FileQuit", "&Quit", "Cmd+Q");
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, [] { QCoreApplication::exit(0); });
}

void MainMenuBar::Untitled1()
{
    QMenu* edit = addNamedMenu("EditMenu", "&Edit");
    const auto addEdit = [this](const EditItem& e) {
        QAction* item = addItem("EditMenu", e.name, e.text, e.shortcut);
        // The command is copied into the lambda, and the target is looked up when the item fires,
        // not when the menu is built.
        connect(item, &QAction::triggered, this, [this, command = e.command] { applyEdit(editTarget(this), command); });
        return item;
    };
    // The menu order comes from these indices into EditItems, not from the table order: Undo,
    // separator, Cut to Delete (1 to 4), separator, Select All.
    addEdit(EditItems[0]);
    addItem("EditMenu", "EditSeparator1", "-", "");
    for (int i = 1; i <= 4; ++i)
        addEdit(EditItems[i]);
    addItem("EditMenu", "EditSeparator2", "-", "");
    addEdit(EditItems[5]);

    // Offer only what the focused text area can do now; afterwards enable all
    // again so the shortcuts keep reaching the commands.
    connect(edit, &QMenu::aboutToShow, this, [this] {
        for (const EditItem& e : EditItems)
            findChild<QAction*>(QString::fromUtf8(e.name))->setEnabled(canEdit(editTarget(this), e.command));
    });
    connect(edit, &QMenu::aboutToHide, this, [this] {
        for (const EditItem& e : EditItems)
            findChild<QAction*>(QString::fromUtf8(e.name))->setEnabled(true);
    });
}

void MainMenuBar::Untitled2()
{
    addNamedMenu("SupportDocumentsMenu", "Support Documents");
    for (const SupportDocument& d : SupportDocumentList)
        addItem("SupportDocumentsMenu", d.itemName, d.caption, d.shortcut);
}

} // namespace orbilux
