// The main window's commands: type-ahead, switches, renderer options, menus, the dialogs'
// seam, the credit labels and what closing stores.
#include "emulator/emulator_facts.h"
#include "form_main_fixture.h"

#include <QLabel>
#include <QtTest/QTest>

namespace kolv::test {
namespace {

// Returns the (section, key) writes logged after the first `from` entries. A test records the log
// size before an action, then sees only that action's writes, in order. `from` must not be larger
// than the log.
std::vector<std::pair<std::string, std::string>> writesSince(const MemorySettingsStore& store,
                                                             std::size_t from)
{
    const auto& log = store.writeLog();
    return {log.begin() + static_cast<std::ptrdiff_t>(from), log.end()};
}

// Key clicks and shortcuts reach the window only once it is active, so keyboard-driven tests show
// it and wait for activation first.
void showAndActivate(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The file length, together with a date after the 1.0 one, gives version 1.01, whose list has 69
// games. Each S press moves to the next title beginning with S after the current one, and wraps.
// From game 1, twenty presses walk through games 2 to 64, and the twenty-first returns to game 1,
// which is itself an S title.
TEST(FormMainCommands, TypeAheadJumpsByTitle)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", 647168);  // written now: later than the 1.0 date, so 1.01
    app::FormMain& window = f.open();
    ASSERT_EQ(window.kolvVer(), "1.01");
    ASSERT_EQ(f.games()->count(), 69);
    ASSERT_EQ(f.games()->currentIndex(), 0);

    // Game numbers of the titles beginning with S, then round to the first again.
    const int expected[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13,
                            17, 18, 24, 40, 48, 49, 50, 57, 64, 1};
    for (const int number : expected) {
        QTest::keyClick(f.games(), Qt::Key_S);
        EXPECT_EQ(f.games()->currentIndex(), number - 1);
    }
    EXPECT_EQ(window.gameLine(), "1 Star Gladiator (JP)");

    QTest::keyClick(f.games(), Qt::Key_Q);
    EXPECT_EQ(f.games()->currentIndex(), 0) << "no title begins with Q";
    QTest::keyClick(f.games(), Qt::Key_S, Qt::ShiftModifier);
    EXPECT_EQ(f.games()->currentIndex(), 0) << "Shift+S is no type-ahead";
    // From game 1 the search for T runs forward and lands on game 20, the first title beginning
    // with T.
    QTest::keyClick(f.games(), Qt::Key_T);
    EXPECT_EQ(window.gameLine(), "20 Tech Romancer (US)");
    QTest::keyClick(f.games(), Qt::Key_Down);
    EXPECT_EQ(f.games()->currentIndex(), 20) << "the list still handles the key itself";
}

// The log size is taken after opening and clicking, so only the close's writes are compared, as
// pairs in exact order. LastUsedGame holds the zero-based index 3, Option2 is stored as renderer
// 1, and the version comes from the kLength102 file length.
TEST(FormMainCommands, ClosingStoresTheSixKeysInOrder)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength102);
    f.emu.write("ogl_renderer.klv", "ogl");
    app::FormMain& window = f.open();
    window.show();
    f.games()->setCurrentIndex(3);
    QTest::mouseClick(f.button("Option2"), Qt::LeftButton);
    QTest::mouseClick(f.switchButton("chkClose"), Qt::LeftButton);
    QTest::mouseClick(f.switchButton("chkGameSetting"), Qt::LeftButton);
    QTest::mouseClick(f.switchButton("chkLog"), Qt::LeftButton);
    const std::size_t before = f.store.writeLog().size();

    // Exit hides the window the way a close does, and that close stores the settings.
    f.action("mnuFileExit")->trigger();
    EXPECT_FALSE(window.isVisible());
    const std::vector<std::pair<std::string, std::string>> order = {
        {"Settings", "LastUsedGame"},    {"Settings", "Close"},
        {"Settings", "GameSetting"},     {"Settings", "Log"},
        {"Settings", "LastUsedVersion"}, {"Settings", "LastUsedRenderer"}};
    EXPECT_EQ(writesSince(f.store, before), order);
    EXPECT_EQ(f.setting(keys::LastUsedGame), "3");
    EXPECT_EQ(f.setting(keys::Close), "1");
    EXPECT_EQ(f.setting(keys::GameSetting), "0");
    EXPECT_EQ(f.setting(keys::Log), "1");
    EXPECT_EQ(f.setting(keys::LastUsedVersion), "1.02");
    EXPECT_EQ(f.setting(keys::LastUsedRenderer), "1");
}

// The list opens empty here, so LastUsedGame is stored as -1, the combo box's index when nothing
// is selected. The grey Log value 2 and renderer 2 are written back unchanged. The version comes
// from the 0.9 file length.
TEST(FormMainCommands, ClosingWithEmptyListAndGreySwitchStoresThemAsTheyAre)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    f.emu.write("glide_renderer.klv", "glide");
    writeSettingText(f.store, keys::ListAvailableGames, "1");
    writeSettingText(f.store, keys::LastUsedRenderer, "2");
    writeSettingText(f.store, keys::Log, "2");
    app::FormMain& window = f.open();
    window.close();
    EXPECT_EQ(f.setting(keys::LastUsedGame), "-1");
    EXPECT_EQ(f.setting(keys::Log), "2");
    EXPECT_EQ(f.setting(keys::LastUsedRenderer), "2");
    EXPECT_EQ(f.setting(keys::LastUsedVersion), "0.9");
}

// The switch starts off, so the three clicks show, hide and show again the output button, its menu
// command and the separator together.
TEST(FormMainCommands, LogSwitchShowsAndHidesTheOutputCommands)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    app::FormMain& window = f.open();
    window.show();
    QPushButton* viewOutput = f.button("btnViewOutput");
    for (const bool shown : {true, false, true}) {
        QTest::mouseClick(f.switchButton("chkLog"), Qt::LeftButton);
        EXPECT_EQ(viewOutput->isVisible(), shown);
        EXPECT_EQ(f.action("mnuFileOutput")->isVisible(), shown);
        EXPECT_EQ(f.action("mnuFileSep1")->isVisible(), shown);
        EXPECT_EQ(window.focusWidget(), f.games()) << "the click moves the focus to the game list";
    }
}

// renderer.klv holds a copy of the chosen plug-in file. Each option click overwrites it at once,
// and the clicks show that Option1 means d3d and Option2 means OGL.
TEST(FormMainCommands, RendererOptionCopiesItsPlugin)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    f.emu.write("d3d_renderer.klv", "d3d plug-in");
    f.emu.write("ogl_renderer.klv", "ogl plug-in");
    app::FormMain& window = f.open();
    window.show();
    ASSERT_EQ(f.emu.read("renderer.klv"), "d3d plug-in") << "start-up copies the chosen one";

    QTest::mouseClick(f.button("Option2"), Qt::LeftButton);
    EXPECT_EQ(f.emu.read("renderer.klv"), "ogl plug-in");
    EXPECT_TRUE(f.button("Option2")->isChecked());
    EXPECT_FALSE(f.button("Option1")->isChecked());
    EXPECT_EQ(window.selectedRenderer(), RendererOption::OGL);

    QTest::mouseClick(f.button("Option1"), Qt::LeftButton);
    EXPECT_EQ(f.emu.read("renderer.klv"), "d3d plug-in");
    EXPECT_EQ(window.focusWidget(), f.games());
}

// Each trigger flips the check and writes Bezel as the text True or False straight away, without
// waiting for a close.
TEST(FormMainCommands, BackgroundGraphicTogglesAreStoredAtOnce)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    f.open();
    QAction* bezel = f.action("mnuOptionBezel");
    bezel->trigger();
    EXPECT_TRUE(bezel->isChecked());
    EXPECT_EQ(f.setting(keys::Bezel), "True");
    bezel->trigger();
    EXPECT_FALSE(bezel->isChecked());
    EXPECT_EQ(f.setting(keys::Bezel), "False");
}

// Log "1" makes the button visible so the click lands. A missing output.txt gives one message
// naming its full path and opens nothing. Once the file is written, the menu command opens it and
// adds no message.
TEST(FormMainCommands, ViewOutputOpensTheFileOrSaysItIsMissing)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    writeSettingText(f.store, keys::Log, "1");
    app::FormMain& window = f.open();
    window.show();
    QTest::mouseClick(f.button("btnViewOutput"), Qt::LeftButton);
    ASSERT_EQ(f.recorder.messages.size(), 1u);
    EXPECT_EQ(f.recorder.messages[0].text,
              QString::fromStdString("File '" + f.emu.path() + "output.txt' does not exist."));
    EXPECT_EQ(f.recorder.messages[0].title, QStringLiteral("KoLv Front End"));
    EXPECT_TRUE(f.recorder.openedFiles.empty());

    f.emu.write("output.txt", "started");
    f.action("mnuFileOutput")->trigger();
    EXPECT_EQ(f.recorder.openedFiles, std::vector<std::string>{f.emu / "output.txt"});
    EXPECT_EQ(f.recorder.messages.size(), 1u);
}

// The dialog receives the version and the line of the current selection, where index 5 is game 6.
// After the dialog, the list is rebuilt and the selection returns to index 0, even when nothing
// changed. A gamelist.txt line then adds a 27th entry, shown without the part after the bar.
TEST(FormMainCommands, SetupRebuildsTheListAfterAcceptOrCancel)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    app::FormMain& window = f.open();
    f.games()->setCurrentIndex(5);

    f.action("mnuOptionsSetup")->trigger();  // closed without a change
    ASSERT_EQ(f.recorder.dialogs.size(), 1u);
    EXPECT_EQ(f.recorder.dialogs[0].which, "setup");
    EXPECT_EQ(f.recorder.dialogs[0].kolvVer, "0.9");
    EXPECT_EQ(f.recorder.dialogs[0].context.gameLine, "6 Street Fighter EX 2 PLUS (JP)");
    EXPECT_EQ(f.games()->currentIndex(), 0);

    f.recorder.setupAction = [&f] { f.emu.write("gamelist.txt", "27 My Game|mygame\r\n"); };
    f.action("mnuOptionsSetup")->trigger();
    EXPECT_EQ(f.games()->count(), 27);
    EXPECT_EQ(f.games()->itemText(26), QStringLiteral("27 My Game"));
    EXPECT_EQ(window.gameLine(), "1 Street Fighter EX (JP)");
}

// ListAvailableGames is read again after each setup. "1" leaves the list empty and disables both
// the list and Play, while "0" fills it with 26 games and enables both.
TEST(FormMainCommands, SetupThatFillsAnEmptyListEnablesListAndPlay)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    writeSettingText(f.store, keys::ListAvailableGames, "1");
    f.open();
    ASSERT_FALSE(f.button("Command1")->isEnabled());

    f.recorder.setupAction = [&f] { writeSettingText(f.store, keys::ListAvailableGames, "0"); };
    f.action("mnuOptionsSetup")->trigger();
    EXPECT_EQ(f.games()->count(), 26);
    EXPECT_TRUE(f.games()->isEnabled());
    EXPECT_TRUE(f.button("Command1")->isEnabled());

    f.recorder.setupAction = [&f] { writeSettingText(f.store, keys::ListAvailableGames, "1"); };
    f.action("mnuOptionsSetup")->trigger();
    EXPECT_FALSE(f.games()->isEnabled());
    EXPECT_FALSE(f.button("Command1")->isEnabled());
}

// GameSetting "0" reaches the dialog as a false gameSetting. Option3 opens the glide dialog, and
// both Option1 and Option2 open the shared renderer one. Each context carries the emulator path
// and the current game line.
TEST(FormMainCommands, VideoSetupOpensTheDialogOfTheSelectedRenderer)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    f.emu.write("d3d_renderer.klv", "d3d");
    f.emu.write("ogl_renderer.klv", "ogl");
    f.emu.write("glide_renderer.klv", "glide");
    writeSettingText(f.store, keys::GameSetting, "0");
    app::FormMain& window = f.open();
    window.show();
    const struct {
        const char* option;
        const char* dialog;
    } cases[] = {{"Option3", "glide"}, {"Option1", "renderer"}, {"Option2", "renderer"}};
    for (const auto& c : cases) {
        QTest::mouseClick(f.button(c.option), Qt::LeftButton);
        f.action("mnuOptionsVideo")->trigger();
        ASSERT_FALSE(f.recorder.dialogs.empty());
        const OpenedDialog& opened = f.recorder.dialogs.back();
        EXPECT_EQ(opened.which, c.dialog) << c.option;
        EXPECT_EQ(opened.context.appPath, f.emu.path());
        EXPECT_EQ(opened.context.gameLine, "1 Street Fighter EX (JP)");
        EXPECT_FALSE(opened.context.gameSetting);
    }

    f.action("mnuController")->trigger();
    EXPECT_EQ(f.recorder.dialogs.back().which, "controller");
    EXPECT_TRUE(f.recorder.dialogs.back().hasIcon);
}

// F2, F3 and F8 open the renderer, controller and setup dialogs. Ctrl+T opens the trainer whose
// name carries the version, 0.9 here. F1's message joins the first credit label's text, a line
// naming the team and the front end's page with CRLF breaks.
TEST(FormMainCommands, MenuShortcutsRunTheirCommands)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    f.emu.write("Kolv 0.9 Trainer.exe", "trainer");
    writeSettingText(f.store, keys::Log, "1");
    app::FormMain& window = f.open();
    showAndActivate(window);

    const struct {
        QKeySequence keys;
        const char* dialog;  // nullptr: no dialog
    } dialogs[] = {{QKeySequence(Qt::Key_F2), "renderer"},
                   {QKeySequence(Qt::Key_F3), "controller"},
                   {QKeySequence(Qt::Key_F8), "setup"}};
    for (const auto& c : dialogs) {
        QTest::keySequence(&window, c.keys);
        ASSERT_FALSE(f.recorder.dialogs.empty()) << c.dialog;
        EXPECT_EQ(f.recorder.dialogs.back().which, c.dialog);
    }

    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(f.recorder.openedFiles, std::vector<std::string>{f.emu / "Kolv 0.9 Trainer.exe"});
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_O));
    ASSERT_EQ(f.recorder.messages.size(), 1u);
    EXPECT_TRUE(
        f.recorder.messages.back().text.endsWith(QLatin1String("output.txt' does not exist.")));

    QTest::keySequence(&window, QKeySequence(Qt::Key_F1));
    ASSERT_EQ(f.recorder.messages.size(), 2u);
    const QString credit = f.find<QLabel>("lblCredits_0")->text();
    EXPECT_EQ(f.recorder.messages.back().text,
              credit + QStringLiteral("\r\n\r\nWritten by the KolvFE team") + QStringLiteral("\r\n")
                  + QLatin1String(kFrontEndHomePage.data()));
    EXPECT_EQ(f.recorder.messages.back().title, QStringLiteral("KoLv Front End"));
}

// Each click point lies inside its label. Label 0 opens the emulator's page and label 1 the front
// end's, in that order.
TEST(FormMainCommands, CreditLabelsOpenTheirAddresses)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    app::FormMain& window = f.open();
    window.show();
    QTest::mouseClick(f.find<QLabel>("lblCredits_0"), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(f.find<QLabel>("lblCredits_1"), Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_EQ(
        f.recorder.openedAddresses,
        (std::vector<std::string>{std::string(kEmulatorHomePage), std::string(kFrontEndHomePage)}));
}

// launchWaitMs shortens the launch wait, so launchPending clears quickly. Only cmbGames begins
// with "cm", so the combo gets keypad Enter and the others get Return, which covers both keys.
// Each press must add exactly one start, and the loop waits for the pending launch to clear before
// the next press.
TEST(FormMainCommands, EnterPressesPlayWhereverTheFocusIs)
{
    FormMainFixture f;
    f.launchWaitMs = 10;
    f.emu.writeSized("Kolv.exe", kLength09);
    app::FormMain& window = f.open();
    showAndActivate(window);
    const char* focused[] = {"cmbGames", "chkLog", "Option1", "Command1"};
    for (const char* name : focused) {
        const std::size_t before = f.recorder.starts.size();
        QWidget* widget = f.find<QWidget>(name);
        QTest::keyClick(widget, name[0] == 'c' && name[1] == 'm' ? Qt::Key_Enter : Qt::Key_Return);
        EXPECT_EQ(f.recorder.starts.size(), before + 1) << name;
        EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.launchPending(); }));
    }
}

}  // namespace
}  // namespace kolv::test
