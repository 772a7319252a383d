#pragma once

#include <string>
#include <vector>

namespace orbilux {

// Characters of a UTF-8 text, as the text areas count them.
inline int characterLength(const std::string& text)
{
    int count = 0;
    for (unsigned char byte : text)
        count += (byte & 0xC0) != 0x80;
    return count;
}

// The text cut at every separator (empty pieces kept).
inline std::vector<std::string> splitAt(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The first n characters of a UTF-8 text.
inline std::string firstCharacters(const std::string& text, int n)
{
    size_t end = 0;
    for (int seen = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == n)
            break;
    }
    return text.substr(0, end);
}

} // namespace orbilux
