// Each settings dialog is bound to its model: after user changes, Accept writes exactly the
// text the model gives, so the dialog adds nothing to and loses nothing of the file format;
// every other way out writes nothing.

#include "emulator/detection.h"
#include "support/dialog_driver.h"
#include "support/settings_dialogs.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace kolv::test {
namespace {

struct Binding {
    const char* dialog;  // a name of kSettingsDialogs
    // The text the dialog's model gives for its file.
    std::function<std::string(const QDialog&, const std::string& appPath)> modelText;
};

const Binding kBindings[] = {
    {"core 0.5",
     [](const QDialog& d, const std::string&) {
         return static_cast<const ui::FormConfig&>(d).values().writeText(dialogClock().now());
     }},
    {"renderer",
     [](const QDialog& d, const std::string&) {
         return static_cast<const ui::FormVideo&>(d).settings().writeText(dialogClock().now());
     }},
    {"glide",
     [](const QDialog& d, const std::string&) {
         return static_cast<const ui::FormGlide&>(d).settings().writeText(dialogClock().now());
     }},
    {"controller",
     [](const QDialog& d, const std::string& appPath) {
         return static_cast<const ui::FormController&>(d).settings().writeText(
             dialogClock().now(), appPath, controllerPluginDate(appPath));
     }},
};

// Ticks every box the user can reach: a change that Accept would write.
void clickEveryBox(QDialog& dialog)
{
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->isVisible() && box->isEnabled())
            clickBox(box);
    }
}

TEST(DialogBinding, AcceptWritesWhatTheModelGivesAfterUserChanges)
{
    for (const Binding& binding : kBindings) {
        SCOPED_TRACE(binding.dialog);
        const TempFolder folder;
        MemorySettingsStore settings;
        const SettingsDialog& kind = dialogNamed(binding.dialog);
        const auto dialog = kind.open(GameContext{folder.path(), "", false}, settings);
        showActive(*dialog);
        clickEveryBox(*dialog);
        const std::string expected = binding.modelText(*dialog, folder.path());
        QTest::mouseClick(findNamed<QPushButton>(*dialog, QLatin1String(kind.acceptButton)),
                          Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(folder.read(kind.file), expected);
    }
}

// The number boxes a user sees in the dialog when it opens.
QStringList visibleNumberBoxes(const SettingsDialog& kind)
{
    const TempFolder folder;
    MemorySettingsStore settings;
    const auto dialog = kind.open(GameContext{folder.path(), "", false}, settings);
    showActive(*dialog);
    QStringList names;
    for (const QLineEdit* box : dialog->findChildren<QLineEdit*>()) {
        if (box->objectName().startsWith(QStringLiteral("Text1_")) && box->isVisible())
            names << box->objectName();
    }
    return names;
}

// Enter in any number box accepts, the digits just typed included: the default button takes
// the key although a box has the focus.
TEST(DialogBinding, EnterInANumberBoxAccepts)
{
    for (const Binding& binding : kBindings) {
        const SettingsDialog& kind = dialogNamed(binding.dialog);
        const QStringList names = visibleNumberBoxes(kind);
        EXPECT_EQ(!names.isEmpty(), kind.numberBoxes) << binding.dialog;
        for (const QString& name : names) {
            SCOPED_TRACE(std::string(binding.dialog) + ", " + name.toStdString());
            const TempFolder folder;
            MemorySettingsStore settings;
            const auto dialog = kind.open(GameContext{folder.path(), "", false}, settings);
            showActive(*dialog);
            auto* box = findNamed<QLineEdit>(*dialog, name);
            typeInto(box, "42");
            EXPECT_EQ(box->text(), QStringLiteral("42"));
            const std::string expected = binding.modelText(*dialog, folder.path());
            QTest::keyClick(box, Qt::Key_Return);
            // The default button's click is animated.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }));
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(folder.read(kind.file), expected);
        }
    }
}

TEST(DialogBinding, CancelEscapeAndTheCloseBoxWriteNothing)
{
    const std::string original = "the user's own file\r\n";
    const struct {
        const char* name;
        std::function<void(QDialog&, const SettingsDialog&)> leave;
    } ways[] = {
        {"cancel button",
         [](QDialog& dialog, const SettingsDialog& kind) {
             QTest::mouseClick(findNamed<QPushButton>(dialog, QLatin1String(kind.cancelButton)),
                               Qt::LeftButton);
         }},
        // Escape where the focus is, a list or a box as much as the dialog itself.
        {"Escape",
         [](QDialog& dialog, const SettingsDialog&) {
             QWidget* focus = QApplication::focusWidget();
             QTest::keyClick(focus != nullptr ? focus : &dialog, Qt::Key_Escape);
         }},
        {"close box", [](QDialog& dialog, const SettingsDialog&) { dialog.close(); }},
    };
    for (const SettingsDialog& kind : kSettingsDialogs) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(kind.name) + ", " + way.name);
            const TempFolder folder;
            folder.makeFolder("cfg");
            folder.write(kind.file, original);
            MemorySettingsStore settings;
            const auto dialog =
                kind.open(GameContext{folder.path(), "12 Kikaioh (JP)", true}, settings);
            showActive(*dialog);
            clickEveryBox(*dialog);
            way.leave(*dialog, kind);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
            EXPECT_EQ(folder.read(kind.file), original);
            EXPECT_TRUE(std::filesystem::is_empty(folder / "cfg")) << "no game's copy";
            EXPECT_TRUE(settings.writeLog().empty());
        }
    }
}

}  // namespace
}  // namespace kolv::test
