#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <string>

namespace orbilux {

// One command of the Support Documents menu and the PDF it opens. File names
// are exactly as supplied, odd spellings and the blank included.
struct SupportDocument {
    const char* itemName;
    const char* caption;
    const char* shortcut; // "Cmd+K" or empty
    const char* fileName;
};

// In menu order.
extern const std::array<SupportDocument, 7> SupportDocumentList;

const SupportDocument* findSupportDocument(const std::string& itemName);

// Opens the supporting documents from the first "docs" folder that holds
// them, in the system's default viewer. A missing file and a file the system
// cannot open are each told to the user in a message.
class SupportDocuments {
public:
    using Opener = std::function<bool(const QString& path)>; // true when the system took it

    SupportDocuments(QStringList folders, Opener opener);

    // The menu command: always answers false (nothing further to do).
    bool open(const SupportDocument& document) const;

    static std::string missingMessage(const SupportDocument& document);
    static std::string unopenedMessage(const SupportDocument& document);

    // The standard places and the system's viewer.
    static QStringList standardFolders();
    static Opener systemOpener();

private:
    QString find(const SupportDocument& document) const;

    QStringList folders_;
    Opener opener_;
};

} // namespace orbilux
