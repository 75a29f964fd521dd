/*
 * Decides which emulator folder start-up goes on with, asking the user through the window's
 * callbacks only when needed. emulatorFolderUnknown detects a first run, askEmulatorFolder loops
 * on the chooser, and askStartFolder combines both with the stored folder.
 */
#include "startup/emulator_folder_question.h"

#include "common/files.h"
#include "emulator/emulator_program.h"
#include "settings/settings_keys.h"
#include "startup/startup.h"

namespace kolv {
namespace {

// The store can only be read with a default; no folder path holds a NUL byte, so this
// default comes back only when the key is absent.
const std::string kAbsent(1, '\0');

}  // namespace

bool emulatorFolderUnknown(const SettingsStore& settings, const std::string& ownFolder)
{
    const std::string stored =
        settings.read(std::string(keys::AppPath.section), std::string(keys::AppPath.key), kAbsent);
    // A stored AppPath counts as known even when its folder lacks the emulator; askStartFolder
    // handles that case.
    return stored == kAbsent && !FileExists(emulatorProgramIn(ownFolder));
}

std::optional<std::string> askEmulatorFolder(const EmulatorFolderQuestion& question)
{
    // Answering ChooseAgain restarts the loop; only a cancel in the chooser leaves it, with
    // nothing.
    while (std::optional<std::string> folder = question.chooseFolder()) {
        const std::string exePath = emulatorProgramIn(*folder);
        if (FileExists(exePath)
            || question.whenMissing(exePath, MissingFolder::Chosen)
                   == MissingEmulatorAnswer::GoOnWithout)
            return folder;
    }
    return std::nullopt;
}

StartFolder askStartFolder(const SettingsStore& settings, const std::string& ownFolder,
                           const EmulatorFolderQuestion& question)
{
    using Source = StartFolder::Source;
    const bool firstRun = emulatorFolderUnknown(settings, ownFolder);
    if (!firstRun) {
        const std::string exePath = emulatorProgramIn(resolveAppPath(settings, ownFolder));
        if (FileExists(exePath))
            return {Source::Known, {}};
        if (question.whenMissing(exePath, MissingFolder::Stored)
            == MissingEmulatorAnswer::GoOnWithout)
            return {Source::Kept, {}};
    }
    if (std::optional<std::string> folder = askEmulatorFolder(question))
        return {Source::Chosen, std::move(*folder)};
    // A cancel after a stored folder went missing keeps that folder; a first run has none to keep.
    return {firstRun ? Source::NoFolder : Source::Kept, {}};
}

}  // namespace kolv
