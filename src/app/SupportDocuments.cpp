/*
 * Maps Support Documents menu commands to PDF files and hands them to a viewer.
 * findSupportDocument turns a menu item name into an entry of the fixed seven-entry table.
 * SupportDocuments::open then asks find for the first folder, in folders_ order, that holds the
 * entry's file under its exact name, and passes the absolute path to the stored opener. A missing
 * file or a refused open ends in a user message built by the two static message functions.
 */
#include "app/SupportDocuments.h"

#include "toolkit/DataFolders.h"
#include "toolkit/MessageBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>


namespace orbilux {

const std::array<SupportDocument, 7> SupportDocumentList = {{
    {"SupportDocumentsKeyTerms", "Key Terms", "Cmd+K", "OrbiluxKeyTerms.pdf"},
    {"SupportDocumentsUsingDeclinationCircles", "Using Declination Circles", "", "UsingDeclinationCircles.pdf"},
    {"SupportDocumentsPlanetDeclinationCircles", "Planet Declination Circles", "",
     "DeclinationCirlcesOnAnyPlanet.pdf"},
    {"SupportDocumentsTimeAndDeclinationCircles", "Time And Declination Circles", "",
     "CalculatingTimeWith DeclinationCircles.pdf"},
    {"SupportDocumentsEnergyBudgetsandDeclinationCircles", "Energy Budgets and Declination Circles", "",
     "DeclinationCirclesAndRadiationBudgets.pdf"},
    {"SupportDocumentsDealingwithDistancefromStar", "Dealing with Distance from Star", "",
     "DealingWithDistanceFromStar.pdf"},
    {"SupportDocumentsDealingwithDifferentStarTemperature", "Dealing with Different Star Temperature", "",
     "DealingWithStarTemperature.pdf"},
}};

// Linear scan in table order: returns the first entry whose itemName equals the argument, or null
// when none does.
const SupportDocument* findSupportDocument(const std::string& itemName)
{
    for (const SupportDocument& d : SupportDocumentList)
        if (itemName == d.itemName)
            return &d;
    return nullptr;
}

SupportDocuments::SupportDocuments(QStringList folders, Opener opener)
    : folders_(std::move(folders)), opener_(std::move(opener))
{
}

std::string SupportDocuments::missingMessage(const SupportDocument& document)
{
    return std::string(document.caption) + " file is not present. Please check application files.";
}

std::string SupportDocuments::unopenedMessage(const SupportDocument& document)
{
    return std::string("The file \"") + document.fileName +
           "\" could not be opened. Please check that a program for PDF documents is installed.";
}

QString SupportDocuments::find(const SupportDocument& document) const
{
    const QString name = QString::fromUtf8(document.fileName);
    for (const QString& folder : folders_) {
        // Each folder is tried in turn, and the first match wins, so earlier folders take
        // precedence. A folder that does not exist simply fails isFile.
        const QFileInfo file(QDir(folder).filePath(name));
        // Exact name only: a case-insensitive file system must not stand in
        // a differently spelt file.
        if (file.isFile() && QDir(folder).entryList(QDir::Files).contains(name))
            return file.absoluteFilePath();
    }
    // An empty path means no folder held the file; open tests for exactly this.
    return {};
}

bool SupportDocuments::open(const SupportDocument& document) const
{
    const QString path = find(document);
    // A missing file takes precedence. An empty opener and an opener that returns false both give
    // the unopened message.
    if (path.isEmpty())
        showMessage(missingMessage(document));
    else if (!opener_ || !opener_(path))
        showMessage(unopenedMessage(document));
    // Returned on every path, a successful open included.
    return false;
}

QStringList SupportDocuments::standardFolders()
{
    return applicationDataFolders(QStringLiteral("docs"));
}

SupportDocuments::Opener SupportDocuments::systemOpener()
{
    return [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
}

} // namespace orbilux
