/*
 * Checks that rawIniValue returns a key's value from INI text byte for byte, with no change of
 * encoding. It returns nullopt when the key is missing from the named section.
 */
#include "settings/ini_raw_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kolv {
namespace {

TEST(RawIniValue, TheValuesBytesAsTheFileHoldsThem)
{
    const struct {
        const char* what;
        std::string ini;
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"Latin-1 folder", "[Settings]\nAppPath=/emu/caf\xe9/\n", "Settings", "AppPath",
         "/emu/caf\xe9/"},
        {"CR LF, spaces around", "[Settings]\r\n  AppPath =  /emu/\xe9t\xe9  \r\n", "Settings",
         "AppPath", "/emu/\xe9t\xe9"},
        {"quoted, with an escaped quote and backslash",
         "[Settings]\nAppPath=\"/a \\\"b\\\\\xe9\"\n", "Settings", "AppPath", "/a \"b\\\xe9"},
        {"comment after an unquoted value", "[Settings]\nAppPath=/emu/\xe9 ; old\n", "Settings",
         "AppPath", "/emu/\xe9"},
        {"key with %XX, as the store writes it", "[BG]\n27%20Caf%E9=/p/\xe9.jpg\n", "BG",
         "27 Caf\xe9", "/p/\xe9.jpg"},
        {"the last of two wins", "[Settings]\nAppPath=/one\nAppPath=/tw\xf6\n", "Settings",
         "AppPath", "/tw\xf6"},
        {"same key in another section", "[BG]\nAppPath=/no\n[Settings]\nShotInterval=1\n",
         "Settings", "AppPath", std::nullopt},
        {"no section", "AppPath=/no\n", "Settings", "AppPath", std::nullopt},
        {"empty value", "[Settings]\nAppPath=\n", "Settings", "AppPath", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rawIniValue(c.ini, c.section, c.key), c.value) << c.what;
}

}  // namespace
}  // namespace kolv
