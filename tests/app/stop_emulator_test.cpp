// Stop Emulator (File menu, Shift+F5, the background window's menu) and the question that Play
// asks while the emulator that KolvFE started still runs.
#include "common/files.h"
#include "form_main_fixture.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <filesystem>

namespace kolv::test {
namespace {

using Events = std::vector<std::string>;

void play(FormMainFixture& f, app::FormMain& window)
{
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.launchPending(); }, 5000));
}

// What the File menu shows for the action: the menu refreshes it as it opens.
bool stopOfferedInMenu(FormMainFixture& f)
{
    auto* menu = f.find<QMenu>("mnuFile");
    menu->popup(QPoint(0, 0));
    const bool enabled = f.action("mnuFileStop")->isEnabled();
    menu->hide();
    return enabled;
}

TEST(StopEmulator, TheActionIsGreyedWhileNothingThatKolvFEStartedRuns)
{
    FormMainFixture f;
    app::FormMain& window = openActive09(f);
    QAction* stop = f.action("mnuFileStop");
    EXPECT_EQ(stop->text(), QStringLiteral("&Stop Emulator"));
    EXPECT_EQ(stop->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
    EXPECT_FALSE(stop->isEnabled()) << "nothing started yet";
    EXPECT_FALSE(stopOfferedInMenu(f));

    play(f, window);
    EXPECT_TRUE(stop->isEnabled()) << "enabled as soon as Play started it";
    EXPECT_TRUE(stopOfferedInMenu(f));

    f.recorder.emulatorRunning = false;  // the player quit the game
    EXPECT_FALSE(stopOfferedInMenu(f));
}

// Shift+F5 in the main window: the background window is closed first (the emulator's window
// leaves the frame), then the emulator is stopped, and the log says how it ended. The game
// stays selected and the window comes back to the front.
TEST(StopEmulator, ShiftF5StopsTheEmulatorAndTheLogSaysHowItEnded)
{
    const struct {
        EmulatorEnd end;
        const char* line;
    } rows[] = {
        {EmulatorEnd::OnRequest, "stop: the emulator ended on request"},
        {EmulatorEnd::Killed, "stop: the emulator ignored the request to end and had to be killed"},
        {EmulatorEnd::Terminated, "stop: the emulator's Windows process was terminated"},
        {EmulatorEnd::AlreadyEnded, "stop: the emulator had already ended"},
        {EmulatorEnd::NotEnded, "stop: the emulator could not be ended"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        FormMainFixture f;
        const TempFolder state;
        f.log = RunLog(state / "kolvfe.log");
        f.recorder.stopEnd = row.end;
        app::FormMain& window = openActive09(f);
        play(f, window);

        QTest::keyClick(&window, Qt::Key_F5, Qt::ShiftModifier);
        EXPECT_EQ(f.recorder.events, (Events{"start", "close background", "stop"}));
        EXPECT_NE(state.read("kolvfe.log").find(row.line), std::string::npos)
            << state.read("kolvfe.log");
        EXPECT_EQ(window.gameLine(), "12 Kikaioh (JP)");
        EXPECT_FALSE(f.action("mnuFileStop")->isEnabled());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
}

// The entry point that every way of stopping calls does nothing while nothing runs, even when
// the action was still enabled from the last Play.
TEST(StopEmulator, NothingRunningNothingIsStoppedOrLogged)
{
    FormMainFixture f;
    const TempFolder state;
    f.log = RunLog(state / "kolvfe.log");
    app::FormMain& window = openActive09(f);
    window.stopEmulator();
    play(f, window);
    const std::string logged = state.read("kolvfe.log");
    f.recorder.emulatorRunning = false;  // ended on its own since
    ASSERT_TRUE(f.action("mnuFileStop")->isEnabled());

    f.action("mnuFileStop")->trigger();
    window.stopEmulator();
    EXPECT_EQ(f.recorder.events, (Events{"start"}));
    EXPECT_EQ(state.read("kolvfe.log"), logged);
    EXPECT_FALSE(f.action("mnuFileStop")->isEnabled()) << "greyed once it was found ended";
}

// The background window's own Stop Emulator runs the main window's stop, which closes it.
TEST(StopEmulator, TheBackgroundWindowsItemStopsThroughTheMainWindow)
{
    FormMainFixture f;
    const TempFolder state;
    f.log = RunLog(state / "kolvfe.log");
    writeSettingText(f.store, keys::Bezel, "True");
    bool offered = false;
    f.recorder.backgroundWindow = [&f, &offered](QWidget*) {
        const app::BackgroundRequest& request = f.recorder.backgrounds.back();
        offered = request.emulatorRunning && request.emulatorRunning();
        request.stopEmulator();  // the item, clicked while the window is open
    };
    app::FormMain& window = openActive09(f);
    play(f, window);

    EXPECT_TRUE(offered);
    EXPECT_EQ(f.recorder.events, (Events{"start", "close background", "stop"}));
    EXPECT_NE(state.read("kolvfe.log").find("stop: the emulator ended on request"),
              std::string::npos);
    EXPECT_FALSE(f.action("mnuFileStop")->isEnabled());
}

// Play while the emulator runs asks first, naming the selected game, and does what the answer
// says; once it has ended, Play asks nothing.
TEST(PlayWhileRunning, AsksFirstAndDoesWhatTheAnswerSays)
{
    const struct {
        const char* name;
        app::StopAnswer answer;
        Events events;
    } rows[] = {
        {"Stop and Play",
         app::StopAnswer::StopAndPlay,
         {"start", "question", "close background", "stop", "start"}},
        {"Play Anyway", app::StopAnswer::PlayAnyway, {"start", "question", "start"}},
        {"Cancel", app::StopAnswer::Cancel, {"start", "question"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FormMainFixture f;
        app::FormMain& window = openActive09(f);
        play(f, window);
        f.emu.write("KolvFE.bat", "left alone by a cancelled Play");
        f.recorder.stopAnswers = {row.answer};

        play(f, window);
        EXPECT_EQ(f.recorder.events, row.events);
        EXPECT_EQ(f.recorder.stopQuestions,
                  (std::vector<QString>{QStringLiteral("12 Kikaioh (JP)")}));
        const bool played = row.answer != app::StopAnswer::Cancel;
        EXPECT_EQ(f.emu.read("KolvFE.bat") == "left alone by a cancelled Play", !played);
    }

    FormMainFixture f;
    app::FormMain& window = openActive09(f);
    play(f, window);
    f.recorder.emulatorRunning = false;
    play(f, window);
    EXPECT_EQ(f.recorder.events, (Events{"start", "start"}));
}

// The question's own box: its words, "Stop and Play" the default, and each button's answer;
// Escape cancels.
TEST(PlayWhileRunning, TheQuestionsBoxGivesEachAnswer)
{
    const struct {
        const char* button;  // empty: Escape
        app::StopAnswer answer;
    } rows[] = {
        {"&Stop and Play", app::StopAnswer::StopAndPlay},
        {"&Play Anyway", app::StopAnswer::PlayAnyway},
        {"Cancel", app::StopAnswer::Cancel},
        {"", app::StopAnswer::Cancel},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        QMessageBox box;
        app::buildStopFirstBox(box, QStringLiteral("12 Kikaioh <JP>"),
                               QStringLiteral("KoLv Front End"));
        EXPECT_EQ(
            box.text(),
            QStringLiteral("The emulator is still running. Stop it and play 12 Kikaioh <JP>?"));
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("KoLv Front End"));
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.defaultButton()->text(), QStringLiteral("&Stop and Play"));
        QStringList texts;
        for (const QAbstractButton* button : box.buttons())
            texts << button->text();
        texts.sort();
        EXPECT_EQ(texts, (QStringList{QStringLiteral("&Play Anyway"),
                                      QStringLiteral("&Stop and Play"), QStringLiteral("Cancel")}));

        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        if (*row.button == '\0') {
            QTest::keyClick(&box, Qt::Key_Escape);
        } else {
            for (QAbstractButton* button : box.buttons())
                if (button->text() == QLatin1String(row.button))
                    QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(app::stopFirstAnswer(box), row.answer);
    }
}

// The program's own services hold the emulator they started, by its process, and end it and
// only it: before any start there is nothing to end.
TEST(StopEmulator, TheDesktopServicesEndTheEmulatorTheyStarted)
{
    const TempFolder emu;
    const std::string program = emu.write("Kolv.exe", "#!/bin/sh\nexec sleep 30\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    app::FormMainServices services = app::desktopServices();
    EXPECT_FALSE(services.emulatorRunning());
    EXPECT_EQ(services.stopEmulator(), EmulatorEnd::AlreadyEnded);

    LaunchPlan plan;
    plan.exePath = program;
    plan.workingFolder = emu.path();
    plan.arguments = {"12"};
    services.startEmulator(plan, false);
    EXPECT_TRUE(services.emulatorRunning());
    EXPECT_EQ(services.stopEmulator(), EmulatorEnd::OnRequest);
    EXPECT_FALSE(services.emulatorRunning());
    EXPECT_EQ(services.stopEmulator(), EmulatorEnd::AlreadyEnded);
}

}  // namespace
}  // namespace kolv::test
