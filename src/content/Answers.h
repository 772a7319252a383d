#pragma once

#include <string>
#include <vector>

namespace orbilux {

// The answer to challenge k of a simulation tab (1 to challengeCount(tab)):
// its paragraphs in order, none with a line break of its own. The first opens
// with the heading "Answer k) Title:". Empty outside the tab's challenges.
std::vector<std::string> challengeAnswer(int tab, int k);

} // namespace orbilux
