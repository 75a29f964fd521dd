// The pads drive the main window as the keyboard and the mouse do: up and down through the
// game list, left, right and the shoulders ten games at a time, A or Start press Play, Y the
// Game Setting switch, Back opens the Options menu. In a dialog or message box A is Enter and B
// Escape; in an open menu or list the d-pad moves as the cursor keys do.
#include "app/form_main.h"
#include "app/game_combo.h"
#include "app/pad_watch.h"
#include "settings/settings_keys.h"
#include "ui/press_capture.h"
#include "ui/switch_button.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace kolv::app {
namespace {

// How many games left, right and the shoulders jump.
constexpr int kJumpGames = 10;

// The keys a pad's action stands for in an open menu or list, and in a dialog or message box;
// 0 for none. Back again closes the menu it opened.
struct PadKeys {
    PadAction action;
    int inMenu;
    int inDialog;
};
constexpr PadKeys kPadKeys[] = {
    {PadAction::Previous, Qt::Key_Up, 0},
    {PadAction::Next, Qt::Key_Down, 0},
    {PadAction::JumpBack, Qt::Key_Left, 0},
    {PadAction::JumpForward, Qt::Key_Right, 0},
    {PadAction::Accept, Qt::Key_Return, Qt::Key_Return},
    {PadAction::Cancel, Qt::Key_Escape, Qt::Key_Escape},
    {PadAction::Options, Qt::Key_Escape, 0},
};

PadKeys keysOf(PadAction action)
{
    const auto found =
        std::find_if(std::begin(kPadKeys), std::end(kPadKeys),
                     [action](const PadKeys& keys) { return keys.action == action; });
    return found != std::end(kPadKeys) ? *found : PadKeys{action, 0, 0};
}

// A press and release of key where the window's keyboard focus is, as a keyboard gives it.
void pressKey(QWidget* window, int key)
{
    if (key == 0)
        return;
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// The controller dialog waiting for a press to assign: the pads are its answers.
bool padsTaken(const QWidget* window)
{
    const auto captures = window->findChildren<ui::PressCapture*>();
    return std::any_of(captures.begin(), captures.end(),
                       [](const ui::PressCapture* capture) { return capture->running(); });
}

}  // namespace

void FormMain::startPads()
{
    PadWatch::Hooks hooks;
    hooks.act = [this](PadAction action) { onPadAction(action); };
    hooks.stop = [this] { stopEmulator(); };
    hooks.emulatorRunning = m_services.emulatorRunning;
    const auto stopHold =
        std::chrono::milliseconds(readSettingOrDefault(m_settings, keys::PadStopHold));
    m_pads = new PadWatch(readSettingOrDefault(m_settings, keys::PadEnabled), stopHold,
                          m_services.steadyClock, std::move(hooks), this);
}

void FormMain::onPadAction(PadAction action)
{
    // The wait after a launch takes no input.
    if (launchPending())
        return;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        pressKey(popup, keysOf(action).inMenu);
        return;
    }
    QWidget* window = QApplication::activeWindow();
    if (window == nullptr)
        return;
    if (window != this) {
        if (!padsTaken(window))
            pressKey(window, keysOf(action).inDialog);
        return;
    }
    switch (action) {
    case PadAction::Previous:
        movePadSelection(-1);
        break;
    case PadAction::Next:
        movePadSelection(1);
        break;
    case PadAction::JumpBack:
        movePadSelection(-kJumpGames);
        break;
    case PadAction::JumpForward:
        movePadSelection(kJumpGames);
        break;
    case PadAction::Accept:
    case PadAction::Start:
        if (m_play->isEnabled())
            m_play->click();
        break;
    case PadAction::GameSetting:
        m_chkGameSetting->click();
        break;
    case PadAction::Options:
        menuBar()->setActiveAction(m_mnuOptions->menuAction());
        break;
    case PadAction::Cancel:
    case PadAction::StopEmulator:
        break;
    }
}

void FormMain::movePadSelection(int by)
{
    // As the cursor keys on the list: nothing while it is disabled, and it stops at its ends.
    if (!m_cmbGames->isEnabled() || m_cmbGames->count() == 0)
        return;
    const int index = std::clamp(m_cmbGames->currentIndex() + by, 0, m_cmbGames->count() - 1);
    if (index != m_cmbGames->currentIndex())
        m_cmbGames->setCurrentIndex(index);
}

}  // namespace kolv::app
