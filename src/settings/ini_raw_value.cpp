#include "settings/ini_raw_value.h"

#include "common/text.h"

namespace kolv {
namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// "%41pp%20Path" -> "App Path"; a '%' without two hex digits stays as it is.
std::string percentDecoded(std::string_view name)
{
    std::string decoded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const int high = i + 2 < name.size() && name[i] == '%' ? hexDigit(name[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(name[i + 2]) : -1;
        if (low >= 0) {
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            decoded.push_back(name[i]);
        }
    }
    return decoded;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string valueOf(std::string_view text)
{
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '"') {
        return std::string(trimmed(text.substr(0, text.find(';'))));
    }
    std::string value;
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
        const std::string_view line = trimmed(rawLine);
        if (line.starts_with('[')) {
            const auto end = line.find(']');
            inSection =
                end != std::string_view::npos && percentDecoded(line.substr(1, end - 1)) == section;
            continue;
        }
        const auto equals = line.find('=');
        if (inSection && equals != std::string_view::npos
            && percentDecoded(trimmed(line.substr(0, equals))) == key)
            found = valueOf(line.substr(equals + 1));
    }
    return found;
}

}  // namespace kolv
