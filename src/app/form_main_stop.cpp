// Stop Emulator: the one way the emulator that KolvFE started is ever ended, and the question
// that Play asks while it still runs.
#include "app/form_main.h"
#include "app/game_combo.h"
#include "platform/x11_focus.h"
#include "qt_text/qt_text.h"

#include <QAction>
#include <QTimer>

namespace kolv::app {

void FormMain::refreshStopAction()
{
    m_mnuFileStop->setEnabled(m_services.emulatorRunning());
}

void FormMain::stopEmulator()
{
    // The action may have been enabled when the emulator still ran; a stop of nothing is no
    // stop and writes nothing.
    if (!m_services.emulatorRunning()) {
        refreshStopAction();
        return;
    }
    // The emulator's window goes back out of the frame before the emulator goes.
    m_services.closeBackground();
    const EmulatorEnd end = m_services.stopEmulator();
    m_services.log.line(emulatorEndText(end));
    refreshStopAction();
    // Once the background window has gone, when the window system has settled whose the focus
    // is: asked for while that window still had it, the request would count for nothing.
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
        x11::takeInputFocus(winId());
        m_cmbGames->setFocus();
    });
}

bool FormMain::settleRunningEmulator()
{
    if (!m_services.emulatorRunning())
        return true;
    switch (m_services.askStopFirst(this, eightBitText(gameLine()))) {
    case StopAnswer::StopAndPlay:
        stopEmulator();
        return true;
    case StopAnswer::PlayAnyway:
        return true;
    case StopAnswer::Cancel:
        break;
    }
    return false;
}

}  // namespace kolv::app
