/*
 * Fills a text area with a teaching text, then styles it: a bold prefix, then size and font over
 * all of it.
 */
#include "content/TeachingText.h"

#include "toolkit/TextArea.h"

namespace orbilux {

void putTeachingText(TextArea& area, const std::string& text, int pixels, int boldLength)
{
    area.replaceText(text);
    if (boldLength > 0)
        area.setBoldOver(0, boldLength, true);
    // The length is read after the text is replaced, so the size and font cover the new text
    // exactly.
    const int length = area.characterCount();
    area.setTextSizeOver(0, length, pixels);
    area.setFontOver(0, length, "Helvetica");
}

} // namespace orbilux
