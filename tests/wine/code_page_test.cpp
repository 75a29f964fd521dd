/*
 * Tests three helpers: the Windows ANSI code page chosen for a locale, the locale taken from the
 * environment, and the encoding of UTF-8 text in a code page. ansiCodePageForLocale goes by the
 * locale's language, and for Chinese also by its territory, and falls back to 1252.
 * localeFromEnvironment gets a reader callback, so a map can stand in for the environment.
 * encodeInCodePage returns the encoded bytes, or std::nullopt when the input cannot be encoded.
 */
#include "wine/code_page.h"

#include <gtest/gtest.h>

#include <map>

namespace kolv::wine {
namespace {

// The cases cover bare names, encoding suffixes and an @modifier. The empty string gives 1252, the
// same as C and POSIX.
TEST(AnsiCodePage, FollowsTheLocale)
{
    // Chinese needs the territory: zh_CN gives 936 and zh_TW gives 950. Every other case is
    // decided by its language alone.
    const std::pair<const char*, int> cases[] = {
        {"C", 1252},
        {"POSIX", 1252},
        {"C.UTF-8", 1252},
        {"en_US.UTF-8", 1252},
        {"de_DE.UTF-8", 1252},
        {"fr_FR@euro", 1252},
        {"ru_RU.UTF-8", 1251},
        {"uk_UA", 1251},
        {"ja_JP.UTF-8", 932},
        {"zh_CN.UTF-8", 936},
        {"zh_TW.UTF-8", 950},
        {"ko_KR", 949},
        {"pl_PL.UTF-8", 1250},
        {"cs_CZ", 1250},
        {"el_GR", 1253},
        {"tr_TR", 1254},
        {"he_IL", 1255},
        {"ar_EG", 1256},
        {"lt_LT", 1257},
        {"et_EE", 1257},
        {"vi_VN", 1258},
        {"th_TH", 874},
        {"", 1252},
        // A language code is whole: "del" is not "de", "rus" is not "ru".
        {"rus", 1252},
    };
    // Each failure message names its locale, so one bad pair among many can be found.
    for (const auto& [locale, codePage] : cases)
        EXPECT_EQ(ansiCodePageForLocale(locale), codePage) << locale;
}

// The precedence is LC_ALL, then LC_CTYPE, then LANG. The first one set wins even when later ones
// are also set, and with none set the result is "C".
TEST(AnsiCodePage, LocaleComesFromTheFirstVariableSet)
{
    using Env = std::map<std::string, std::string>;
    const std::pair<Env, std::string> cases[] = {
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_CTYPE", "de_DE"}, {"LANG", "ja_JP"}}, "ru_RU.UTF-8"},
        {{{"LC_CTYPE", "de_DE"}, {"LANG", "ja_JP"}}, "de_DE"},
        {{{"LANG", "ja_JP"}}, "ja_JP"},
        {{}, "C"},
    };
    for (const auto& [env, locale] : cases) {
        // The reader stands in for getenv: a name missing from the map reads as unset, so the real
        // process environment never affects the result.
        const auto read = [&env](const char* name) -> std::optional<std::string> {
            const auto it = env.find(name);
            return it == env.end() ? std::nullopt : std::optional(it->second);
        };
        EXPECT_EQ(localeFromEnvironment(read), locale);
    }
}

// std::nullopt means the whole string fails, with no partial output. The "caf\xE9" case has a
// valid ASCII prefix, yet its one non-UTF-8 byte gives nullopt. Malformed UTF-8 fails this way as
// well as unmappable letters: overlong forms, surrogates and cut sequences.
TEST(EncodeInCodePage, WritesWhatTheCodePageHolds)
{
    // For code page 12345, plain ASCII still comes back unchanged, while any non-ASCII letter
    // gives nullopt.
    const struct {
        const char* name;
        std::string utf8;
        int codePage;
        std::optional<std::string> expected;
    } cases[] = {
        {"ASCII in any code page", "Z:\\emu\\Kolv.exe", 932, "Z:\\emu\\Kolv.exe"},
        {"e acute in 1252", "caf\xC3\xA9", 1252, "caf\xE9"},
        {"euro sign in 1252", "euro \xE2\x82\xAC sign", 1252, "euro \x80 sign"},
        {"euro sign in 1251", "\xE2\x82\xAC", 1251, "\x88"},
        {"y diaeresis in 1252", "\xC3\xBF", 1252, "\xFF"},
        {"Cyrillic in 1251", "\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B", 1251, "\xC8\xE3\xF0\xFB"},
        {"yo in 1251", "\xD1\x91", 1251, "\xB8"},
        {"Cyrillic in 1252", "\xD0\x98", 1252, std::nullopt},
        {"e acute in 1251", "\xC3\xA9", 1251, std::nullopt},
        {"Japanese in 1252", "\xE6\x97\xA5", 1252, std::nullopt},
        {"e acute in 932", "\xC3\xA9", 932, std::nullopt},
        {"Thai in 1252", "\xE0\xB8\x81", 1252, std::nullopt},
        {"Greek in 1250", "\xCE\xA9", 1250, std::nullopt},
        {"Hangul in 950", "\xED\x95\x9C", 950, std::nullopt},
        // The second byte of a double-byte letter may be the backslash's.
        {"katakana so in 932", "Z:\\\xE3\x82\xBD\\", 932, "Z:\\\x83\x5C\\"},
        // 1258 writes a precomposed letter as its base letter and a combining mark.
        {"e circumflex acute in 1258", "\xE1\xBA\xBF", 1258, "\xEA\xEC"},
        {"ASCII in a code page iconv does not know", "Kolv.exe", 12345, "Kolv.exe"},
        {"a letter in a code page iconv does not know", "\xC3\xA9", 12345, std::nullopt},
        {"an unassigned byte of 1252 is no character", "\xC2\x81", 1252, std::nullopt},
        {"Latin-1 byte that is not UTF-8", "caf\xE9", 1252, std::nullopt},
        {"overlong slash", "\xC0\xAF", 1252, std::nullopt},
        {"surrogate", "\xED\xA0\x80", 1252, std::nullopt},
        {"cut sequence", "\xE2\x82", 1252, std::nullopt},
        {"empty", "", 1252, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encodeInCodePage(c.utf8, c.codePage), c.expected) << c.name;
}

// One letter of each ANSI code page Wine uses, as Windows writes it.
TEST(EncodeInCodePage, HoldsALetterOfEachAnsiCodePage)
{
    // Each letter is wrapped in an ASCII path with backslashes. This checks that the surrounding
    // path bytes come through unchanged next to both single-byte and double-byte output.
    const struct {
        int codePage;
        const char* utf8;
        const char* expected;
    } cases[] = {
        {874, "\xE0\xB8\x81", "\xA1"},      // Thai ko kai
        {932, "\xE3\x81\x82", "\x82\xA0"},  // hiragana a
        {936, "\xE4\xB8\xAD", "\xD6\xD0"},  // zhong, simplified
        {949, "\xED\x95\x9C", "\xC7\xD1"},  // hangul han
        {950, "\xE4\xB8\xAD", "\xA4\xA4"},  // zhong, traditional
        {1250, "\xC5\x82", "\xB3"},         // Polish l with stroke
        {1251, "\xD0\xB8", "\xE8"},         // Cyrillic i
        {1252, "\xC3\xA9", "\xE9"},         // e acute
        {1253, "\xCE\xA9", "\xD9"},         // Greek omega
        {1254, "\xC5\x9F", "\xFE"},         // Turkish s with cedilla
        {1255, "\xD7\x90", "\xE0"},         // Hebrew alef
        {1256, "\xD8\xB9", "\xDA"},         // Arabic ain
        {1257, "\xC5\xAB", "\xFB"},         // Latvian u with macron
        {1258, "\xC6\xA1", "\xF5"},         // Vietnamese o with horn
    };
    for (const auto& c : cases) {
        // The UTF-8 letter goes between "Z:\emu\" and "\Kolv.exe". The expected value puts the
        // code page's bytes in the same place.
        const std::string path = std::string("Z:\\emu\\") + c.utf8 + "\\Kolv.exe";
        EXPECT_EQ(encodeInCodePage(path, c.codePage),
                  std::string("Z:\\emu\\") + c.expected + "\\Kolv.exe")
            << c.codePage;
    }
}

}  // namespace
}  // namespace kolv::wine
