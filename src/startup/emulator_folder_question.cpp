#include "startup/emulator_folder_question.h"

#include "common/files.h"
#include "emulator/emulator_facts.h"
#include "settings/settings_keys.h"

namespace kolv {
namespace {

// The store can only be read with a default; no folder path holds a NUL byte, so this
// default comes back only when the key is absent.
const std::string kAbsent(1, '\0');

std::string emulatorIn(const std::string& folder)
{
    return withTrailingSlash(folder) + std::string(files::Emulator);
}

}  // namespace

bool emulatorFolderUnknown(const SettingsStore& settings, const std::string& ownFolder)
{
    const std::string stored =
        settings.read(std::string(keys::AppPath.section), std::string(keys::AppPath.key), kAbsent);
    return stored == kAbsent && !FileExists(emulatorIn(ownFolder));
}

std::optional<std::string> askEmulatorFolder(const EmulatorFolderQuestion& question)
{
    while (std::optional<std::string> folder = question.chooseFolder()) {
        const std::string exePath = emulatorIn(*folder);
        if (FileExists(exePath)
            || question.whenMissing(exePath) == MissingEmulatorAnswer::GoOnWithout)
            return folder;
    }
    return std::nullopt;
}

}  // namespace kolv
