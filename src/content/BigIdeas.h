#pragma once

#include <string>
#include <vector>

namespace orbilux {

// The heading's length: the first nine characters of a Big Ideas text are
// bold, whether they are the heading or the start of an answer.
inline constexpr int BigIdeasBoldLength = 9;

// The Big Ideas paragraphs of a tab with a logo: "Overview" (0) has seven,
// the simulation tabs 1 to 4 share eight (tab 1 words one parenthesis its own
// way) and "Earth Comparison" (5) has three. Empty for any other tab.
std::vector<std::string> bigIdeasParagraphs(int tab);

// The text a tab's logo puts into the Big Ideas window: the answer to the
// challenge chosen in the tab's menu (item 1 to the tab's count; the
// "Overview" tab has none), then "Big Ideas" and the tab's paragraphs. Blocks
// and paragraphs are parted by one empty line; nothing follows the last.
std::string composeBigIdeas(int tab, int challengeItem, const std::string& cr);

} // namespace orbilux
