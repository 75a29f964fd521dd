/*
 * Picks the line to select after a type-ahead key. It scans forward from just past the selection
 * for a title whose first byte matches the key, letter case aside, then scans again from the top.
 * The helpers keep no state; the caller owns the lines and the selection.
 */
#include "catalogue/type_ahead.h"

#include "common/text.h"

#include <string_view>

namespace kolv {
namespace {

bool isLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool titleBeginsWith(std::string_view line, char key)
{
    const auto blank = line.find(' ');
    // The title starts after the first blank: "12 Pac-Man" gives at = 3, so 'P' is compared. A
    // line ending in its only blank has at == size and never matches.
    const std::size_t at = blank == std::string_view::npos ? 0 : blank + 1;
    return at < line.size() && equalsIgnoreCase(line.substr(at, 1), std::string_view(&key, 1));
}

int firstMatch(const std::vector<std::string>& lines, int from, char key)
{
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
        if (titleBeginsWith(lines[static_cast<std::size_t>(i)], key))
            return i;
    }
    return -1;
}

}  // namespace

int typeAheadPosition(const std::vector<std::string>& lines, int selected, char key)
{
    if (!isLetterOrDigit(key))
        return selected;
    const int count = static_cast<int>(lines.size());
    // A selection at or past the end starts the first scan at count, so only the wrapped scan from
    // the top can match. With 3 lines and selected 2, the scan starts at 3 and the wrap decides.
    const int start = selected < 0 ? 0 : (selected >= count ? count : selected + 1);
    int found = firstMatch(lines, start, key);
    if (found < 0)
        found = firstMatch(lines, 0, key);
    return found < 0 ? selected : found;
}

}  // namespace kolv
