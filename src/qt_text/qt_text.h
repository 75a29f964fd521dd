#pragma once
// The one place where the core's byte strings become Qt text and back. Two kinds of bytes:
// - file names and paths, shown as the system decodes file names and stored as the bytes the
//   file system uses, whether typed or chosen;
// - the emulator's 8-bit text (configuration files, game lines, table captions), one character
//   per byte;
// and the core's texts that a person reads, translated.

#include <QString>

#include <string>
#include <string_view>

namespace kolv {

QString fileNameText(std::string_view bytes);
std::string fileNameBytes(const QString& text);

QString eightBitText(std::string_view bytes);
std::string eightBitBytes(const QString& text);

// A text of the core's that a person reads (declared with KOLV_TEXT), in the language in use.
QString shownText(std::string_view english);

}  // namespace kolv
