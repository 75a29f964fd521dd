#pragma once
// The ANSI code page a Windows program sees under Wine, which follows the locale, and text
// written in it. KolvFE.bat and the files the emulator reads are 8-bit text in that code page.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kolv::wine {

// The ANSI code page for a locale name such as "de_DE.UTF-8", "ru_RU" or "C": 1252 unless the
// language (and, for Chinese, the territory) uses another one.
int ansiCodePageForLocale(std::string_view locale);

// The locale Wine takes from the environment: LC_ALL, then LC_CTYPE, then LANG; "C" when none
// is set. getEnv returns nothing for an unset or empty variable.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;
std::string localeFromEnvironment(const EnvironmentReader& getEnv);

// UTF-8 text in the code page, or nothing when it is not valid UTF-8 or holds a character the
// code page cannot hold. The C library's iconv converts, so every ANSI code page Wine uses
// (874, 932, 936, 949, 950, 1250 to 1258) is known in full; a code page iconv does not know
// holds ASCII only.
std::optional<std::string> encodeInCodePage(std::string_view utf8, int codePage);

}  // namespace kolv::wine
