// The pads drive the main window: SDL's virtual joysticks in this process stand for them, and
// the pads' clock moves only when a test moves it, so a hold of seconds takes none.
#include "app/pad_watch.h"
#include "common/files.h"
#include "form_main_fixture.h"
#include "qt_text/qt_text.h"
#include "support/dialog_driver.h"
#include "support/virtual_pad.h"
#include "ui/form_controller.h"

#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QtTest/QTest>

#include <algorithm>
#include <chrono>

namespace kolv::test {
namespace {

using Events = std::vector<std::string>;
using std::chrono::milliseconds;

constexpr int kLastGame = 25;  // version 0.9 lists 26 games
constexpr int kReadEveryMs = 20;

app::PadWatch& padWatch(FormMainFixture& f)
{
    auto* watch = f.window->findChild<app::PadWatch*>(QStringLiteral("padWatch"));
    EXPECT_NE(watch, nullptr);
    return *watch;
}

// Moves the pads' clock on, reads them as the timer does and lets what they asked for happen.
void readAfter(FormMainFixture& f, int ms)
{
    f.steadyClock->advance(milliseconds(ms));
    padWatch(f).poll();
    QCoreApplication::processEvents();
}

// Keeps whatever is pressed held for heldMs, read as often as the timer reads.
void holdFor(FormMainFixture& f, int heldMs)
{
    for (int t = 0; t < heldMs; t += kReadEveryMs)
        readAfter(f, std::min(kReadEveryMs, heldMs - t));
}

void press(FormMainFixture& f, VirtualPad& pad, SDL_GameControllerButton button, int heldMs = 0)
{
    pad.button(button, true);
    readAfter(f, 0);
    holdFor(f, heldMs);
    pad.button(button, false);
    readAfter(f, kReadEveryMs);
}

int selected(FormMainFixture& f)
{
    return f.games()->currentIndex();
}

TEST(FormMainPads, HeldDownMovesDownTheListByTheRepeatTiming)
{
    const struct {
        int heldMs;
        int games;
    } rows[] = {{0, 1}, {399, 1}, {400, 2}, {1000, 9}, {2000, 22}, {2040, 23}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "held " << row.heldMs << " ms");
        SdlJoysticks sdl;
        VirtualPad pad(VirtualPad::controller());
        FormMainFixture f;
        openActive09(f, 0);
        readAfter(f, 0);
        press(f, pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, row.heldMs);
        EXPECT_EQ(selected(f), row.games);
        holdFor(f, 1000);
        EXPECT_EQ(selected(f), row.games) << "let go, it stays";
    }
}

// A step by pad is a step by the cursor key: the same game, its screenshot, and the game the
// window stores when it closes.
TEST(FormMainPads, AStepByPadIsAStepByTheCursorKey)
{
    const auto after = [](bool byPad) {
        SdlJoysticks sdl;
        VirtualPad pad(VirtualPad::controller());
        FormMainFixture f;
        const QString picture = fileNameText(f.emu.write("shots/TS2J.jpg", ""));
        QImage shot(64, 48, QImage::Format_RGB32);
        shot.fill(Qt::red);
        EXPECT_TRUE(shot.save(picture, "JPG"));
        app::FormMain& window = openActive09(f);
        readAfter(f, 0);
        if (byPad)
            press(f, pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        else
            QTest::keyClick(f.games(), Qt::Key_Down);
        const std::string line = window.gameLine();
        EXPECT_EQ(fileNameText(window.currentScreenshotPath()), picture);
        window.close();
        return line + " stored " + f.setting(keys::LastUsedGame);
    };
    EXPECT_EQ(after(true), "13 Battle Arena Toshinden 2 (JP) stored 12");
    EXPECT_EQ(after(false), after(true));
}

TEST(FormMainPads, LeftRightAndTheShouldersJumpTenGamesAndStopAtTheEnds)
{
    SdlJoysticks sdl;
    VirtualPad pad(VirtualPad::controller());
    FormMainFixture f;
    openActive09(f);
    readAfter(f, 0);
    const struct {
        SDL_GameControllerButton button;
        int games;
    } steps[] = {
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kKikaioh + 10},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kLastGame},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kLastGame},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kLastGame - 10},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kLastGame - 20},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 0},
    };
    for (const auto& step : steps) {
        press(f, pad, step.button);
        EXPECT_EQ(selected(f), step.games) << "after button " << step.button;
    }
}

// A presses Play as the button does: the launch plan of the selected game is asked for and the
// emulator started. Y turns the Game Setting switch, Back opens the Options menu and B closes it.
TEST(FormMainPads, APlaysYTurnsGameSettingBackOpensTheOptions)
{
    SdlJoysticks sdl;
    VirtualPad pad(VirtualPad::controller());
    FormMainFixture f;
    app::FormMain& window = openActive09(f);
    readAfter(f, 0);

    ASSERT_EQ(f.switchButton("chkGameSetting")->state(), 1);
    press(f, pad, SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(f.switchButton("chkGameSetting")->state(), 0);

    press(f, pad, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(QApplication::activePopupWidget(), f.find<QMenu>("mnuOptions"));
    press(f, pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(selected(f), kKikaioh) << "the menu takes the d-pad";
    press(f, pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));

    press(f, pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(f.recorder.starts.size(), 1u);
    EXPECT_EQ(f.recorder.starts[0].first.gameNumber, "12");
    EXPECT_FALSE(f.recorder.starts[0].first.batchBytes.empty());
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.launchPending(); }, 5000));

    f.recorder.emulatorRunning = false;  // the player quit the game
    readAfter(f, 1000);                  // the pads ask again after a second
    press(f, pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(f.recorder.starts.size(), 2u) << "Start plays too";
}

TEST(FormMainPads, InADialogAIsEnterAndBIsEscape)
{
    SdlJoysticks sdl;
    VirtualPad pad(VirtualPad::controller());
    FormMainFixture f;
    app::FormMain& window = openActive09(f);
    readAfter(f, 0);
    const struct {
        SDL_GameControllerButton button;
        QMessageBox::StandardButton answer;
    } rows[] = {
        {SDL_CONTROLLER_BUTTON_A, QMessageBox::Ok},
        {SDL_CONTROLLER_BUTTON_B, QMessageBox::Cancel},
    };
    for (const auto& row : rows) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("KolvFE"), QStringLiteral("Go on?"),
                        QMessageBox::Ok | QMessageBox::Cancel, &window);
        box.setDefaultButton(QMessageBox::Ok);
        box.open();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }));
        press(f, pad, row.button);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.clickedButton(), box.button(row.answer));
        EXPECT_EQ(selected(f), kKikaioh);
        EXPECT_TRUE(f.recorder.starts.empty()) << "A answers the box, not Play";
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
}

// While the controller dialog waits for a press, a pad's button is the answer, not Enter; once
// the walk has ended, B is Escape again.
TEST(FormMainPads, TheControllerDialogWaitingForAPressTakesThePads)
{
    SdlJoysticks sdl;
    VirtualPad pad(VirtualPad::controller());
    FormMainFixture f;
    f.emu.write("controller.cfg", "[player1]\r\ncoin=k6\r\n");
    f.emu.write("controller.klv", "recent plug-in");
    app::FormMain& window = openActive09(f);
    readAfter(f, 0);
    const FixedClock clock(makeLocalTime(2026, 12, 13, 23, 0, 0));
    ui::FormController dialog(window.gameContext(), QIcon(), {.clock = clock}, &window);
    dialog.open();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
    const auto shown = [&dialog](const char* name) {
        return findNamed<QComboBox>(dialog, QLatin1String(name))->currentText();
    };
    auto* prompt = findNamed<QLabel>(dialog, QStringLiteral("lblPress"));
    QTest::mouseClick(findNamed<QPushButton>(dialog, QStringLiteral("btnPressKeys")),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompt->text().contains(QLatin1String("Coin 1")); }));

    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    readAfter(f, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("cmbKey_0") == QLatin1String("j1b1"); }))
        << shown("cmbKey_0").toStdString();
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    readAfter(f, kReadEveryMs);
    EXPECT_TRUE(dialog.isVisible()) << "A was the walk's answer, not Enter";
    EXPECT_TRUE(prompt->text().contains(QLatin1String("Start 1"))) << "no key for the next either";

    QTest::mouseClick(findNamed<QPushButton>(dialog, QStringLiteral("btnStopPress")),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompt->isVisible(); }));
    press(f, pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(f.recorder.starts.empty());
}

// While the emulator runs the pads are the game's: nothing moves, nothing plays. Back and Start
// held together for "[Pad] StopHold" stop it, also while another program's window has the
// focus; a shorter hold is left to the game, and 0 turns the gesture off.
TEST(FormMainPads, BackAndStartHeldStopTheEmulatorWhileItRuns)
{
    const struct {
        const char* stopHold;  // nullptr: not set
        int heldMs;
        bool stopped;
    } rows[] = {
        {nullptr, 300, false}, {nullptr, 980, false}, {nullptr, 1000, true},
        {"250", 260, true},    {"0", 5000, false},    {"nonsense", 1000, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "StopHold " << (row.stopHold ? row.stopHold : "unset")
                                        << ", held " << row.heldMs << " ms");
        SdlJoysticks sdl;
        VirtualPad pad(VirtualPad::controller());
        FormMainFixture f;
        if (row.stopHold != nullptr)
            writeSettingText(f.store, keys::PadStopHold, row.stopHold);
        app::FormMain& window = openActive09(f);
        readAfter(f, 0);
        press(f, pad, SDL_CONTROLLER_BUTTON_A);
        ASSERT_EQ(f.recorder.starts.size(), 1u);
        EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.launchPending(); }, 5000));

        // The game's window has the focus now.
        QApplication::setActiveWindow(nullptr);
        ASSERT_EQ(QApplication::activeWindow(), nullptr);
        readAfter(f, 0);
        const bool gestureOn = row.stopHold == nullptr || std::string(row.stopHold) != "0";
        EXPECT_EQ(padWatch(f).nextRead().has_value(), gestureOn)
            << "with the gesture off, nothing is read behind the game";
        press(f, pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        pad.button(SDL_CONTROLLER_BUTTON_BACK, true);
        pad.button(SDL_CONTROLLER_BUTTON_START, true);
        readAfter(f, 0);
        holdFor(f, row.heldMs);
        pad.button(SDL_CONTROLLER_BUTTON_BACK, false);
        pad.button(SDL_CONTROLLER_BUTTON_START, false);
        readAfter(f, kReadEveryMs);

        EXPECT_EQ(f.recorder.events,
                  row.stopped ? (Events{"start", "close background", "stop"}) : (Events{"start"}));
        EXPECT_EQ(selected(f), kKikaioh);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Back opened no menu";
        EXPECT_EQ(f.recorder.starts.size(), 1u) << "Start played nothing";
        if (row.stopped) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << "the window comes back";
        }
    }
}

// The main window, back in front while the game still runs, leaves the list alone as well.
TEST(FormMainPads, TheListStaysWhileTheEmulatorRunsEvenWithTheWindowActive)
{
    SdlJoysticks sdl;
    VirtualPad pad(VirtualPad::controller());
    FormMainFixture f;
    app::FormMain& window = openActive09(f);
    readAfter(f, 0);
    press(f, pad, SDL_CONTROLLER_BUTTON_START);
    ASSERT_EQ(f.recorder.starts.size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.launchPending(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    press(f, pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2000);
    press(f, pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(selected(f), kKikaioh);
    EXPECT_EQ(f.recorder.starts.size(), 1u);
}

TEST(FormMainPads, APlainJoystickMovesWithItsHatAndPlaysWithItsFirstButton)
{
    SdlJoysticks sdl;
    VirtualPad stick(VirtualPad::joystick());
    FormMainFixture f;
    openActive09(f);
    readAfter(f, 0);
    const auto hat = [&](Uint8 value, int heldMs = 0) {
        stick.hat(0, value);
        readAfter(f, 0);
        holdFor(f, heldMs);
        stick.hat(0, SDL_HAT_CENTERED);
        readAfter(f, kReadEveryMs);
    };
    hat(SDL_HAT_DOWN);
    EXPECT_EQ(selected(f), kKikaioh + 1);
    hat(SDL_HAT_UP, 400);
    EXPECT_EQ(selected(f), kKikaioh - 1);
    hat(SDL_HAT_RIGHT);
    EXPECT_EQ(selected(f), kKikaioh + 9);
    stick.axis(1, -32768);
    readAfter(f, 0);
    stick.axis(1, 0);
    readAfter(f, kReadEveryMs);
    EXPECT_EQ(selected(f), kKikaioh + 8) << "its second axis";

    stick.button(0, true);
    readAfter(f, 0);
    ASSERT_EQ(f.recorder.starts.size(), 1u);
    EXPECT_EQ(f.recorder.starts[0].first.gameNumber, "20");
}

// Without a pad the window works as it always has, and the pads are only looked for now and
// then; a pad plugged in later is found, and read faster while something on it is held. With the
// pads turned off SDL is not even loaded.
TEST(FormMainPads, NoPadOrPadsTurnedOff)
{
    SdlJoysticks sdl;
    {
        FormMainFixture f;
        openActive09(f);
        readAfter(f, 0);
        EXPECT_TRUE(padWatch(f).loaded());
        EXPECT_EQ(padWatch(f).nextRead(), milliseconds(1000));
        QTest::keyClick(f.games(), Qt::Key_Down);
        EXPECT_EQ(selected(f), kKikaioh + 1);

        VirtualPad pad(VirtualPad::controller());
        readAfter(f, 1000);
        EXPECT_EQ(padWatch(f).nextRead(), milliseconds(50));
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
        readAfter(f, 0);
        EXPECT_EQ(padWatch(f).nextRead(), milliseconds(kReadEveryMs)) << "held: the repeat's pace";
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
        readAfter(f, kReadEveryMs);
        EXPECT_EQ(padWatch(f).nextRead(), milliseconds(50));
        EXPECT_EQ(selected(f), kKikaioh + 2);
    }
    {
        VirtualPad pad(VirtualPad::controller());
        FormMainFixture f;
        writeSettingText(f.store, keys::PadEnabled, "False");
        openActive09(f);
        readAfter(f, 0);
        press(f, pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        press(f, pad, SDL_CONTROLLER_BUTTON_A);
        EXPECT_FALSE(padWatch(f).loaded());
        EXPECT_EQ(padWatch(f).nextRead(), std::nullopt);
        EXPECT_EQ(selected(f), kKikaioh);
        EXPECT_TRUE(f.recorder.starts.empty());
        QTest::keyClick(f.games(), Qt::Key_Down);
        EXPECT_EQ(selected(f), kKikaioh + 1);
    }
}

}  // namespace
}  // namespace kolv::test
