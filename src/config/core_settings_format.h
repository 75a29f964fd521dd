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

// The text a number line puts into its box: the leading decimal number of value (blanks
// inside it skipped, 0 when there is none) as plain decimal text. Nothing when the number
// is too large to be shown that way; the box and its mark then stay as they were.
std::optional<std::string> coreNumberText(std::string_view value);

}  // namespace kolv
