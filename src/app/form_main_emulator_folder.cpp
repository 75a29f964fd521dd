// The emulator folder when the front end cannot know it, and "Emulator Folder...".
#include "app/form_main.h"
#include "app/game_combo.h"
#include "emulator/emulator_facts.h"
#include "qt_text/qt_text.h"
#include "settings/settings_keys.h"
#include "ui/clickable_label.h"

#include <QAction>
#include <QPushButton>

namespace kolv::app {

EmulatorFolderQuestion FormMain::emulatorFolderQuestion(const std::string& startFolder)
{
    icon();  // the dialogs, shown before the window, take their icon from it
    const EmulatorFolderDialogs& dialogs = m_services.emulatorFolder;
    return {[this, &dialogs, startFolder] { return dialogs.choose(this, startFolder); },
            [this, &dialogs](const std::string& exePath, MissingFolder which) {
                return dialogs.whenMissing(this, exePath, which);
            }};
}

StartFolder FormMain::settleStartFolder(const std::string& ownFolder)
{
    // A program placed in the emulator folder, or one told a folder that still holds the
    // emulator, asks nothing. Only a folder the user chose is stored.
    StartFolder start = kolv::askStartFolder(m_settings, ownFolder, emulatorFolderQuestion({}));
    if (start.source == StartFolder::Source::Chosen)
        writeSetting(m_settings, keys::AppPath, start.chosen);
    return start;
}

void FormMain::applyNoEmulatorFolder()
{
    // Nothing names a folder, so nothing may be written: the list, Play, the renderers and every
    // command that writes the emulator's files wait for File > Emulator Folder...
    m_appPath.clear();
    m_exePath.clear();
    m_kolvVer = std::string(versions::V09);
    m_emulatorPresent = false;
    m_lblCredits[0]->setText(eightBitText(emulatorCreditLine(m_kolvVer)));
    m_cmbGames->setEnabled(false);
    m_play->setEnabled(false);
    for (QPushButton* option : m_rendererOptions)
        option->setEnabled(false);
    m_btnViewOutput->setEnabled(false);
    for (QAction* command :
         {m_mnuOptionsVideo, m_mnuController, m_mnuOptionsSetup, m_mnuOptionBezel, m_mnuFileOutput})
        command->setEnabled(false);
    m_services.log.line("no emulator folder: the folder chooser was cancelled");
    updateNotice();
}

bool FormMain::hasEmulatorFolder() const
{
    return !m_appPath.empty();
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
