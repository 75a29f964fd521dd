/*
 * Drives the configuration dialog through its real widgets in a running Qt application. It checks
 * what the dialog shows, the start file it writes into a temporary folder, and the values it
 * leaves in an in-memory settings store. Each test seeds a fixture folder with files or stored
 * settings, then opens the dialog through OpenConfigDialog under a version string. It then clicks
 * and types, and compares the result with golden lines. The clock is fixed so the written header
 * is predictable, and folder choosing goes through a chooser the test sets.
 */
#include "common/clock.h"
#include "settings/settings_keys.h"
#include "support/dialog_driver.h"
#include "support/golden_files.h"
#include "support/settings_dialogs.h"
#include "support/temp_folder.h"
#include "ui/form_config.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kolv::ui {
namespace {

using test::TempFolder;

// Expected head of the start file: the creation line, then the core sound lines with the roms
// directory as the folder path followed directly by "roms". This works because folder.path() ends
// in a separator, as the substring taken in the chooser test relies on.
std::string startLines(const TempFolder& folder, const char* useSound = "yes")
{
    return std::string(test::golden::kCreatedLine)
           + test::golden::coreSoundLines(folder.path() + "roms", useSound);
}

// Returns "absent" for a key never written, so a test can tell a missing value from a stored "0".
std::string stored(const MemorySettingsStore& store, const SettingKey& key)
{
    return store.read(std::string(key.section), std::string(key.key), "absent");
}

// An open dialog on a fixture folder, shown and active so that focus and typing work.
struct OpenConfigDialog {
    // The settings store starts empty. gameSetting goes into the GameContext, and with a cfg
    // folder present it makes accepting also write a per-game copy there.
    OpenConfigDialog(const TempFolder& folder, const char* version, bool gameSetting = false)
        : dialog(GameContext{folder.path(), test::kDialogGame, gameSetting}, version, settings,
                 desktop())
    {
        show();
    }
    // Seeds the store before the dialog exists. The dialog is declared after settings, so it is
    // built against the already seeded store.
    OpenConfigDialog(const TempFolder& folder, const char* version, MemorySettingsStore initial)
        : settings(std::move(initial)),
          dialog(GameContext{folder.path(), test::kDialogGame, false}, version, settings, desktop())
    {
        show();
    }

    void show() { test::showActive(dialog); }

    template <typename Widget>
    Widget* find(const QString& name)
    {
        return test::findNamed<Widget>(dialog, name);
    }
    // A mark and its number box share an index, so check(4) and number(4) are a pair, for example
    // the multiplier and its tick.
    QCheckBox* check(int index) { return find<QCheckBox>(QStringLiteral("Check1_%1").arg(index)); }
    QCheckBox* box(const char* name) { return find<QCheckBox>(QLatin1String(name)); }
    QLineEdit* number(int index) { return find<QLineEdit>(QStringLiteral("Text1_%1").arg(index)); }
    QLineEdit* path() { return find<QLineEdit>(QStringLiteral("txtPath")); }
    QPushButton* button(const char* name) { return find<QPushButton>(QLatin1String(name)); }

    // A real mouse click at the button's centre, so the button has to be visible and enabled for
    // it to land.
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickBox(QCheckBox* box) { test::clickBox(box); }
    void typeInto(QLineEdit* edit, const char* keys) { test::typeInto(edit, keys); }

    // The fixed clock, and a folder chooser that a test sets (none: the chooser is cancelled).
    DialogDesktop desktop()
    {
        // The lambda reads chooser when it is called, not when it is built, so a test may assign
        // chooser after the dialog is constructed. An empty QString is how a cancelled choice is
        // reported.
        return {.clock = test::dialogClock(),
                .chooseFolder = [this](QWidget* owner, const QString& prompt, const QString& at) {
                    return chooser ? chooser(owner, prompt, at) : QString();
                }};
    }

    std::function<QString(QWidget*, const QString&, const QString&)> chooser;
    // Must stay declared before dialog, which keeps a reference to it from construction on.
    MemorySettingsStore settings;
    FormConfig dialog;
};

// The trainer executable is present, yet under 0.5 the trainer box stays hidden. Accepting with
// nothing stored leaves both flags at "0".
TEST(FormConfig, OpensUnder05WithEveryOptionAndAcceptWritesTheStartFile)
{
    const TempFolder folder;
    folder.write("Kolv 0.9 Trainer.exe", "MZ");
    OpenConfigDialog open(folder, "0.5");
    EXPECT_EQ(open.dialog.windowTitle(), QStringLiteral("Kolv Config"));
    EXPECT_TRUE(open.dialog.isModal());
    // Under 0.5 every core mark is shown, and number boxes 2, 4, 8 and 11 are shown as well.
    for (int i = 0; i < kCoreCheckCount; ++i)
        EXPECT_TRUE(open.check(i)->isVisible()) << i;
    for (const int i : {2, 4, 8, 11})
        EXPECT_TRUE(open.number(i)->isVisible()) << i;
    EXPECT_FALSE(open.box("Check3")->isVisible());
    EXPECT_EQ(open.check(10)->text(), QStringLiteral("Use Fast Geometry"));
    EXPECT_EQ(open.check(12)->text(), QStringLiteral("Disable Self-Modifer Check"));
    EXPECT_EQ(open.find<QLabel>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Roms directory:"));
    EXPECT_EQ(open.path()->text(), QString::fromLocal8Bit(folder.path() + "roms"));
    EXPECT_FALSE(open.box("Check2")->isChecked()) << "nothing stored: off";

    open.click("Command1");
    EXPECT_FALSE(open.dialog.isVisible());
    EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(folder.read("kolv.cfg"), startLines(folder) + "--sound-stereo-exciter=no\r\n"
                                           + std::string(test::golden::kCoreProcessorLines));
    EXPECT_EQ(stored(open.settings, keys::ListAvailableGames), "0");
    EXPECT_EQ(stored(open.settings, keys::StartTrainer), "0");
}

// Every change goes through user input. Typing 45 ticks the multiplier mark, the click on check 0
// turns sound off, and the click on check 10 turns slow geometry on under 1.02. Check2 ends up
// stored as "1".
TEST(FormConfig, UserChangesReachTheFileAndTheStore)
{
    const TempFolder folder;
    folder.makeFolder("cfg");
    OpenConfigDialog open(folder, "1.02", true);
    open.typeInto(open.number(4), "45");
    EXPECT_EQ(open.number(4)->text(), QStringLiteral("45"));
    EXPECT_TRUE(open.check(4)->isChecked()) << "editing the multiplier sets its mark";
    open.clickBox(open.check(0));
    open.clickBox(open.check(10));
    open.clickBox(open.box("Check2"));
    open.path()->selectAll();
    QTest::keyClicks(open.path(), QStringLiteral("/mnt/Roms"));

    open.click("Command1");
    // Spells out the whole file, header included, because the same text must reach both the shared
    // file and the per-game copy.
    const std::string expected = ";Created with Quen's KoLv Front End 2026-12-12 22:08:50\r\n"
                                 "--roms-directory=/mnt/Roms\r\n"
                                 "--use-sound=no\r\n"
                                 "--sound-filter-enable=no\r\n"
                                 "--sound-filter-cutoff=22050\r\n"
                                 "--sound-surround-lite-enable=no\r\n"
                                 "--sound-surround-lite-multiplier=45\r\n"
                                 "--sound-stereo-exciter=no\r\n"
                                 "--use-slow-geometry=yes\r\n";
    EXPECT_EQ(folder.read("kolv.cfg"), expected);
    EXPECT_EQ(folder.read(std::string("cfg/") + test::kDialogGame + "_kolv.cfg"), expected);
    EXPECT_EQ(stored(open.settings, keys::ListAvailableGames), "1");
}

TEST(FormConfig, NumberAndPathBoxesSelectAllOnFocus)
{
    const TempFolder folder;
    OpenConfigDialog open(folder, "0.5");
    for (QLineEdit* edit : {open.number(11), open.path()}) {
        QTest::mouseClick(edit, Qt::LeftButton);
        // Flushes pending events, so any selection queued when focus arrives has taken effect
        // before the checks read it.
        QApplication::processEvents();
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->selectedText(), edit->text()) << edit->objectName().toStdString();
    }
    // Reached with Tab: each number box follows its mark.
    open.check(2)->setFocus();
    // Tab order runs from each mark to its own number box, and arriving by Tab selects the whole
    // value, here the default cutoff 22050.
    QTest::keyClick(open.check(2), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), open.number(2));
    EXPECT_EQ(open.number(2)->selectedText(), QStringLiteral("22050"));
}

// Under 1.02 only marks 0 to 5 and 10 are visible. Mark 10 is relabelled as slow geometry, starts
// unticked, and moves to the top row to the right of number box 4.
TEST(FormConfig, LaterVersionsShowOnlySlowGeometryInTheFirstRow)
{
    const TempFolder folder;
    folder.write("Kolv 0.9 Trainer.exe", "MZ");
    OpenConfigDialog open(folder, "1.02");
    for (int i = 0; i < kCoreCheckCount; ++i)
        EXPECT_EQ(open.check(i)->isVisible(), i <= 5 || i == 10) << i;
    EXPECT_TRUE(open.number(2)->isVisible());
    EXPECT_TRUE(open.number(4)->isVisible());
    EXPECT_FALSE(open.number(8)->isVisible());
    EXPECT_FALSE(open.number(11)->isVisible());
    EXPECT_EQ(open.check(10)->text(), QStringLiteral("Use Slow Geometry"));
    EXPECT_FALSE(open.check(10)->isChecked());
    EXPECT_EQ(open.check(10)->y(), open.check(0)->y()) << "the top row";
    EXPECT_GT(open.check(10)->x(), open.number(4)->x() + open.number(4)->width());
    EXPECT_FALSE(open.box("Check3")->isVisible()) << "the trainer belongs to 0.9 only";
}

// The trainer box needs both version 0.9 and the trainer executable. Its tick comes from the
// stored StartTrainer value, and unticking then accepting stores "0". The second dialog, in a
// folder without the executable, hides the box.
TEST(FormConfig, Version09WithTheTrainerShowsAutoStartTrainerInTheSecondRow)
{
    const TempFolder folder;
    folder.write("Kolv 0.9 Trainer.exe", "MZ");
    MemorySettingsStore settings;
    settings.write(std::string(keys::StartTrainer.section), std::string(keys::StartTrainer.key),
                   "1");
    OpenConfigDialog open(folder, "0.9", settings);
    QCheckBox* trainer = open.box("Check3");
    EXPECT_TRUE(trainer->isVisible());
    EXPECT_EQ(trainer->text(), QStringLiteral("Auto Start Trainer"));
    EXPECT_TRUE(trainer->isChecked());
    EXPECT_EQ(trainer->y(), open.check(1)->y());
    EXPECT_EQ(trainer->x(), open.check(10)->x());

    open.clickBox(trainer);
    open.click("Command1");
    EXPECT_EQ(stored(open.settings, keys::StartTrainer), "0");

    const TempFolder without;
    OpenConfigDialog bare(without, "0.9");
    EXPECT_FALSE(bare.box("Check3")->isVisible());
}

// Presses "Reset to Default" and, once its menu is open, runs choose on it.
std::optional<QPoint> pressResetAndThen(OpenConfigDialog& open,
                                        const std::function<void(QMenu*)>& choose)
{
    // The zero-delay timer is queued before the click. It can only see the menu if the click is
    // still being handled while the menu is open, so an empty result means no popup was active
    // when it ran.
    std::optional<QPoint> menuAt;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Leaves menuAt empty, which the callers' ASSERT_TRUE reports as a menu that never opened.
        if (menu == nullptr)
            return;
        menuAt = menu->pos();
        choose(menu);
    });
    open.click("Command4");
    return menuAt;
}

// The start file turns the interpreter mark (check 9) on, turns sound off and points the roms
// folder elsewhere. Pressing reset applies the defaults before any menu choice, so just closing
// the menu still restores them. The second preset then turns check 9 on and leaves check 10 off
// under 0.5.
TEST(FormConfig, ResetAppliesTheDefaultsAtOnceAndOffersThePresetsBelowTheButton)
{
    const TempFolder folder;
    folder.write("kolv.cfg", "--use-interpreter=yes\r\n--use-sound=no\r\n--roms-directory=/x\r\n");
    OpenConfigDialog open(folder, "0.5");
    EXPECT_TRUE(open.check(9)->isChecked());

    const auto menuAt = pressResetAndThen(open, [](QMenu* menu) { menu->close(); });
    ASSERT_TRUE(menuAt);
    QPushButton* reset = open.button("Command4");
    // The menu's top-left corner sits at the bottom-left corner of the button, in screen
    // coordinates.
    EXPECT_EQ(*menuAt, reset->mapToGlobal(QPoint(0, reset->height())));
    EXPECT_FALSE(open.check(9)->isChecked()) << "dismissing the menu keeps the defaults";
    EXPECT_TRUE(open.check(0)->isChecked());
    EXPECT_EQ(open.path()->text(), QString::fromLocal8Bit(folder.path() + "roms"));

    pressResetAndThen(open, [](QMenu* menu) {
        const auto entries = menu->actions();
        ASSERT_EQ(entries.size(), 2);
        EXPECT_EQ(entries[0]->text(), QStringLiteral("Use Default Settings"));
        EXPECT_EQ(entries[1]->text(), QStringLiteral("Strider 2 (USA) Settings"));
        entries[1]->trigger();
        menu->close();
    });
    EXPECT_TRUE(open.check(9)->isChecked());
    EXPECT_FALSE(open.check(10)->isChecked());
}

// The same preset, reached here by its action name, ticks slow geometry under 1.01, and accepting
// writes that line after the usual sound lines.
TEST(FormConfig, StriderPresetTurnsSlowGeometryOnUnderLaterVersions)
{
    const TempFolder folder;
    OpenConfigDialog open(folder, "1.01");
    pressResetAndThen(open, [](QMenu* menu) {
        menu->findChild<QAction*>(QStringLiteral("mnuDefault_1"))->trigger();
        menu->close();
    });
    EXPECT_TRUE(open.check(10)->isChecked());
    open.click("Command1");
    EXPECT_EQ(folder.read("kolv.cfg"),
              startLines(folder) + "--sound-stereo-exciter=no\r\n--use-slow-geometry=yes\r\n");
}

TEST(FormConfig, FolderChooserResultBecomesThePathUnlessCancelled)
{
    const TempFolder folder;
    OpenConfigDialog open(folder, "0.5");
    // The fixture path without its trailing separator, which is what the chooser is expected to
    // open at while no roms folder exists.
    const std::string emulatorFolder = folder.path().substr(0, folder.path().size() - 1);
    QString prompt;
    QString start;
    const QString chosen = QString::fromStdString(folder / "Arcade Roms/2004");
    QString answer = chosen;
    open.chooser = [&](QWidget* owner, const QString& text, const QString& at) {
        EXPECT_EQ(owner, &open.dialog);
        prompt = text;
        start = at;
        return answer;
    };
    open.click("Command3");
    EXPECT_EQ(prompt, QStringLiteral("Select the desired folder:"));
    EXPECT_EQ(open.path()->text(), chosen);
    // The chooser opens at the roms folder, or at its nearest parent that exists.
    EXPECT_EQ(start.toStdString(), emulatorFolder) << "the roms folder does not exist yet";

    // Now "Arcade Roms" exists but the path text still ends in "2004", which does not. The nearest
    // existing parent is therefore the start, and the empty answer then leaves the path as it was.
    folder.makeFolder("Arcade Roms");
    answer.clear();
    open.click("Command3");
    EXPECT_EQ(open.path()->text(), chosen) << "a cancelled chooser changes nothing";
    EXPECT_EQ(start.toStdString(), folder / "Arcade Roms");
}

// A roms folder is a file-system name: typed or chosen, kolv.cfg gets the bytes the file system
// uses for it, and the box shows those bytes as the system decodes file names.
TEST(FormConfig, TheRomsFolderIsStoredAsFileSystemBytesWhetherTypedOrChosen)
{
    // Each entry pairs the text the path box should show with the bytes expected in the file for
    // it.
    const struct {
        QString shown;
        std::string bytes;
    } names[] = {
        {QStringLiteral("/media/jos\u00e9"), "/media/jos\xc3\xa9"},
        {QStringLiteral("/media/\u00c9mulateurs/\u6f22\u5b57"),
         "/media/\xc3\x89mulateurs/\xe6\xbc\xa2\xe5\xad\x97"},
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.bytes);
        // Each name is entered both by typing and by choosing, in a fresh folder each time so the
        // two files never mix.
        for (const bool chosen : {false, true}) {
            SCOPED_TRACE(chosen ? "chosen" : "typed");
            const TempFolder folder;
            OpenConfigDialog open(folder, "1.02");
            if (chosen) {
                open.chooser = [&](QWidget*, const QString&, const QString&) { return name.shown; };
                open.click("Command3");
            } else {
                open.path()->setFocus(Qt::OtherFocusReason);
                open.path()->selectAll();
                // Typed one key at a time, as a keyboard with that letter gives it.
                for (const QChar letter : name.shown)
                    QTest::sendKeyEvent(QTest::Click, open.path(), Qt::Key_unknown, letter, {});
            }
            EXPECT_EQ(open.path()->text(), name.shown);
            open.click("Command1");
            EXPECT_NE(folder.read("kolv.cfg").find("--roms-directory=" + name.bytes + "\r\n"),
                      std::string::npos)
                << folder.read("kolv.cfg");
        }

        // The reverse direction: a file that holds those bytes loads back into the box as the same
        // shown text.
        const TempFolder folder;
        folder.write("kolv.cfg", "--roms-directory=" + name.bytes + "\r\n");
        OpenConfigDialog open(folder, "1.02");
        EXPECT_EQ(open.path()->text(), name.shown);
    }
}

// Where each control stands, and that none covers another, the window fit test checks.
TEST(FormConfig, TheSizeIsFixedInEveryVersion)
{
    // Covers each layout: 0.5, 0.9 with the trainer box, and 1.02. In each one the minimum size
    // equals the maximum, so the window cannot be resized.
    for (const char* version : {"0.5", "0.9", "1.02"}) {
        SCOPED_TRACE(version);
        const TempFolder folder;
        folder.write("Kolv 0.9 Trainer.exe", "MZ");
        OpenConfigDialog open(folder, version);
        EXPECT_EQ(open.dialog.minimumSize(), open.dialog.maximumSize());
    }
}

}  // namespace
}  // namespace kolv::ui
