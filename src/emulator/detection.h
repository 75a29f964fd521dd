#pragma once
// Version and plug-in detection from the files of the emulator folder.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace kolv {

// The version of the emulator at exePath from its length (and, for one length, its local
// modification time: strictly later than 24 October 2004 07:19:00 gives "1.01"). An absent,
// empty or unreadable file, or any other length, gives "0.9".
std::string detectVersion(const std::string& exePath);

// The version for a length and a modification time (the rule behind detectVersion).
std::string versionFor(std::uintmax_t length, const std::optional<std::tm>& modified);

bool IsGlideRenderer(const std::string& path);
bool IsOglRenderer(const std::string& path);

// The modification date and time of appPath + "controller.klv" in local time; nothing when it
// cannot be read (for instance when the plug-in is missing).
std::optional<std::tm> controllerPluginDate(const std::string& appPath);

// Whether the front end offers the trainer (its menu command and "Auto Start Trainer"): version
// "0.9" with the trainer program in the emulator folder.
bool trainerOffered(const std::string& appPath, std::string_view kolvVer);

// FileExists(appPath + "kailleraclient.dll").
bool kailleraClientPresent(const std::string& appPath);

// a < b for broken-down local times, compared field by field (year to second).
bool isEarlier(const std::tm& a, const std::tm& b);

}  // namespace kolv
