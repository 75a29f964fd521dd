// The controller dialog's walk answered by gamepads: SDL's virtual joysticks in this process
// stand for them. What was pressed is what is stored, whichever player is shown.

#include "support/dialog_driver.h"
#include "support/temp_folder.h"
#include "support/virtual_pad.h"
#include "ui/form_controller.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kolv::ui {
namespace {

// A fixed clock makes whatever the dialog derives from the time the same on every run.
const FixedClock kClock(makeLocalTime(2026, 12, 13, 20, 0, 0));

// Polls every 10 ms while qWait processes events, so queued pad events reach the dialog; gives up
// after about three seconds and returns false.
bool waitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 3000)
            return false;
        QTest::qWait(10);
    }
    return true;
}

TEST(PressPads, PlayerTwoTakesTheNamesOfThePadPressed)
{
    test::SdlJoysticks sdl;
    // One plain joystick and one game controller; the names expected below take the first as j1
    // and the second as j2.
    test::VirtualPad first(test::VirtualPad::joystick());
    test::VirtualPad second(test::VirtualPad::controller());
    test::TempFolder folder;
    // Both players have a coin key in CRLF sections; player 1's section is checked afterwards to
    // come back unchanged.
    folder.write("controller.cfg", "[player1]\r\ncoin=k6\r\n[player2]\r\ncoin=k7\r\n");
    folder.write("controller.klv", "recent plug-in");
    FormController dialog(GameContext{folder.path(), "12 Kikaioh (JP)", false}, QIcon(),
                          {.clock = kClock});
    dialog.show();
    const auto find = [&](const char* name) {
        return test::findNamed<QWidget>(dialog, QLatin1String(name));
    };
    const auto shown = [&](const char* name) {
        return static_cast<QComboBox*>(find(name))->currentText();
    };

    // Shows player 2, so the keys pressed below are stored under player2.
    QTest::mouseClick(static_cast<QPushButton*>(find("optPlayer_1")), Qt::LeftButton);
    QTest::mouseClick(static_cast<QPushButton*>(find("btnPressKeys")), Qt::LeftButton);
    // The label naming Coin 1 shows that the capture is running and waiting for its first key.
    ASSERT_TRUE(waitUntil([&] {
        return static_cast<QLabel*>(find("lblPress"))->text().contains(QLatin1String("Coin 1"));
    }));
    first.button(5, true);  // the first pad while player 2 is shown: j1
    EXPECT_TRUE(waitUntil([&] { return shown("cmbKey_0") == QLatin1String("j1b6"); }))
        << shown("cmbKey_0").toStdString();
    // Still held: it does not answer for Start 1 as well.
    second.button(SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_TRUE(waitUntil([&] { return shown("cmbKey_3") == QLatin1String("j2b3"); }))
        << shown("cmbKey_3").toStdString();
    second.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_TRUE(waitUntil([&] { return shown("cmbKey_7") == QLatin1String("j2up"); }));
    QTest::mouseClick(static_cast<QPushButton*>(find("btnStopPress")), Qt::LeftButton);
    // The capture ends asynchronously, so the test waits for the label to hide before accepting.
    ASSERT_TRUE(waitUntil([&] { return !find("lblPress")->isVisible(); }));

    QTest::mouseClick(static_cast<QPushButton*>(find("btnOK")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::string text = folder.read("controller.cfg");
    // Player 2's section is written anew: coin replaces k7, start and up follow in that order.
    EXPECT_NE(text.find("[player2]\r\ncoin=j1b6\r\nstart=j2b3\r\nup=j2up\r\n"), std::string::npos)
        << text;
    // Player 1's section is kept as it was and is followed by a blank line.
    EXPECT_NE(text.find("[player1]\r\ncoin=k6\r\n\r\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace kolv::ui
