#include "wine/code_page.h"

#include <algorithm>
#include <string>
#include <utility>

#include <iconv.h>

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

// An iconv conversion descriptor, closed when it goes.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // All of in converted, or nothing when the input is malformed or holds a character the
    // target cannot hold (no transliteration is asked for, so iconv refuses it).
    std::optional<std::string> convert(std::string_view in)
    {
        std::string out(in.size() * kMaxBytesPerCharacter + kFlushRoom, '\0');
        // iconv's interface takes non-const input; it never writes through it.
        char* inAt = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outAt = out.data();
        std::size_t outLeft = out.size();
        if (iconv(m_cd, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        // A stateful target (1258 keeps a base letter for a combining mark) writes its last
        // character only when flushed.
        if (iconv(m_cd, nullptr, nullptr, &outAt, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    // No character takes more bytes in these code pages than in UTF-8 (not even a letter that
    // 1258 splits into a base letter and a combining mark); the margin costs nothing.
    static constexpr std::size_t kMaxBytesPerCharacter = 2;
    static constexpr std::size_t kFlushRoom = 8;
    iconv_t m_cd;
};

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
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
    // ASCII is the same in UTF-8 and in every ANSI code page.
    if (isAscii(utf8))
        return std::string(utf8);
    Converter converter(("CP" + std::to_string(codePage)).c_str(), "UTF-8");
    if (!converter.valid())
        return std::nullopt;
    return converter.convert(utf8);
}

}  // namespace kolv::wine
