/*
 * Turns doubles into locale-independent text. formatNumber reads the decimals, grouping and sign
 * from a pattern. It expands the magnitude exactly to 25 extra places, rounds half up on that
 * magnitude by carrying through a digit string, then adds commas and a sign. formatPlain gives up
 * to seven significant digits.
 */
#include "model/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace orbilux {
namespace {

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits)
{
    // The carry moves leftward: "199" becomes "200", and an all-nines string such as "99" becomes
    // "100" through the inserted leading 1.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string groupThousands(const std::string& digits)
{
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes before each digit whose count of remaining digits is a multiple of three:
        // "1234567" gives "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace

std::string formatNumber(double value, std::string_view pattern)
{
    if (!std::isfinite(value))
        return {};

    const bool signedPattern = !pattern.empty() && pattern.front() == '-';
    const size_t point = pattern.find('.');
    // Decimals are the characters after the point: "0.##0" gives 3 and "###" gives 0.
    const int decimals = point == std::string_view::npos ? 0 : int(pattern.size() - point - 1);
    // Only commas before the point count; with no point, substr(0, npos) takes the whole pattern.
    const bool grouped = pattern.substr(0, point).find(',') != std::string_view::npos;

    // The exact binary value correctly rounded to 25 digits beyond the kept
    // ones: enough to tell a true tie from a near one.
    std::array<char, 512> buffer;
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            std::fabs(value), std::chars_format::fixed,
                                            decimals + 25);
    if (error != std::errc())
        return {};
    const std::string_view text(buffer.data(), size_t(end - buffer.data()));

    const size_t dot = text.find('.');
    std::string digits(text.substr(0, dot));
    digits += text.substr(dot + 1, size_t(decimals));
    // The first dropped digit decides; for example, 2.25 with "#.0" keeps "22", sees '5', and
    // carries to "23", giving "2.3".
    if (text[dot + 1 + size_t(decimals)] >= '5')
        incrementDigits(digits);

    std::string integerPart = digits.substr(0, digits.size() - size_t(decimals));
    const std::string fraction = digits.substr(digits.size() - size_t(decimals));
    const size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);

    // The sign needs a nonzero rounded result, so -0.04 with "-##.0" keeps "00", drops '4', and
    // prints "0.0".
    const bool roundedToZero = digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (signedPattern && value < 0 && !roundedToZero)
        out += '-';
    out += grouped ? groupThousands(integerPart) : integerPart;
    if (decimals > 0) {
        out += '.';
        out += fraction;
    }
    return out;
}

std::string formatPlain(double value)
{
    if (!std::isfinite(value))
        return {};
    char text[32];
    // Adding zero turns -0 into 0; to_chars ignores the locale.
    const auto result = std::to_chars(text, text + sizeof text, value + 0.0,
                                      std::chars_format::general, 7);
    return std::string(text, result.ptr);
}

} // namespace orbilux
