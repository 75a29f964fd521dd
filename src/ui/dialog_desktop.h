#pragma once
// What a settings dialog asks of the desktop, the same for every dialog: the main window hands
// over its own clock and the emulator's form of a path, tests a fixed clock and recorders.
// Empty functions use the desktop's own: an information message box, the default browser, the
// system's folder chooser; an empty path form leaves paths as they are.

#include "common/clock.h"
#include "config/emulator_path.h"

#include <QString>

#include <chrono>
#include <functional>
#include <string>

class QWidget;

namespace kolv::ui {

struct DialogDesktop {
    // Dates the files the dialog writes; must outlive the dialog.
    const Clock& clock;
    std::function<void(const QString& title, const QString& text)> showMessage{};
    std::function<void(const std::string& address)> openAddress{};
    // A folder chooser owned by owner, the prompt as its title, opened at start; returns the
    // chosen folder, or "" when the user cancels.
    std::function<QString(QWidget* owner, const QString& prompt, const QString& start)>
        chooseFolder{};
    // How the emulator names a path in its files (its Windows form under Wine).
    PathForEmulator pathForEmulator{};
    // How long one second of the press-to-assign countdown lasts; tests shorten it.
    std::chrono::milliseconds countdownSecond{1000};
};

}  // namespace kolv::ui
