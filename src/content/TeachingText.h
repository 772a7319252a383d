#pragma once

#include <string>

namespace orbilux {

class TextArea;

// Replaces the whole text of the area, makes its first boldLength characters
// bold, then sets the size and the font "Helvetica" over the whole text, in
// that order. Ranges count characters, not bytes: the texts hold ’ “ ” º.
void putTeachingText(TextArea& area, const std::string& text, int pixels, int boldLength = 0);

} // namespace orbilux
