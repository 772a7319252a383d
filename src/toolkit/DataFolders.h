#pragma once

#include <QStringList>

namespace orbilux {

// Where the files supplied with the application lie, in the order to look:
// beside the executable ("<dir>/<name>", as in the build tree), then in the
// installed data folder ("<dir>/../share/orbilux/<name>").
QStringList applicationDataFolders(const QString& name);

} // namespace orbilux
