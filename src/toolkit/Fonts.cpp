/*
 * Sets up the application-wide Helvetica substitute and builds fonts sized in pixels.
 */
#include "toolkit/Fonts.h"

namespace orbilux {

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"));
}

QFont designFont(const std::string& family, int pixelSize, bool bold)
{
    QFont font(QString::fromStdString(family));
    // A size of zero or less falls back to 12 pixels.
    font.setPixelSize(pixelSize > 0 ? pixelSize : 12);
    font.setBold(bold);
    return font;
}

} // namespace orbilux
