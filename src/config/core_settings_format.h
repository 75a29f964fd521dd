#pragma once
// The text of kolv.cfg: "--option=value" lines in the emulator's long-option syntax after one
// comment line. The reader applies a file's lines to the core settings; the writer gives the
// whole file for the settings' emulator version.

#include "config/core_settings.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace kolv {

// Applies every "--key=value" line of text to settings, in file order, so that a later line
// wins. Keys and values are trimmed and taken in lower case; unknown keys and other lines are
// skipped. Lines end at CR LF, a lone CR or a lone LF.
void readCoreText(std::string_view text, CoreSettings& settings);

// The text a number line puts into its box: the leading decimal number of value (blanks
// inside it skipped, 0 when there is none) as plain decimal text. Nothing when the number
// is too large to be shown that way; the box and its mark then stay as they were.
std::optional<std::string> coreNumberText(std::string_view value);

// The whole file for the settings, every line ended by CR LF. now dates the comment line.
std::string writeCoreText(const CoreSettings& settings, const std::tm& now);

// The date and time of the comment line, "2004-10-24 07:19:00".
std::string coreFileDateText(const std::tm& now);

}  // namespace kolv
