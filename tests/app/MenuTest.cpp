/*
 * Checks the single menu bar that the fixture-built main window shares with the application. It
 * covers the menus, items, texts and shortcuts, the eight commands bound through menuHandlers, and
 * what triggering items does. Save Diagram is reached through both its item and its Ctrl+S
 * shortcut, with the fixture's saveDialog replaced by a counter. The Edit items act on whichever
 * text area has focus. The last test runs the real event loop through runUntil and checks the exit
 * code when the window closes or Quit fires.
 */
#include "ShellFixture.h"

#include "app/MainMenuBar.h"
#include "app/BigIdeasWindow.h"
#include "toolkit/MessageBox.h"
#include "toolkit/TabPanel.h"
#include "toolkit/TextArea.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace orbilux {
namespace {

class MenuTest : public testing::Test, protected ShellFixture {
protected:
    void SetUp() override { build(); }

    // Searches every action under the bar by object name, so an item is found without naming its
    // menu.
    QAction* item(const char* name) { return window->menuBar()->findChild<QAction*>(name); }
};

TEST_F(MenuTest, BarHoldsTheThreeMenusWithTheirItems)
{
    // name, text, shortcut ("" none), one row per entry; a menu starts with "*".
    const std::vector<std::array<const char*, 3>> expected = {
        {"*FileMenu", "&File", ""},
        {"FileSaveDiagram", "Save Diagram", "Ctrl+S"},
        {"FileQuit", "&Quit", "Ctrl+Q"},
        {"*EditMenu", "&Edit", ""},
        {"EditUndo", "&Undo", "Ctrl+Z"},
        {"EditSeparator1", "-", ""},
        {"EditCut", "Cu&t", "Ctrl+X"},
        {"EditCopy", "&Copy", "Ctrl+C"},
        {"EditPaste", "&Paste", "Ctrl+V"},
        {"EditClear", "&Delete", ""},
        {"EditSeparator2", "-", ""},
        {"EditSelmectAll", "Select &All", "Ctrl+A"},
        {"*SupportDocumentsMenu", "Support Documents", ""},
        {"SupportDocumentsKeyTerms", "Key Terms", "Ctrl+K"},
        {"SupportDocumentsUsingDeclinationCircles", "Using Declination Circles", ""},
        {"SupportDocumentsPlanetDeclinationCircles", "Planet Declination Circles", ""},
        {"SupportDocumentsTimeAndDeclinationCircles", "Time And Declination Circles", ""},
        {"SupportDocumentsEnergyBudgetsandDeclinationCircles", "Energy Budgets and Declination Circles", ""},
        {"SupportDocumentsDealingwithDistancefromStar", "Dealing with Distance from Star", ""},
        {"SupportDocumentsDealingwithDifferentStarTemperature", "Dealing with Different Star Temperature", ""},
    };
    // Rows are built in the expected table's shape: a menu row gets the "*" prefix and an empty
    // shortcut, a separator's text becomes "-", and PortableText renders shortcuts as "Ctrl+S" on
    // every platform.
    std::vector<std::array<std::string, 3>> walked;
    for (QAction* menuAction : window->menuBar()->actions()) {
        QMenu* menu = menuAction->menu();
        ASSERT_NE(menu, nullptr);
        walked.push_back({("*" + menu->objectName()).toStdString(), menu->title().toStdString(), ""});
        for (QAction* a : menu->actions())
            walked.push_back({a->objectName().toStdString(), a->isSeparator() ? "-" : a->text().toStdString(),
                              a->shortcut().toString(QKeySequence::PortableText).toStdString()});
    }
    // Sizes are compared first so the indexed loop below never reads past the end of walked; a
    // failure there names the first differing row.
    ASSERT_EQ(walked.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(walked[i][std::size_t(k)], expected[i][std::size_t(k)]) << "row " << i;
    // QuitRole lets Qt place Quit where the platform expects it, such as the application menu on
    // macOS.
    EXPECT_EQ(item("FileQuit")->menuRole(), QAction::QuitRole);
}

TEST_F(MenuTest, OneBarServesApplicationAndWindow)
{
    EXPECT_EQ(MainMenuBar::instance(), MainMenuBar::instance());
    // The window has no bar of its own: it returns the shared instance, and that bar holds exactly
    // three QMenu children.
    EXPECT_EQ(window->menuBar(), MainMenuBar::instance());
    EXPECT_EQ(window->menuBar()->findChildren<QMenu*>().size(), 3);
}

TEST_F(MenuTest, ExactlyTheEightCommandsAreBoundInTheirOrder)
{
    // The list is in binding order, not menu order, and holds no Edit item, so the Edit commands
    // are not bound through menuHandlers.
    EXPECT_EQ(window->menuHandlers().names(),
              (std::vector<std::string>{"FileSaveDiagram", "SupportDocumentsKeyTerms",
                                        "SupportDocumentsEnergyBudgetsandDeclinationCircles",
                                        "SupportDocumentsPlanetDeclinationCircles",
                                        "SupportDocumentsTimeAndDeclinationCircles",
                                        "SupportDocumentsUsingDeclinationCircles",
                                        "SupportDocumentsDealingwithDifferentStarTemperature",
                                        "SupportDocumentsDealingwithDistancefromStar"}));
}

// The item and its shortcut reach the one command: the same refusal on
// "Overview", the same dialog and message on a simulation tab.
TEST_F(MenuTest, SaveDiagramItemAndShortcutRunTheSameCommand)
{
    // The shortcut is only delivered to an active window, so the test waits for activation before
    // any key click.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    int dialogs = 0;
    // Counts dialog openings and answers with a default SaveChoice, which the fixture treats as a
    // cancel; on a simulation tab that cancel leads to the notSaved message.
    saveDialog = [&](const QStringList&) {
        ++dialogs;
        return SaveChoice{};
    };
    const std::string notSaved = "Picture was not saved\r\rIf using PC and image not saved, check that have a "
                                 "recent version of QuickTime.  If not, save as BMP file.";
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"menu item", [this] { item("FileSaveDiagram")->trigger(); }},
        {"shortcut", [this] { QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier); }},
    };
    for (const auto& [way, choose] : ways) {
        for (int tab : {OverviewTab, PlanetOrbitTab}) {
            window->form().tabPanel()->setValue(tab);
            // A fresh capture for each round keeps one round's message out of the next round's
            // comparison.
            MessageCapture messages;
            dialogs = 0;
            choose();
            // On Overview the command refuses before any dialog, giving zero dialogs and the
            // refusal message; on Planet Orbit there is one dialog, then the notSaved message.
            const bool refused = tab == OverviewTab;
            EXPECT_EQ(dialogs, refused ? 0 : 1) << way << ", tab " << tab;
            EXPECT_EQ(messages.messages(),
                      std::vector<std::string>{refused ? "Picture can't be saved from this tab panel." : notSaved})
                << way << ", tab " << tab;
        }
    }
    window->hide();
}

TEST_F(MenuTest, EditCommandsActOnTheFocusedTextArea)
{
    window->show();
    window->form().tabPanel()->setValue(1);
    auto* area = window->controls().find<TextArea>("ChallengeTextAreaA");
    // Focus is set and events are processed before the check, since focusWidget only reports the
    // area once the focus change has been handled.
    area->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), area);

    item("EditUndo")->trigger(); // the introduction is not the user's to undo
    EXPECT_EQ(area->characterCount(), 328);

    // Select All and Copy put the whole introduction on the clipboard; Delete then empties the
    // area, and Undo brings back all 328 characters.
    item("EditSelmectAll")->trigger();
    item("EditCopy")->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Explore how obliquity"));
    item("EditClear")->trigger();
    EXPECT_EQ(area->characterCount(), 0);
    item("EditUndo")->trigger();
    EXPECT_EQ(area->characterCount(), 328);
    window->hide();
}

// Run the event loop until `end` ends it; a loop that does not end shows as
// code 99 instead of a hung test.
int runUntil(QObject* context, const std::function<void()>& end)
{
    // A single-shot guard exits the loop with 99 after 30 seconds, so a close or quit that never
    // ends the run fails the check instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(99); });
    guard.start(30000);
    // Queued with zero delay so that end runs inside the loop exec starts below; because it is
    // tied to context, it is dropped if that object is gone.
    QTimer::singleShot(0, context, end);
    return QApplication::exec();
}

TEST_F(MenuTest, ClosingTheWindowOrQuittingEndsTheRunWithZeroEvenWithBigIdeasShown)
{
    window->show();
    // With Big Ideas still visible, closing the main window must still end the run with 0.
    BigIdeasWindow::instance()->show();
    EXPECT_EQ(runUntil(window.get(), [this] { window->close(); }), 0);

    // The same window is shown again for the quit round, and Big Ideas is hidden afterwards so
    // later tests start without it.
    window->show();
    EXPECT_EQ(runUntil(window.get(), [this] { item("FileQuit")->trigger(); }), 0);
    BigIdeasWindow::instance()->hide();
}

} // namespace
} // namespace orbilux
