#pragma once
// Text helpers for the emulator's 8-bit configuration texts. Letter case is ASCII only: the
// files are single-byte text and bytes above 127 are left as they are.

#include <string>
#include <string_view>

namespace kolv {

// Removes blanks (spaces only, as the emulator's files mean it) at both ends.
std::string_view trimBlanks(std::string_view text);

// Removes blanks and tabs at both ends.
std::string_view trimBlanksAndTabs(std::string_view text);

std::string toLowerAscii(std::string_view text);
std::string toUpperAscii(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);

// Position of needle in text without regard to ASCII case, or npos.
std::size_t findIgnoreCase(std::string_view text, std::string_view needle, std::size_t from = 0);

// The text without CR and LF: a value written as one line of a file must stay one line, or a
// folder name or pasted text could add lines of its own.
std::string withoutLineBreaks(std::string text);

}  // namespace kolv
