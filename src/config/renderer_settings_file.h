#pragma once
// renderer.cfg: the reader that applies the file's lines to RendererSettings, the writer that
// turns the settings into the file's text, and the dialog's Load and Accept around them.

#include "config/file_set.h"
#include "config/renderer_settings.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace kolv {

class Clock;

// The first line of the file, without its line ending:
// ";Created with Quen's KoLv Front End 2026-12-12 22:08:50".
std::string rendererCommentLine(const std::tm& now);

// A line's value as the reader sees it: the leading decimal number of the text (blanks within
// it skipped), or 0 when the text does not begin with a number.
double rendererLineValue(std::string_view text);

// Applies one line ("key = value"); a line without "=" or with an unknown key changes
// nothing. Keys ignore letter case and surrounding blanks.
void readRendererLine(RendererSettings& settings, std::string_view line);

}  // namespace kolv
