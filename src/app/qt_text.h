#pragma once
// Text between the core's byte strings and Qt. Paths are file-system names (the locale's
// encoding); game lines, captions read from files and the emulator's output are the emulator
// world's 8-bit text, shown one character per byte.

#include <QString>

#include <string>

namespace kolv::ui {

QString pathText(const std::string& path);
std::string pathBytes(const QString& path);

QString eightBitText(const std::string& bytes);

}  // namespace kolv::ui
