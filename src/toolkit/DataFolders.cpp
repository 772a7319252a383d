/*
 * Builds the two candidate data folders from the executable's directory.
 */
#include "toolkit/DataFolders.h"

#include <QCoreApplication>
#include <QDir>

namespace orbilux {

QStringList applicationDataFolders(const QString& name)
{
    const QDir exe(QCoreApplication::applicationDirPath());
    // cleanPath folds the "..": from /opt/app/bin, "maps" gives /opt/app/bin/maps, then
    // /opt/app/share/orbilux/maps.
    return {QDir::cleanPath(exe.filePath(name)),
            QDir::cleanPath(exe.filePath(QStringLiteral("../share/orbilux/") + name))};
}

} // namespace orbilux
