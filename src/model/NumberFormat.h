#pragma once

#include <string>
#include <string_view>

namespace orbilux {

// Formats a number by one of the program's patterns ("##.#", "#.0", "-##.#0",
// "##.0", "#.##0", "###", "-##.#", "##,###", "-##.0", "0.##0").
// The same rendering everywhere, independent of the system locale:
// - at least one integer digit ("0.5", "0");
// - every place after the point is printed ("0.##0" gives "0.300");
// - rounding is half away from zero, on the exact value of the double;
// - a ',' in the integer part groups thousands;
// - a minus sign only where the pattern starts with '-' and the rounded value
//   is below zero, so never "-0.0"; without '-' the magnitude is shown.
std::string formatNumber(double value, std::string_view pattern);

// A number as plain decimal text, without a pattern: up to seven significant
// digits and no trailing zeros ("66.5", "90", "365"); never "-0"; a value that
// is not finite gives no text.
std::string formatPlain(double value);

// The program's angle sign (U+00BA, not the degree sign U+00B0).
inline constexpr const char* DegreeSign = "\u00BA";

} // namespace orbilux
