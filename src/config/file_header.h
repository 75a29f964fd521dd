#pragma once
// The comment that heads every configuration file the front end writes, and where its lines end.

#include "emulator/emulator_facts.h"

#include <ctime>
#include <string>
#include <string_view>

namespace kolv {

// "Created with Quen's KoLv Front End 2026-12-12 22:08:50": the front end that wrote the file
// and when. The controller file spells the front end's name its own way, so the name can be
// given.
std::string createdWithText(const std::tm& now, std::string_view frontEndName = kApplicationTitle);

// Where every line of a configuration file ends: the emulator reads Windows text.
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace kolv
