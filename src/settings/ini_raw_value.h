#pragma once
// The bytes of one value as a settings file holds them. The store reads its file as UTF-8 and
// turns any other byte into a replacement character, so a folder name typed in an 8-bit code
// page (an AppPath with "caf\xE9") would name a folder that is not there; this finds the
// value's own bytes in the file's text.

#include <optional>
#include <string>
#include <string_view>

namespace kolv {

// The value of key in [section] of an INI text. Section and key are compared after %XX in
// the file's names is decoded, so they are given as the store names them ("Settings",
// "AppPath"). The value is trimmed; a quoted value loses its quotes and takes \" and \\ as
// the character; in an unquoted value ';' begins a comment. Nothing when the section or the
// key is not there; the last line of a key given twice wins, as in the store.
std::optional<std::string> rawIniValue(std::string_view iniText, std::string_view section,
                                       std::string_view key);

}  // namespace kolv
