/*
 * A table of the settings dialogs, one entry each, giving its name, whether it shows number boxes,
 * the file Accept writes, the object names of its accept and cancel buttons, and a factory that
 * builds a fresh dialog. Tests either loop over every entry or fetch one by name through
 * dialogNamed. Each factory gives the dialog the same fixed clock that the tests use to work out
 * the text they expect, so the timestamps in a written file match.
 */
#pragma once
// The settings dialogs as one table, for the tests that hold for every one of them alike.

#include "common/clock.h"
#include "config/file_set.h"
#include "settings/settings_store.h"
#include "ui/form_config.h"
#include "ui/form_controller.h"
#include "ui/form_glide.h"
#include "ui/form_video.h"

#include <QDialog>
#include <QIcon>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kolv::test {

// The game whose own copies the dialogs' tests make.
inline constexpr const char* kDialogGame = "12 Kikaioh (JP)";

// A function-local static, so every dialog and every expected text read one and the same instant;
// the binding tests compare a file against writeText(dialogClock().now()) and match only because
// of this.
inline const FixedClock& dialogClock()
{
    static const FixedClock clock(makeLocalTime(2026, 12, 12, 22, 8, 50));
    return clock;
}

struct SettingsDialog {
    const char* name;
    bool numberBoxes;  // it has number boxes ("Text1_N")
    const char* file;  // the configuration file it writes
    // Object names, looked up with findChild; the controller uses names of its own where the
    // others share Command1 and Command2.
    const char* acceptButton;
    const char* cancelButton;
    // Builds a new dialog over the given game context; only the two core entries pass the settings
    // store on, and the others ignore it.
    std::function<std::unique_ptr<QDialog>(const GameContext&, SettingsStore&)> open;
};

// Position matters as well as name: some tests index the table directly, taking entry 2 as the
// renderer and entry 4 as the controller.
inline const SettingsDialog kSettingsDialogs[] = {
    {"core 0.5", true, "kolv.cfg", "Command1", "Command2",
     [](const GameContext& context, SettingsStore& settings) -> std::unique_ptr<QDialog> {
         // The two core entries differ only in the version string handed to FormConfig.
         return std::make_unique<ui::FormConfig>(context, "0.5", settings,
                                                 ui::DialogDesktop{.clock = dialogClock()});
     }},
    {"core 1.02", true, "kolv.cfg", "Command1", "Command2",
     [](const GameContext& context, SettingsStore& settings) -> std::unique_ptr<QDialog> {
         return std::make_unique<ui::FormConfig>(context, "1.02", settings,
                                                 ui::DialogDesktop{.clock = dialogClock()});
     }},
    {"renderer", true, "renderer.cfg", "Command1", "Command2",
     [](const GameContext& context, SettingsStore&) -> std::unique_ptr<QDialog> {
         return std::make_unique<ui::FormVideo>(context, ui::DialogDesktop{.clock = dialogClock()});
     }},
    {"glide", true, "glide_renderer.cfg", "Command1", "Command2",
     [](const GameContext& context, SettingsStore&) -> std::unique_ptr<QDialog> {
         return std::make_unique<ui::FormGlide>(context, ui::DialogDesktop{.clock = dialogClock()});
     }},
    {"controller", false, "controller.cfg", "btnOK", "btnClose",
     [](const GameContext& context, SettingsStore&) -> std::unique_ptr<QDialog> {
         // The controller dialog is given an empty icon.
         return std::make_unique<ui::FormController>(context, QIcon(),
                                                     ui::DialogDesktop{.clock = dialogClock()});
     }},
};

// A linear search; the const char* name converts to string_view, so names are compared by content,
// not by pointer.
inline const SettingsDialog& dialogNamed(std::string_view name)
{
    for (const SettingsDialog& dialog : kSettingsDialogs) {
        if (dialog.name == name)
            return dialog;
    }
    // An unknown name throws with that name as its message, so a misspelt key fails the test
    // instead of yielding some other dialog.
    throw std::logic_error(std::string(name));
}

}  // namespace kolv::test
