// The emulator folder when the front end cannot know it, and "Emulator Folder...".
#include "app/form_main.h"
#include "settings/settings_keys.h"

namespace kolv::app {

EmulatorFolderQuestion FormMain::emulatorFolderQuestion(const std::string& startFolder)
{
    icon();  // the dialogs, shown before the window, take their icon from it
    const EmulatorFolderDialogs& dialogs = m_services.emulatorFolder;
    return {[this, &dialogs, startFolder] { return dialogs.choose(this, startFolder); },
            [this, &dialogs](const std::string& exePath) {
                return dialogs.whenMissing(this, exePath);
            }};
}

void FormMain::askFirstRunEmulatorFolder(const std::string& ownFolder)
{
    // A program placed in the emulator folder, or one told the folder before, asks nothing.
    // Cancel leaves the store as it was: the start-up then reports the missing emulator.
    if (!emulatorFolderUnknown(m_settings, ownFolder))
        return;
    if (const auto folder = askEmulatorFolder(emulatorFolderQuestion({})))
        writeSetting(m_settings, keys::AppPath, *folder);
}

void FormMain::onEmulatorFolder()
{
    const auto folder = askEmulatorFolder(emulatorFolderQuestion(m_appPath));
    if (!folder)
        return;
    writeSetting(m_settings, keys::AppPath, *folder);
    // Closing stores the window's state as any close does; the new process reads both.
    m_restartRequested = close();
}

}  // namespace kolv::app
