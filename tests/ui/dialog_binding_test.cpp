// Each settings dialog is bound to its model: after user changes, Accept writes exactly the
// text the model gives, so the dialog adds nothing to and loses nothing of the file format.

#include "emulator/detection.h"
#include "support/dialog_driver.h"
#include "support/settings_dialogs.h"
#include "support/temp_folder.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kolv::test {
namespace {

struct Binding {
    const char* dialog;  // a name of kSettingsDialogs
    const char* file;
    const char* acceptButton;
    // The text the dialog's model gives for the file.
    std::function<std::string(const QDialog&, const std::string& appPath)> modelText;
};

const Binding kBindings[] = {
    {"core 0.5", "kolv.cfg", "Command1",
     [](const QDialog& d, const std::string&) {
         return static_cast<const ui::FormConfig&>(d).values().writeText(dialogClock().now());
     }},
    {"renderer", "renderer.cfg", "Command1",
     [](const QDialog& d, const std::string&) {
         return static_cast<const ui::FormVideo&>(d).settings().writeText(dialogClock().now());
     }},
    {"glide", "glide_renderer.cfg", "Command1",
     [](const QDialog& d, const std::string&) {
         return static_cast<const ui::FormGlide&>(d).settings().writeText(dialogClock().now());
     }},
    {"controller", "controller.cfg", "btnOK",
     [](const QDialog& d, const std::string& appPath) {
         return static_cast<const ui::FormController&>(d).settings().writeText(
             dialogClock().now(), appPath, controllerPluginDate(appPath));
     }},
};

const SettingsDialog& dialogNamed(const char* name)
{
    for (const SettingsDialog& dialog : kSettingsDialogs) {
        if (std::string_view(dialog.name) == name)
            return dialog;
    }
    throw std::logic_error(name);
}

TEST(DialogBinding, AcceptWritesWhatTheModelGivesAfterUserChanges)
{
    for (const Binding& binding : kBindings) {
        SCOPED_TRACE(binding.dialog);
        const TempFolder folder;
        MemorySettingsStore settings;
        const auto dialog =
            dialogNamed(binding.dialog).open(GameContext{folder.path(), "", false}, settings);
        showActive(*dialog);
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            if (box->isVisible() && box->isEnabled())
                clickBox(box);
        }
        const std::string expected = binding.modelText(*dialog, folder.path());
        QTest::mouseClick(findNamed<QPushButton>(*dialog, QLatin1String(binding.acceptButton)),
                          Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(folder.read(binding.file), expected);
    }
}

}  // namespace
}  // namespace kolv::test
