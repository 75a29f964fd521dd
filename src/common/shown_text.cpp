/*
 * Fills %1 to %9 in one left-to-right pass. Only one digit is read after each %, so "%10" becomes
 * argument 1 followed by "0". A marker with no argument, such as %3 when two are given, is copied
 * as written.
 */
#include "common/shown_text.h"

namespace kolv {

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t number = i + 1 < pattern.size() && pattern[i] == '%'
                                       ? static_cast<std::size_t>(pattern[i + 1] - '0')
                                       : 0;
        if (number >= 1 && number <= arguments.size()) {
            text += *(arguments.begin() + (number - 1));
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace kolv
