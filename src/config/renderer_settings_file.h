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

// A value as a number box shows it: plain decimal digits, without an exponent ("1e3" gives
// "1000", "-0" gives "0"). Nothing for values that plain digits cannot hold exactly (not
// finite, or 10^15 and beyond): the box then keeps its text.
std::optional<std::string> plainDecimalText(double value);

// Applies one line ("key = value"); a line without "=" or with an unknown key changes
// nothing. Keys ignore letter case and surrounding blanks.
void readRendererLine(RendererSettings& settings, std::string_view line);

// Applies every line of a file's text in order, so that a later line wins. Lines end at CR LF,
// a lone CR or a lone LF.
void readRendererText(RendererSettings& settings, std::string_view text);

// The whole file: the comment line, then each setting line whose condition holds, every line
// ended by CR LF.
std::string writeRendererText(const RendererSettings& settings, const std::tm& now);

// The dialog's Load: the design values, the lists' start entries, then the file that the
// "Game Setting" rules choose, when it exists.
RendererSettings loadRendererSettings(const GameContext& context);

// The dialog's Accept: writes the common renderer.cfg and, while the switch is on, the game's
// own copy. Returns whether the common file was written.
bool acceptRendererSettings(const RendererSettings& settings, const GameContext& context,
                            const Clock& clock);

}  // namespace kolv
