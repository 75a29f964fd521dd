// The start-up as the main window shows it: the missing emulator, the game list, renderer
// options, switches, the slideshow interval, the background graphic and the trainer.
#include "form_main_fixture.h"

#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>

namespace kolv::test {
namespace {

// The stored folder has lost Kolv.exe: the user is told once, with the offer to choose again
// (the emulator folder tests follow that answer); going on, Play is disabled.
TEST(FormMainStartup, MissingEmulatorIsReportedAndDisablesPlay)
{
    // The fixture stores the temporary folder as the emulator folder but writes no Kolv.exe there,
    // so start-up finds the stored folder without the emulator.
    FormMainFixture f;
    f.emu.write("shots/SFEXJ.jpg", "not decodable, but present");
    // This is the same answer the recorder gives when unscripted, so the exact count in
    // missingShown below, not the answer, is what shows the question came only once.
    f.recorder.missingAnswers.push_back(MissingEmulatorAnswer::GoOnWithout);
    app::FormMain& window = f.open();

    // The expected path is a plain concatenation, which holds only because emu.path() ends with a
    // separator.
    EXPECT_EQ(f.recorder.missingShown, std::vector<std::string>{f.emu.path() + "Kolv.exe"});
    EXPECT_TRUE(f.recorder.chooserStarts.empty());
    // The missing-emulator question goes through emulatorFolder.whenMissing, so an extra report
    // through the message service would show up here as a second telling.
    EXPECT_TRUE(f.recorder.messages.empty()) << "told once, not twice";
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kolv Front-End 2.02"));
    // Without Kolv.exe the window still reports version 0.9 and lists that version's 26 games,
    // checked below.
    EXPECT_EQ(window.kolvVer(), "0.9");
    EXPECT_FALSE(f.button("Command1")->isEnabled());
    EXPECT_TRUE(f.games()->isEnabled());
    EXPECT_EQ(f.games()->count(), 26);
    EXPECT_EQ(f.games()->itemText(0), QStringLiteral("1 Street Fighter EX (JP)"));

    // Neither a click on the screenshot nor Enter starts anything.
    window.show();
    // With Play disabled, a click on the screenshot (it has a file behind it) and Enter in the
    // list must record no start.
    QTest::mouseClick(f.image(), Qt::LeftButton);
    QTest::keyClick(f.games(), Qt::Key_Return);
    EXPECT_TRUE(f.recorder.starts.empty());
    // No batch file is written either, so nothing was prepared for a launch.
    EXPECT_FALSE(f.emu.exists("KolvFE.bat"));
}

TEST(FormMainStartup, CreditLineFollowsTheVersion)
{
    const struct {
        std::size_t length;
        const char* begins;
    } cases[] = {{kLength102, "KoLv 1.02"}, {kLength09, "Kolv 2002 0.9-beta"}};
    for (const auto& c : cases) {
        FormMainFixture f;
        f.emu.writeSized("Kolv.exe", c.length);
        f.open();
        const QString credit = f.find<QLabel>("lblCredits_0")->text();
        EXPECT_TRUE(credit.startsWith(QLatin1String(c.begins))) << credit.toStdString();
        EXPECT_TRUE(f.recorder.messages.empty());
    }
}

TEST(FormMainStartup, VersionChangeRewritesTheCoreFileOnce)
{
    // The stored last version matches the emulator, so start-up leaves the core file alone.
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength102);
    writeSettingText(f.store, keys::LastUsedVersion, "1.02");
    f.open();
    EXPECT_FALSE(f.emu.exists("kolv.cfg")) << "same version as last run: not touched";

    // A second fixture with its own temporary folder and store has no stored version, so the
    // change is seen: kolv.cfg is written and ListAvailableGames is stored.
    FormMainFixture g;
    g.emu.writeSized("Kolv.exe", kLength102);
    g.open();
    EXPECT_TRUE(g.emu.exists("kolv.cfg"));
    EXPECT_TRUE(g.store.contains("Settings", "ListAvailableGames"));
}

// What stands where a file is looked for but is not read is in the log with its reason, next
// to the start-up's facts; the start goes on as without the file.
TEST(FormMainStartup, UnreadableFilesAreLoggedWithTheirReasons)
{
    FormMainFixture f;
    const TempFolder state;
    // The log lives in its own temporary folder, so it is not one of the files start-up looks for
    // in the emulator folder.
    f.log = RunLog(state / "kolvfe.log");
    f.emu.writeSized("Kolv.exe", kLength09);
    // Each file is made one byte past its limit. The expected lines below spell those limits out
    // as numbers, so changing kConfigFileLimit or kPluginFileLimit means changing those strings
    // too.
    f.emu.writeSparse("kolv.cfg", kConfigFileLimit + 1);
    f.emu.makeFifo("gamelist.txt");
    f.emu.writeSparse("d3d_renderer.klv", kPluginFileLimit + 1);
    f.emu.makeFolder("shots/SFEXJ.jpg");
    f.open();
    // The screenshot is looked at while the picture decodes, so the test waits for that before
    // reading the log.
    ASSERT_TRUE(f.pictureSettled());

    const std::string text = state.read("kolvfe.log");
    const std::string expected[] = {
        "emulator folder " + f.emu.path() + ", Kolv.exe version 0.9\n",
        "unreadable " + f.emu.path() + "kolv.cfg: larger than 4194304 bytes\n",
        "unreadable " + f.emu.path() + "gamelist.txt: not a regular file\n",
        "unreadable " + f.emu.path() + "d3d_renderer.klv: larger than 67108864 bytes\n",
        "unreadable " + f.emu.path() + "shots/SFEXJ.jpg: not a regular file\n",
    };
    // Each line is looked for anywhere in the log; their order is not checked.
    for (const std::string& line : expected)
        EXPECT_NE(text.find(line), std::string::npos) << line << "in:\n" << text;
    EXPECT_EQ(f.games()->count(), 26) << "the catalogue without the unreadable list";
    // The oversized d3d plug-in is not copied over renderer.klv.
    EXPECT_FALSE(f.emu.exists("renderer.klv"));
}

TEST(FormMainStartup, SwitchesTakeTheStoredStates)
{
    // When close is nullptr, none of the three keys is written. Each other case writes all three.
    const struct {
        const char* close;  // nullptr: absent
        const char* gameSetting;
        const char* log;
        int closeState, gameSettingState, logState;
    } cases[] = {
        {nullptr, nullptr, nullptr, 0, 1, 0},
        {"1", "0", "1", 1, 0, 1},
        {"x", "junk", "7", 0, 0, 0},  // not a state: the switch stays as laid out (off)
        {"2", "1", "0", 2, 1, 0},
    };
    for (const auto& c : cases) {
        FormMainFixture f;
        f.emu.writeSized("Kolv.exe", kLength09);
        if (c.close) {
            writeSettingText(f.store, keys::Close, c.close);
            writeSettingText(f.store, keys::GameSetting, c.gameSetting);
            writeSettingText(f.store, keys::Log, c.log);
        }
        app::FormMain& window = f.open();
        EXPECT_EQ(f.switchButton("chkClose")->state(), c.closeState);
        EXPECT_EQ(f.switchButton("chkGameSetting")->state(), c.gameSettingState);
        EXPECT_EQ(f.switchButton("chkLog")->state(), c.logState);
        EXPECT_EQ(window.gameSettingOn(), c.gameSettingState == 1);
        const bool outputShown = c.logState == 1;
        // isVisibleTo is used because the window is never shown, and plain isVisible would be
        // false in every case.
        EXPECT_EQ(f.button("btnViewOutput")->isVisibleTo(&window), outputShown);
        EXPECT_EQ(f.action("mnuFileOutput")->isVisible(), outputShown);
        EXPECT_EQ(f.action("mnuFileSep1")->isVisible(), outputShown);
    }
}

TEST(FormMainStartup, RendererOptionsFollowThePluginFiles)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    f.emu.write("d3d_renderer.klv", "d3d");
    f.emu.write("ogl_renderer.klv", "ogl");
    f.emu.write("renderer.klv", "whatever was there");
    // Stored renderer "2" picks the third option, Glide. No glide_renderer.klv is written, while
    // the d3d and ogl plug-ins are.
    writeSettingText(f.store, keys::LastUsedRenderer, "2");
    app::FormMain& window = f.open();

    // Glide chosen though its plug-in is missing: selected and disabled, renderer.klv kept.
    EXPECT_TRUE(f.button("Option3")->isChecked());
    EXPECT_FALSE(f.button("Option3")->isEnabled());
    EXPECT_FALSE(f.button("Option1")->isChecked());
    EXPECT_TRUE(f.button("Option1")->isEnabled());
    EXPECT_TRUE(f.button("Option2")->isEnabled());
    EXPECT_EQ(window.selectedRenderer(), RendererOption::Glide);
    EXPECT_EQ(f.emu.read("renderer.klv"), "whatever was there");
}

TEST(FormMainStartup, RendererIdentifiedByLengthIsSelectedAndRefreshed)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    // The 204800-byte renderer.klv identifies OpenGL, which wins over the stored "0". The file is
    // then overwritten from ogl_renderer.klv.
    f.emu.writeSized("renderer.klv", 204800);
    f.emu.write("ogl_renderer.klv", "fresh ogl");
    writeSettingText(f.store, keys::LastUsedRenderer, "0");
    f.open();
    EXPECT_TRUE(f.button("Option2")->isChecked());
    EXPECT_EQ(f.emu.read("renderer.klv"), "fresh ogl");
    // No d3d_renderer.klv exists here, so Option1 is off.
    EXPECT_FALSE(f.button("Option1")->isEnabled());
}

TEST(FormMainStartup, TrainerOnlyForVersion09)
{
    const struct {
        std::size_t length;
        bool visible;
    } cases[] = {{kLength09, true}, {kLength102, false}};
    for (const auto& c : cases) {
        FormMainFixture f;
        f.emu.writeSized("Kolv.exe", c.length);
        f.emu.write("Kolv 0.9 Trainer.exe", "trainer");
        // With StartTrainer on, start-up opens the trainer through the openFile service, recorded
        // in openedFiles, but only when the emulator is 0.9.
        writeSettingText(f.store, keys::StartTrainer, "1");
        f.open();
        EXPECT_EQ(f.action("mnuFileTrainer")->isVisible(), c.visible);
        const std::vector<std::string> started =
            c.visible ? std::vector<std::string>{f.emu / "Kolv 0.9 Trainer.exe"}
                      : std::vector<std::string>{};
        EXPECT_EQ(f.recorder.openedFiles, started);
    }
}

TEST(FormMainStartup, EmptyGameListDisablesListAndPlay)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    // Available games only, with the version unchanged so kolv.cfg is not rewritten. No
    // gamelist.txt exists, which leaves the list empty.
    writeSettingText(f.store, keys::ListAvailableGames, "1");
    writeSettingText(f.store, keys::LastUsedVersion, "0.9");
    app::FormMain& window = f.open();
    EXPECT_EQ(f.games()->count(), 0);
    EXPECT_FALSE(f.games()->isEnabled());
    EXPECT_FALSE(f.button("Command1")->isEnabled());
    EXPECT_EQ(window.gameLine(), "");
}

TEST(FormMainStartup, RestoresGameIntervalAndBackgroundGraphic)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    // The stored game is a zero-based position: 11 selects the twelfth line, matching kKikaioh.
    writeSettingText(f.store, keys::LastUsedGame, "11");
    writeSettingText(f.store, keys::ShotInterval, "1234");
    writeSettingText(f.store, keys::Bezel, "true");
    app::FormMain& window = f.open();
    EXPECT_EQ(window.gameLine(), "12 Kikaioh (JP)");
    EXPECT_EQ(f.find<QTimer>("tmrImages")->interval(), 1234);
    EXPECT_TRUE(f.action("mnuOptionBezel")->isChecked());
}

TEST(FormMainStartup, UnusableStoredValuesKeepTheLayout)
{
    FormMainFixture f;
    f.emu.writeSized("Kolv.exe", kLength09);
    // The values are 99 for a list of 26, an interval of 70000, and a Bezel that is neither true
    // nor false. Each is ignored, leaving the first game, the 5000 ms timer and the unchecked
    // action.
    writeSettingText(f.store, keys::LastUsedGame, "99");
    writeSettingText(f.store, keys::ShotInterval, "70000");
    writeSettingText(f.store, keys::Bezel, "maybe");
    app::FormMain& window = f.open();
    EXPECT_EQ(window.gameLine(), "1 Street Fighter EX (JP)");
    EXPECT_EQ(f.find<QTimer>("tmrImages")->interval(), 5000);
    EXPECT_FALSE(f.action("mnuOptionBezel")->isChecked());
}

}  // namespace
}  // namespace kolv::test
