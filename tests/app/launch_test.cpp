// Play: the batch file record, the emulator started with its output collected, the wait that
// takes no input, the output check and what follows it.
#include "common/files.h"
#include "form_main_fixture.h"
#include "platform/emulator_process.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>

#include <filesystem>

namespace kolv::test {
namespace {

void makeExecutable(const std::string& path)
{
    // perm_options::add adds the owner bits to the file's existing permissions instead of
    // replacing them.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
}

// A stand-in for the emulator: prints its arguments, one a line, and the given extra line.
void writeFakeEmulator(const TempFolder& emu, const std::string& extraLine = "")
{
    // Each argument is echoed as "arg X" on its own line. The extra line is single-quoted, and an
    // empty one adds no echo at all.
    const std::string script = "#!/bin/sh\nfor a in \"$@\"; do echo \"arg $a\"; done\n"
                               + (extraLine.empty() ? "" : "echo '" + extraLine + "'\n");
    // write returns the file's path, which is then made executable.
    makeExecutable(emu.write("Kolv.exe", script));
}

// Output written at once by the "emulator", so the check sees it after a short wait.
void fakeOutput(FormMainFixture& f, const std::string& output)
{
    // A 20 millisecond wait is enough, because the output file is written at start. When collect
    // is false nothing is written, just as no output would be redirected.
    f.launchWaitMs = 20;
    f.recorder.realStart = [output](const LaunchPlan& plan, bool collect) {
        if (collect)
            writeFileAtomic(plan.outputPath, output);
    };
}

TEST(Launch, PlayRecordsTheBatchLineStartsTheEmulatorAndWaits)
{
    FormMainFixture f;
    writeFakeEmulator(f.emu);
    f.emu.write("kolv.cfg", "--use-sound=1\r\n");
    f.emu.write("renderer.cfg", "x\r\n");
    // The stale output must be replaced: the check below expects only the script's argument lines.
    f.emu.write("output.txt", "old output");
    writeSettingText(f.store, keys::LastUsedGame, "11");
    // GameSetting 0 selects the common kolv.cfg and renderer.cfg rather than the game's own
    // copies.
    writeSettingText(f.store, keys::GameSetting, "0");
    f.recorder.realStart = [](const LaunchPlan& plan, bool collect) {
        startEmulator(plan, collect);
    };
    app::FormMain& window = f.open();
    window.show();
    // The stored index 11 selects the twelfth line, "12 Kikaioh (JP)", and 12 is the game argument
    // in the batch line below.
    ASSERT_EQ(window.gameLine(), "12 Kikaioh (JP)");

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    const std::string& app = f.emu.path();
    // The path is joined to the file names without a separator, so it must end in one. The batch
    // line quotes each path, redirects to output.txt and ends in CRLF.
    EXPECT_EQ(f.emu.read("KolvFE.bat"), "\"" + app + "Kolv.exe\" 12 --use-config-file=\"" + app
                                            + "kolv.cfg\" --use-renderer-cfg-file=\"" + app
                                            + "renderer.cfg\" >output.txt\r\n");
    ASSERT_EQ(f.recorder.starts.size(), 1u);
    EXPECT_TRUE(f.recorder.starts[0].second) << "output is collected";
    // Pending right after the click shows that the click handler starts the wait without finishing
    // it.
    EXPECT_TRUE(window.launchPending());

    ASSERT_TRUE(waitForLaunchEnd(window));
    // With the fixture's default wait length, the launch ends no sooner than 1900 milliseconds
    // after the click.
    EXPECT_GE(clock.elapsed(), 1900);
    // The shell strips the quotes, so the arguments reach the script without them, and "old
    // output" is gone.
    EXPECT_EQ(f.emu.read("output.txt"), "arg 12\narg --use-config-file=" + app
                                            + "kolv.cfg\narg --use-renderer-cfg-file=" + app
                                            + "renderer.cfg\n");
    // The output has no ERROR, so no message appears; Close is not set, so the window stays open.
    EXPECT_TRUE(f.recorder.messages.empty());
    EXPECT_TRUE(window.isVisible());
}

TEST(Launch, ErrorInTheOutputIsShownWhole)
{
    FormMainFixture f;
    writeFakeEmulator(f.emu, "ERROR: game 1 is not known");
    writeSettingText(f.store, keys::LastUsedVersion, "0.9");  // no kolv.cfg is written
    f.recorder.realStart = [](const LaunchPlan& plan, bool collect) {
        startEmulator(plan, collect);
    };
    app::FormMain& window = f.open();
    window.show();
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    ASSERT_TRUE(waitForLaunchEnd(window));
    ASSERT_EQ(f.recorder.messages.size(), 1u);
    // The message holds the whole output, including the argument line that comes before the ERROR
    // line.
    EXPECT_EQ(f.recorder.messages[0].text, QStringLiteral("arg 1\nERROR: game 1 is not known\n"));
    // Named after the game that was started.
    EXPECT_EQ(f.recorder.messages[0].title,
              f.games()->currentText() + QStringLiteral(": the emulator's output"));
    // With no stored game, the first line is selected, so the title begins "1 ".
    EXPECT_TRUE(f.recorder.messages[0].title.startsWith(QStringLiteral("1 ")));
}

// Only the capital word ERROR, anywhere in a line, brings up a message: "FATAL ERROR" does, while
// "Error", "error" and empty output do not.
TEST(Launch, OnlyTheCapitalWordCounts)
{
    const struct {
        std::string output;
        bool shown;
    } cases[] = {{"all well\r\n", false},
                 {"an error, in small letters\r\n", false},
                 {"Error here\r\n", false},
                 {"line one\r\nFATAL ERROR\r\n", true},
                 {"", false}};
    for (const auto& c : cases) {
        FormMainFixture f;
        f.emu.writeSized("Kolv.exe", kLength09);
        // fakeOutput replaces the start hook, so Kolv.exe is never executed and only needs to
        // exist with its length.
        fakeOutput(f, c.output);
        app::FormMain& window = f.open();
        window.show();
        QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
        ASSERT_TRUE(waitForLaunchEnd(window));
        EXPECT_EQ(f.recorder.messages.size(), c.shown ? 1u : 0u) << c.output;
    }
}

// The output names folders as the file system holds them: the message reads them as the
// system decodes file names, not one character per byte.
TEST(Launch, AnErrorNamingANonAsciiFolderIsShownReadable)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    fakeOutput(f, "ERROR: cannot open /media/\xC3\x89mulateurs/\xE6\xBC\xA2\xE5\xAD\x97\r\n");
    app::FormMain& window = f.open();
    window.show();
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    ASSERT_TRUE(waitForLaunchEnd(window));
    ASSERT_EQ(f.recorder.messages.size(), 1u);
    EXPECT_TRUE(
        f.recorder.messages[0].text.contains(QStringLiteral("/media/\u00c9mulateurs/\u6f22\u5b57")))
        << f.recorder.messages[0].text.toStdString();
}

TEST(Launch, ConfigurationFilesOfTheSelection)
{
    const std::string game = "12 Kikaioh (JP)";
    const struct {
        const char* what;
        bool gameSetting;
        const char* option;     // renderer option clicked before Play
        std::string arguments;  // $ stands for the emulator folder
    } cases[] = {
        {"common files, D3D", false, "Option1",
         "12 --use-config-file=\"$kolv.cfg\" --use-renderer-cfg-file=\"$renderer.cfg\""},
        {"game's copies, Glide", true, "Option3",
         "12 --use-config-file=\"$cfg/" + game
             + "_kolv.cfg\" --use-renderer-cfg-file=\"$glide_renderer.cfg\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FormMainFixture f;
        f.emu.writeSized("Kolv.exe", kLength09);
        // Every common file exists, so only GameSetting and the renderer option decide which paths
        // appear in the arguments.
        for (const char* file : {"kolv.cfg", "renderer.cfg", "glide_renderer.cfg",
                                 "d3d_renderer.klv", "glide_renderer.klv"})
            f.emu.write(file, "common");
        f.emu.write("controller.cfg", "common controller");
        // The game's own copies sit under cfg/ and are named after the full game line.
        f.emu.write("cfg/" + game + "_kolv.cfg", "own");
        f.emu.write("cfg/" + game + "_controller.cfg", "own controller");
        writeSettingText(f.store, keys::LastUsedGame, "11");
        writeSettingText(f.store, keys::GameSetting, c.gameSetting ? "1" : "0");
        fakeOutput(f, "");
        app::FormMain& window = f.open();
        window.show();
        // Option1 gives renderer.cfg and Option3 gives glide_renderer.cfg as the renderer file.
        QTest::mouseClick(f.button(c.option), Qt::LeftButton);
        QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
        ASSERT_TRUE(waitForLaunchEnd(window));

        std::string arguments = c.arguments;
        // Each $ becomes the folder path: for example, "$kolv.cfg" becomes the folder followed by
        // kolv.cfg.
        for (auto at = arguments.find('$'); at != std::string::npos; at = arguments.find('$', at))
            arguments.replace(at, 1, f.emu.path());
        ASSERT_EQ(f.recorder.starts.size(), 1u);
        EXPECT_EQ(f.recorder.starts[0].first.argumentText, arguments);
        // With GameSetting on, controller.cfg is overwritten by the game's own controller file;
        // with it off, the common one is left as it was.
        EXPECT_EQ(f.emu.read("controller.cfg"),
                  c.gameSetting ? "own controller" : "common controller");
    }
}

TEST(Launch, WaitTakesNoInputAndAllowsNoSecondLaunch)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    fakeOutput(f, "fine\r\n");
    f.launchWaitMs = 400;
    app::FormMain& window = f.open();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Return on the game list starts the launch, just as Play does.
    QTest::keyClick(f.games(), Qt::Key_Return);
    ASSERT_TRUE(window.launchPending());
    // A second Return, Play, the image, Down, the Close switch and closing the window all come
    // during the 400 millisecond wait, and none of them may take effect.
    QTest::keyClick(f.games(), Qt::Key_Return);
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    QTest::mouseClick(f.image(), Qt::LeftButton);
    QTest::keyClick(f.games(), Qt::Key_Down);
    QTest::mouseClick(f.switchButton("chkClose"), Qt::LeftButton);
    window.close();
    EXPECT_EQ(f.recorder.starts.size(), 1u);
    EXPECT_EQ(f.games()->currentIndex(), 0);
    EXPECT_EQ(f.switchButton("chkClose")->state(), 0);
    EXPECT_TRUE(window.isVisible()) << "the close box waits too";

    ASSERT_TRUE(waitForLaunchEnd(window));
    QTest::keyClick(f.games(), Qt::Key_Down);
    EXPECT_EQ(f.games()->currentIndex(), 1) << "input is taken again after the wait";
}

TEST(Launch, CloseSwitchClosesTheWindowUnlessTheBackgroundGraphicIsOn)
{
    const struct {
        bool bezel;
        bool closed;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        FormMainFixture f;
        f.emu.writeSized("Kolv.exe", kLength09);
        // The screenshot's file name comes from the game line. Its content is no image, yet its
        // path is still passed to the background window.
        f.emu.write("shots/KIKAIOH.jpg", "named, even when it cannot be shown");
        writeSettingText(f.store, keys::Close, "1");
        writeSettingText(f.store, keys::LastUsedGame, "11");
        writeSettingText(f.store, keys::Bezel, c.bezel ? "True" : "False");
        fakeOutput(f, "");
        app::FormMain& window = f.open();
        window.show();
        QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
        ASSERT_TRUE(waitForLaunchEnd(window));
        EXPECT_EQ(window.isVisible(), !c.closed);
        // LastUsedVersion is found in the store only in the case where the window was closed.
        EXPECT_EQ(f.store.contains("Settings", "LastUsedVersion"), c.closed);
        ASSERT_EQ(f.recorder.backgrounds.size(), c.bezel ? 1u : 0u);
        if (c.bezel) {
            EXPECT_EQ(f.recorder.backgrounds[0].gameLine, "12 Kikaioh (JP)");
            EXPECT_EQ(f.recorder.backgrounds[0].screenshotPath, f.emu / "shots/KIKAIOH.jpg");
        }
    }
}

// With the background graphic on, the background window opens at Play, before the emulator's
// window can appear, and the output is checked while it is open: an ERROR message shows over it
// and leaves it open behind; the Close switch is not applied. Closed within the wait, the rest
// of the wait takes no input and the message shows over the main window.
// Without an X server the command is greyed with its reason, and Play leaves the stored
// choice alone and opens no background window.
TEST(Launch, WhereTheBackgroundWindowCannotWorkItsCommandIsGreyedAndPlayGoesWithoutIt)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    writeSettingText(f.store, keys::Bezel, "True");
    // Setting this reason makes the background window unavailable; the reason becomes the greyed
    // command's tool tip.
    f.backgroundUnavailable = QStringLiteral("no X server here");
    f.open().show();
    QAction* bezel = f.action("mnuOptionBezel");
    EXPECT_FALSE(bezel->isEnabled());
    EXPECT_TRUE(bezel->isChecked());
    EXPECT_EQ(bezel->toolTip(), QStringLiteral("no X server here"));
    // The menu must show tool tips, or the reason on the greyed command would never be seen.
    EXPECT_TRUE(f.find<QMenu>("mnuOptions")->toolTipsVisible());
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    EXPECT_EQ(f.recorder.starts.size(), 1u);
    EXPECT_TRUE(f.recorder.backgrounds.empty());
    // Play leaves the stored Bezel choice as True, even though no background window opened.
    EXPECT_EQ(f.setting(keys::Bezel), "True");
}

TEST(Launch, TheBackgroundWindowOpensAtPlayAndTheOutputIsCheckedWhileItIsOpen)
{
    const struct {
        const char* name;
        bool closedWithinTheWait;
    } cases[] = {{"open through the check", false}, {"closed within the wait", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormMainFixture f;
        f.emu.writeSized("Kolv.exe", kLength09);
        writeSettingText(f.store, keys::Close, "1");
        writeSettingText(f.store, keys::Bezel, "True");
        fakeOutput(f, "ERROR: no such game\r\n");
        f.launchWaitMs = 300;
        app::FormMain& window = f.open();
        window.show();

        bool pendingAtOpen = false;
        std::size_t messagesWhileOpen = 0;
        bool messageOverIt = false;
        // The hook runs a modal dialog in place of the background window and records, once exec
        // returns, whether the message appeared while it was open and was owned by it.
        f.recorder.backgroundWindow = [&](QWidget* owner) {
            pendingAtOpen = window.launchPending();
            QDialog dialog(owner);
            dialog.setModal(true);
            // After 20 milliseconds the dialog closes inside the 300 millisecond wait; after 600
            // it outlasts the wait, so the output is checked while it is still open.
            QTimer::singleShot(c.closedWithinTheWait ? 20 : 600, &dialog, &QDialog::accept);
            dialog.exec();
            messagesWhileOpen = f.recorder.messages.size();
            messageOverIt = messagesWhileOpen == 1 && f.recorder.messages[0].owner == &dialog;
        };
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
        // The click returns only after the dialog closes, so this time shows whether it closed
        // before the wait ended.
        const auto returned = clock.elapsed();
        ASSERT_EQ(f.recorder.backgrounds.size(), 1u);
        EXPECT_TRUE(pendingAtOpen) << "opened before the wait was over";
        if (c.closedWithinTheWait) {
            // Under 250 milliseconds means the click returned before the 300 millisecond wait and
            // its check were over.
            EXPECT_LT(returned, 250) << "the background window closed before the check";
            EXPECT_TRUE(window.launchPending());
            EXPECT_EQ(messagesWhileOpen, 0u);
            QTest::keyClick(f.games(), Qt::Key_Down);
            EXPECT_EQ(f.games()->currentIndex(), 0) << "the rest of the wait takes no input";
            ASSERT_TRUE(waitForLaunchEnd(window));
            ASSERT_EQ(f.recorder.messages.size(), 1u);
            // Once the background window has closed, the message is owned by the main window.
            EXPECT_EQ(f.recorder.messages[0].owner, &window);
        } else {
            ASSERT_EQ(messagesWhileOpen, 1u) << "the message shows while the window is open";
            EXPECT_TRUE(messageOverIt) << "over the background window";
            EXPECT_FALSE(window.launchPending());
        }
        EXPECT_TRUE(f.recorder.messages[0].text.contains(QStringLiteral("ERROR: no such game")));
        // Close is set to 1, yet the window stays visible whenever the background window opened.
        EXPECT_TRUE(window.isVisible()) << "the Close switch is not applied";
    }
}

TEST(Launch, UnwritableBatchFileStartsWithoutOutputAndWithoutWait)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    // A folder in the batch file's place cannot be deleted or replaced by a file.
    f.emu.write("KolvFE.bat/keep", "x");
    writeSettingText(f.store, keys::Close, "1");
    app::FormMain& window = f.open();
    window.show();
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    ASSERT_EQ(f.recorder.starts.size(), 1u);
    // Without the batch file, the emulator starts with no output collected and no wait, so nothing
    // is left pending and Close takes effect at once.
    EXPECT_FALSE(f.recorder.starts[0].second) << "no output is collected";
    EXPECT_FALSE(window.launchPending());
    EXPECT_FALSE(window.isVisible()) << "the Close switch applies at once";
}

}  // namespace
}  // namespace kolv::test
