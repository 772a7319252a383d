#pragma once

#include <QFont>

#include <string>

namespace orbilux {

// Makes "Helvetica" resolve to its metric-compatible face (Nimbus Sans), for
// the whole application. Call once, after the application object exists.
void installFontSubstitutes();

// A font of the given family, sized in design pixels (never points, which
// would grow the text by the screen's dots per inch).
QFont designFont(const std::string& family, int pixelSize, bool bold = false);

} // namespace orbilux
