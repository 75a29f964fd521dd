#include "wine/code_page.h"

#include <array>
#include <cstdint>
#include <utility>

namespace kolv::wine {
namespace {

struct LanguageCodePage {
    std::string_view prefix;  // language, or language_territory
    int codePage;
};

// Longest prefixes first: "zh_TW" before "zh".
constexpr LanguageCodePage kCodePages[] = {
    {"zh_TW", 950}, {"zh_HK", 950}, {"zh_MO", 950}, {"zh", 936},  {"ja", 932},  {"ko", 949},
    {"th", 874},    {"vi", 1258},   {"ru", 1251},   {"uk", 1251}, {"be", 1251}, {"bg", 1251},
    {"mk", 1251},   {"sr", 1251},   {"kk", 1251},   {"ky", 1251}, {"mn", 1251}, {"tt", 1251},
    {"pl", 1250},   {"cs", 1250},   {"sk", 1250},   {"hu", 1250}, {"hr", 1250}, {"sl", 1250},
    {"ro", 1250},   {"sq", 1250},   {"bs", 1250},   {"el", 1253}, {"tr", 1254}, {"az", 1254},
    {"he", 1255},   {"ar", 1256},   {"fa", 1256},   {"ur", 1256}, {"lt", 1257}, {"lv", 1257},
    {"et", 1257},
};

// "de" names "de_DE.UTF-8" and "de", not "del".
bool namesLanguage(std::string_view locale, std::string_view prefix)
{
    if (!locale.starts_with(prefix))
        return false;
    const auto rest = locale.substr(prefix.size());
    return rest.empty() || rest.front() == '_' || rest.front() == '.' || rest.front() == '@';
}

// Characters 0x80 to 0xFF of a code page; 0 marks a byte the code page leaves unassigned.
using HighHalf = std::array<char16_t, 128>;

constexpr HighHalf latinHighHalf()
{
    HighHalf table{};
    constexpr std::array<char16_t, 32> controls = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    for (std::size_t i = 0; i < 32; ++i)
        table[i] = controls[i];
    for (std::size_t i = 32; i < 128; ++i)
        table[i] = static_cast<char16_t>(0x80 + i);
    return table;
}

constexpr HighHalf cyrillicHighHalf()
{
    HighHalf table{};
    constexpr std::array<char16_t, 64> low = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
        0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0,      0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
        0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
        0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
        0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};
    for (std::size_t i = 0; i < 64; ++i)
        table[i] = low[i];
    for (std::size_t i = 64; i < 128; ++i)
        table[i] = static_cast<char16_t>(0x0410 + (i - 64));
    return table;
}

constexpr HighHalf kLatin = latinHighHalf();
constexpr HighHalf kCyrillic = cyrillicHighHalf();

const HighHalf* highHalfOf(int codePage)
{
    switch (codePage) {
    case 1252:
        return &kLatin;
    case 1251:
        return &kCyrillic;
    default:
        return nullptr;
    }
}

// The next code point of utf8 from at, moving at past it; nothing for a malformed sequence.
std::optional<char32_t> nextCodePoint(std::string_view utf8, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    if (lead < 0x80)
        return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (extra < 0 || lead > 0xF4 || at + static_cast<std::size_t>(extra) > utf8.size())
        return std::nullopt;
    char32_t value = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        const auto next = static_cast<unsigned char>(utf8[at++]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    const bool overlong = (value < 0x800 && lead >= 0xE0) || (value < 0x10000 && lead >= 0xF0);
    if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return value;
}

std::optional<char> byteFor(char32_t codePoint, const HighHalf* high)
{
    if (codePoint < 0x80)
        return static_cast<char>(codePoint);
    if (!high)
        return std::nullopt;
    for (std::size_t i = 0; i < high->size(); ++i) {
        if ((*high)[i] != 0 && (*high)[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace

int ansiCodePageForLocale(std::string_view locale)
{
    for (const auto& row : kCodePages) {
        if (namesLanguage(locale, row.prefix))
            return row.codePage;
    }
    return 1252;
}

std::string localeFromEnvironment(const EnvironmentReader& getEnv)
{
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (auto value = getEnv(name))
            return std::move(*value);
    }
    return "C";
}

std::optional<std::string> encodeInCodePage(std::string_view utf8, int codePage)
{
    const HighHalf* high = highHalfOf(codePage);
    std::string encoded;
    encoded.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto codePoint = nextCodePoint(utf8, at);
        if (!codePoint)
            return std::nullopt;
        const auto byte = byteFor(*codePoint, high);
        if (!byte)
            return std::nullopt;
        encoded += *byte;
    }
    return encoded;
}

}  // namespace kolv::wine
