#pragma once

#include <string>

namespace orbilux {

// The challenges of the five simulation tabs (1 "Planet's Orbit" to 5 "Earth
// Comparison"). Item 0 of a tab's challenge menu is its introduction, items 1
// to challengeCount(tab) its numbered questions; answer k belongs to question k.

// How many questions a tab has: 10, 8, 4, 5 and 7; 0 for any other tab.
int challengeCount(int tab);

// The introduction a simulation tab's challenge area shows until a challenge
// is chosen (tabs 1 to 5; empty for any other). cr is the line break.
std::string challengeIntroduction(int tab, const std::string& cr);

// Question k of a tab, one paragraph; empty outside 1 to challengeCount(tab).
std::string challengeQuestion(int tab, int k);

// What the challenge area shows for menu item `item`: the introduction for 0,
// the question for 1 to challengeCount(tab), nothing for any other item.
std::string challengeText(int tab, int item, const std::string& cr);

} // namespace orbilux
