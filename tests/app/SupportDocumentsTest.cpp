/*
 * Checks the Support Documents commands against a temporary folder tree. SetUp writes every file
 * from SupportDocumentList into a docs folder and builds the window with a first folder that is
 * never created. The fixture's opener then records each path instead of opening it. Tests run the
 * commands by name, through their action methods and through their menu items. They check that the
 * exact file path is opened and that repeats open again. A missing file, a missing folder or a
 * refusing opener must each produce a message, collected by MessageCapture.
 */
#include "ShellFixture.h"

#include "toolkit/MessageBox.h"
#include "toolkit/TabPanel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace orbilux {
namespace {

void touch(const QString& path)
{
    QFile file(path);
    // Writes a short PDF header so that each document exists with some content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
}

// A "docs" folder with all seven documents, after an empty first folder.
class SupportDocumentsTest : public testing::Test, protected ShellFixture {
protected:
    void SetUp() override
    {
        // Only docs is made and root/empty stays absent, so the search has to pass over a folder
        // that does not exist before reaching docs.
        ASSERT_TRUE(QDir(root.path()).mkpath("docs"));
        for (const SupportDocument& d : SupportDocumentList)
            touch(docs() + "/" + d.fileName);
        build({root.path() + "/empty", docs()});
    }
    QString docs() const { return root.path() + "/docs"; }

    QTemporaryDir root;
    // As a member, the capture starts when the fixture is constructed, before SetUp builds the
    // window.
    MessageCapture messages;
};

TEST_F(SupportDocumentsTest, EachCommandOpensItsOwnFileOnAnyTab)
{
    int tab = 0;
    for (const SupportDocument& d : SupportDocumentList) {
        // Tabs 0 to 6 in turn, so each of the seven documents is opened from a different tab.
        window->form().tabPanel()->setValue(tab++ % 7);
        opened.clear();
        // run is expected to return false even when the file opens.
        EXPECT_FALSE(window->menuHandlers().run(d.itemName)) << d.itemName;
        EXPECT_EQ(opened, QStringList{QDir(docs()).filePath(d.fileName)}) << d.itemName;
    }
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(window->state().Obliquity[1], 23.5); // nothing else changes
}

// Each command by its own name, and as the user chooses it from the menu,
// opens the file the menu item promises.
TEST_F(SupportDocumentsTest, EachNamedCommandAndMenuItemOpensItsOwnFile)
{
    using Command = bool (OrbiluxWindow::*)();
    const std::vector<std::tuple<const char*, Command, const char*>> commands = {
        {"SupportDocumentsKeyTerms", &OrbiluxWindow::_SupportDocumentsKeyTerms_Action, "OrbiluxKeyTerms.pdf"},
        {"SupportDocumentsUsingDeclinationCircles", &OrbiluxWindow::_SupportDocumentsUsingDeclinationCircles_Action,
         "UsingDeclinationCircles.pdf"},
        {"SupportDocumentsPlanetDeclinationCircles",
         &OrbiluxWindow::_SupportDocumentsPlanetDeclinationCircles_Action, "DeclinationCirlcesOnAnyPlanet.pdf"},
        {"SupportDocumentsTimeAndDeclinationCircles",
         &OrbiluxWindow::_SupportDocumentsTimeAndDeclinationCircles_Action,
         "CalculatingTimeWith DeclinationCircles.pdf"},
        {"SupportDocumentsEnergyBudgetsandDeclinationCircles",
         &OrbiluxWindow::_SupportDocumentsEnergyBudgetsandDeclinationCircles_Action,
         "DeclinationCirclesAndRadiationBudgets.pdf"},
        {"SupportDocumentsDealingwithDistancefromStar",
         &OrbiluxWindow::_SupportDocumentsDealingwithDistancefromStar_Action, "DealingWithDistanceFromStar.pdf"},
        {"SupportDocumentsDealingwithDifferentStarTemperature",
         &OrbiluxWindow::_SupportDocumentsDealingwithDifferentStarTemperature_Action,
         "DealingWithStarTemperature.pdf"},
    };
    for (const auto& [item, command, file] : commands) {
        const QString path = QDir(docs()).filePath(file);
        opened.clear();
        // Calls the action method through its member pointer, then runs the same command through
        // its menu item below; both must record the same single path.
        EXPECT_FALSE((window.get()->*command)()) << item;
        EXPECT_EQ(opened, QStringList{path}) << item;

        opened.clear();
        // findChild searches recursively, so the action is found inside its menu under the bar.
        QAction* menuItem = window->menuBar()->findChild<QAction*>(item);
        ASSERT_NE(menuItem, nullptr) << item;
        menuItem->trigger();
        EXPECT_EQ(opened, QStringList{path}) << item;
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(SupportDocumentsTest, ChosenTwiceItOpensTwice)
{
    // Two runs record two paths: a second choice is not suppressed.
    window->menuHandlers().run("SupportDocumentsKeyTerms");
    window->menuHandlers().run("SupportDocumentsKeyTerms");
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(SupportDocumentsTest, MissingFileIsToldAndNothingOpens)
{
    QFile::remove(docs() + "/OrbiluxKeyTerms.pdf");
    EXPECT_FALSE(window->menuHandlers().run("SupportDocumentsKeyTerms"));
    EXPECT_TRUE(opened.isEmpty());
    // The message names the document by its menu text, and nothing is handed to the opener.
    EXPECT_EQ(messages.messages(),
              std::vector<std::string>{"Key Terms file is not present. Please check application files."});
}

TEST_F(SupportDocumentsTest, OnlyTheExactOddSpellingIsFound)
{
    // Files are found only under their exact listed names. Renamed to another spelling, the planet
    // document is reported missing, and so is the time document once the space is removed from its
    // name.
    const QString odd = docs() + "/DeclinationCirlcesOnAnyPlanet.pdf";
    QFile::rename(odd, docs() + "/DeclinationCirclesOnAnyPlanet.pdf");
    window->menuHandlers().run("SupportDocumentsPlanetDeclinationCircles");
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0],
              "Planet Declination Circles file is not present. Please check application files.");

    QFile::rename(docs() + "/CalculatingTimeWith DeclinationCircles.pdf",
                  docs() + "/CalculatingTimeWithDeclinationCircles.pdf");
    window->menuHandlers().run("SupportDocumentsTimeAndDeclinationCircles");
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SupportDocumentsTest, NoFolderAtAllIsToldWithoutCrashing)
{
    // With docs gone and root/empty never made, no folder exists; each of the seven commands
    // returns false and adds one message.
    ASSERT_TRUE(QDir(docs()).removeRecursively());
    for (const SupportDocument& d : SupportDocumentList)
        EXPECT_FALSE(window->menuHandlers().run(d.itemName));
    EXPECT_EQ(messages.messages().size(), 7u);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SupportDocumentsTest, AFileTheSystemCannotOpenIsNamedInAMessage)
{
    // A separate SupportDocuments that searches docs only and whose opener always fails; its
    // message must quote the file name in double quotes.
    SupportDocuments refusing({docs()}, [](const QString&) { return false; });
    EXPECT_FALSE(refusing.open(*findSupportDocument("SupportDocumentsDealingwithDistancefromStar")));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_NE(messages.messages()[0].find("\"DealingWithDistanceFromStar.pdf\""), std::string::npos);
}

} // namespace
} // namespace orbilux
