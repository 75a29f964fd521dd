#pragma once
// Which emulator folder, when the front end cannot know it: on a first run outside the
// emulator folder, and when the user changes it. The question itself (a folder chooser, a
// message when the chosen folder holds no emulator) is the window's; this is its order.

#include "settings/settings_store.h"

#include <functional>
#include <optional>
#include <string>

namespace kolv {

enum class MissingEmulatorAnswer { ChooseAgain, GoOnWithout };

struct EmulatorFolderQuestion {
    // The folder the user chose; nothing when the user cancelled.
    std::function<std::optional<std::string>()> chooseFolder;
    // The chosen folder holds no emulator; exePath names the file that is missing.
    std::function<MissingEmulatorAnswer(const std::string& exePath)> whenMissing;
};

// True when nothing tells where the emulator is: no "AppPath" is stored and the front end's
// own folder holds no Kolv.exe. Only then does a first run ask.
bool emulatorFolderUnknown(const SettingsStore& settings, const std::string& ownFolder);

// Asks until the user chooses a folder that holds Kolv.exe, goes on with one that does not,
// or cancels (nothing).
std::optional<std::string> askEmulatorFolder(const EmulatorFolderQuestion& question);

}  // namespace kolv
