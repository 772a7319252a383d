#pragma once

#include <string>

namespace orbilux {

// The introduction a simulation tab's challenge area shows until a challenge
// is chosen (tabs 1 to 5; empty for any other). cr is the line break.
std::string challengeIntroduction(int tab, const std::string& cr);

} // namespace orbilux
