/*
 * Implements the ASCII-only trimming, case mapping and case-blind comparison helpers. Every
 * case-blind routine compares through lowerAscii, so bytes outside A-Z, including those above 127,
 * match only themselves.
 */
#include "common/text.h"

#include <algorithm>

namespace kolv {
namespace {

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Returns a view into text itself, valid only while the caller's buffer lives. An empty text, or
// one made only of set characters, gives an empty view.
std::string_view trimWhere(std::string_view text, std::string_view set)
{
    const auto first = text.find_first_not_of(set);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(set);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string_view trimBlanks(std::string_view text)
{
    return trimWhere(text, " ");
}

std::string_view trimBlanksAndTabs(std::string_view text)
{
    return trimWhere(text, " \t");
}

std::string toLowerAscii(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lowerAscii);
    return result;
}

std::string toUpperAscii(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upperAscii);
    return result;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    // Sizes are compared first because the three-iterator std::equal would read past the end of b
    // when b is shorter.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::size_t findIgnoreCase(std::string_view text, std::string_view needle, std::size_t from)
{
    // A start past the end gives npos. A start equal to the size is allowed and finds an empty
    // needle there.
    if (from > text.size())
        return std::string_view::npos;
    const auto it =
        std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), needle.begin(),
                    needle.end(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
    // For an empty needle std::search returns the start position, so the result is from itself,
    // e.g. 5 for from 5.
    if (it == text.end() && !needle.empty())
        return std::string_view::npos;
    return static_cast<std::size_t>(it - text.begin());
}

std::string withoutLineBreaks(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

}  // namespace kolv
