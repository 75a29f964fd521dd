// Play: the launch, the wait, the output check and what follows it; the output and trainer
// commands.
#include "app/form_main.h"
#include "app/game_combo.h"
#include "app/pad_watch.h"
#include "common/files.h"
#include "emulator/emulator_facts.h"
#include "launch/output_check.h"
#include "qt_text/qt_text.h"
#include "ui/input_blocker.h"
#include "ui/switch_button.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace kolv::app {

void FormMain::onPlay()
{
    // A click on the screenshot does nothing while Play is disabled, and nothing starts a
    // second launch during the wait.
    if (!m_play->isEnabled() || launchPending())
        return;
    if (!settleRunningEmulator())
        return;
    if (!m_services.emulatorReady(this))
        return;
    m_tmrImages->stop();
    const LaunchPlan plan = planLaunch(gameContext(), selectedRenderer(), m_exePath);
    const bool batchWritten = prepareLaunchFiles(plan);
    m_services.startEmulator(plan, batchWritten);
    m_pads->emulatorStarted();
    m_framedLaunch = m_mnuOptionBezel->isChecked() && m_mnuOptionBezel->isEnabled();
    // Without the batch file there is no output to check.
    if (batchWritten) {
        m_pendingOutput = plan.outputPath;
        m_launchWait->start(m_services.launchWaitMs);
    }
    // Open before the emulator's window appears, so that the window never shows outside its
    // frame; the output is checked while it is open. Stop Emulator's state is asked for once
    // it has closed, so that nothing delays its opening.
    if (m_framedLaunch)
        showBackground();
    else
        refreshStopAction();
    // The wait, or what is left of it once the background window closed, takes no input.
    if (launchPending())
        m_inputBlocker = std::make_unique<ui::InputBlocker>();
    else if (!m_framedLaunch && m_chkClose->isOn())
        close();
}

void FormMain::onLaunchWaitOver()
{
    m_inputBlocker.reset();
    // Over the background window while it is open: the player answers it there and goes on
    // playing in the frame.
    QWidget* modal = QApplication::activeModalWidget();
    reportOutput(modal ? modal : this);
    if (!m_framedLaunch && m_chkClose->isOn())
        close();
}

void FormMain::reportOutput(QWidget* owner)
{
    if (const auto message = outputErrorMessage(m_pendingOutput))
        // The output names files and folders: it reads as the system decodes file names.
        m_services.outputErrors(owner, fileNameText(*message),
                                tr("%1: the emulator's output").arg(m_cmbGames->currentText()));
    else if (outputBlocked(m_pendingOutput))
        m_services.message(owner,
                           tr("The emulator's output cannot be written: '%1' is not a file.")
                               .arg(fileNameText(m_pendingOutput)),
                           formMainCaption());
}

void FormMain::showBackground()
{
    m_services.showBackground(this,
                              BackgroundRequest{gameLine(), currentScreenshotPath(), m_settings,
                                                icon(), m_services.log, m_services.emulatorRunning,
                                                [this] { stopEmulator(); }});
    // The emulator may have been stopped from there, or have ended meanwhile.
    refreshStopAction();
}

void FormMain::onViewOutput()
{
    const std::string output = m_appPath + std::string(files::OutputFile);
    if (FileExists(output))
        m_services.openFile(output);
    else
        m_services.message(this, tr("File '%1' does not exist.").arg(fileNameText(output)),
                           applicationTitle());
}

void FormMain::onStartTrainer()
{
    m_services.openFile(m_appPath + std::string(files::Trainer));
}

}  // namespace kolv::app
