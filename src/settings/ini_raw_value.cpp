/*
 * Finds one key of one section in an INI text line by line and returns the value's own bytes, with
 * %XX in section and key names decoded before they are compared.
 */
#include "settings/ini_raw_value.h"

#include "common/line_splitter.h"
#include "common/numbers.h"
#include "common/text.h"

namespace kolv {
namespace {

// "%41pp%20Path" -> "App Path"; a '%' without two hex digits stays as it is.
std::string percentDecoded(std::string_view name)
{
    std::string decoded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The check i + 2 < size guards both digit reads, so "%4" at the end stays literal.
        const int high = i + 2 < name.size() && name[i] == '%' ? hexDigitValue(name[i + 1]) : -1;
        const int low = high >= 0 ? hexDigitValue(name[i + 2]) : -1;
        if (low >= 0) {
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            decoded.push_back(name[i]);
        }
    }
    return decoded;
}

std::string valueOf(std::string_view text)
{
    text = trimBlanksAndTabs(text);
    // A lone '"' or an unquoted value takes this path and is cut at the first ';', so " a ; c"
    // gives "a".
    if (text.size() < 2 || text.front() != '"') {
        return std::string(trimBlanksAndTabs(text.substr(0, text.find(';'))));
    }
    std::string value;
    // Reading stops at the first unescaped quote, or runs to the end when the closing quote is
    // missing.
    for (std::size_t i = 1; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\'))
            ++i;
        value.push_back(text[i]);
    }
    return value;
}

}  // namespace

std::optional<std::string> rawIniValue(std::string_view iniText, std::string_view section,
                                       std::string_view key)
{
    std::optional<std::string> found;
    bool inSection = false;
    for (const std::string_view rawLine : splitLines(iniText)) {
        const std::string_view line = trimBlanksAndTabs(rawLine);
        if (line.starts_with('[')) {
            const auto end = line.find(']');
            // A '[' line without ']' leaves the section, so no key counts until a matching header.
            inSection =
                end != std::string_view::npos && percentDecoded(line.substr(1, end - 1)) == section;
            continue;
        }
        const auto equals = line.find('=');
        if (inSection && equals != std::string_view::npos
            && percentDecoded(trimBlanksAndTabs(line.substr(0, equals))) == key)
            found = valueOf(line.substr(equals + 1));
    }
    return found;
}

}  // namespace kolv
