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
// Which folder lacks the emulator: the stored one (going on keeps it as it is) or one the user
// has just chosen (going on takes it; choosing again leaves everything as it was).
enum class MissingFolder { Stored, Chosen };

struct EmulatorFolderQuestion {
    // The folder the user chose; nothing when the user cancelled.
    std::function<std::optional<std::string>()> chooseFolder;
    // The folder holds no emulator; exePath names the file that is missing.
    std::function<MissingEmulatorAnswer(const std::string& exePath, MissingFolder which)>
        whenMissing;
};

// True when nothing tells where the emulator is: no "AppPath" is stored and the front end's
// own folder holds no Kolv.exe. Only then does a first run ask.
bool emulatorFolderUnknown(const SettingsStore& settings, const std::string& ownFolder);

// Asks until the user chooses a folder that holds Kolv.exe (in any letter case), goes on with
// one that does not, or cancels (nothing).
std::optional<std::string> askEmulatorFolder(const EmulatorFolderQuestion& question);

// The emulator folder a start-up goes on with.
struct StartFolder {
    enum class Source {
        Known,    // the stored folder or the own folder, holding Kolv.exe: nothing was asked
        Chosen,   // the user chose it now: it is to be stored as "AppPath"
        Kept,     // the stored folder, which has lost Kolv.exe; the user was told and kept it
        NoFolder  // a first run that was cancelled: there is no emulator folder
    };
    Source source = Source::Known;
    std::string chosen;  // with Chosen
};

// Asks only when the start-up cannot go on with what it knows: a first run with no emulator in
// the own folder opens the chooser; a stored folder that has lost Kolv.exe says so and offers
// to choose again (Cancel in the chooser then keeps the stored folder).
StartFolder askStartFolder(const SettingsStore& settings, const std::string& ownFolder,
                           const EmulatorFolderQuestion& question);

}  // namespace kolv
