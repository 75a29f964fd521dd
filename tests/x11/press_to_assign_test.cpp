// The controller dialog's press to assign, with key presses and clicks as the X server sends
// them: the key symbols and key codes that a real keyboard gives reach the dialog.
// Xvfb's keymap is the US layout on kernel key codes, as most desktops have it.

#include "support/dialog_driver.h"
#include "support/temp_folder.h"
#include "ui/form_controller.h"
#include "x_test_input.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace kolv::ui {
namespace {

using namespace kolv::test::evdev;

const FixedClock kClock(makeLocalTime(2026, 12, 13, 20, 0, 0));

// Only the coin keys: every other control starts on "null", which is not written.
const char* const kCoinsOnly = "[player1]\r\ncoin=k6\r\n[player2]\r\ncoin=k7\r\n";

// Coin, Start, Up, Down, Left, Right, buttons 1 to 13, Test, Service.
constexpr int kCoin = 0, kTest = 1, kService = 2, kStart = 3, kRight = 4, kLeft = 5, kDown = 6,
              kUp = 7, kBtn1 = 8, kBtn4 = 11, kBtn5 = 12, kBtn10 = 17, kBtn11 = 18;

class PressToAssignTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_x.ready()) << "needs an X server with XTest (DISPLAY)";
        m_folder.write("controller.cfg", kCoinsOnly);
        m_folder.write("controller.klv", "recent plug-in");
        // A countdown second of 300 ms: each control waits 1.5 s.
        m_dialog = std::make_unique<FormController>(
            GameContext{m_folder.path(), "12 Kikaioh (JP)", false}, QIcon(),
            DialogDesktop{.clock = kClock, .countdownSecond = std::chrono::milliseconds(300)});
        test::showActive(*m_dialog);
    }

    template <typename T>
    T* find(const char* name) const
    {
        return test::findNamed<T>(*m_dialog, QLatin1String(name));
    }

    QComboBox* selector(int index) const
    {
        return find<QComboBox>(("cmbKey_" + std::to_string(index)).c_str());
    }

    QString prompt() const { return find<QLabel>("lblPress")->text(); }

    bool waitingFor(const char* control) const
    {
        return test::waitUntil([&] {
            return prompt().startsWith(QLatin1String("Press the key or gamepad input for ")
                                       + QLatin1String(control) + QLatin1String(" ("));
        });
    }

    // Presses the key while the control waits, and waits for the selector to show the entry.
    void press(unsigned key, int index, const char* entry)
    {
        m_x.key(key);
        EXPECT_TRUE(test::waitUntil([&] {
            return selector(index)->currentText() == QString::fromUtf8(entry);
        })) << entry
            << " for selector " << index << ", shows "
            << selector(index)->currentText().toStdString();
    }

    int assigned(int player, int index) const
    {
        return m_dialog->settings()
            .KeyAssignments()[static_cast<std::size_t>(player)][static_cast<std::size_t>(index)];
    }

    // The lines of a player's block in the written file.
    std::string writtenBlock(const char* head) const
    {
        const std::string text = m_folder.read("controller.cfg");
        const auto start = text.find(head);
        if (start == std::string::npos)
            return "(no " + std::string(head) + ")";
        const auto end = text.find("\r\n\r\n", start);
        return text.substr(start, end - start);
    }

    // Answers the selector's context menu, once it opens, with a key of its own.
    void answerMenuWith(unsigned key)
    {
        auto* poll = new QTimer(m_dialog.get());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, key] {
            if (QApplication::activePopupWidget() == nullptr)
                return;
            m_x.key(key);
            poll->deleteLater();
        });
        poll->start(20);
    }

    test::TempFolder m_folder;
    test::XTestInput m_x;
    std::unique_ptr<FormController> m_dialog;
};

TEST_F(PressToAssignTest, TheWalkAssignsEveryControlAndEnterAcceptsAfterIt)
{
    m_x.chord(kLeftAlt, kP);  // "&Press Keys..."
    ASSERT_TRUE(waitingFor("Coin 1"));
    EXPECT_TRUE(find<QPushButton>("btnStopPress")->isVisible());
    // Tab, Enter and Escape are entries like any other key: none of them leaves the walk.
    press(kTab, kCoin, "Tab");
    press(kEnter, kStart, "Enter");
    press(kKeypad8, kUp, "Numpad 8");
    press(kKeypad2, kDown, "Numpad 2");
    press(kKeypad4, kLeft, "Numpad 4");
    press(kKeypad6, kRight, "Numpad 6");
    press(kRightCtrl, kBtn1, "Rcontrol");
    press(kKeypadEnter, kBtn1 + 1, "Gray Enter");
    press(kEscape, kBtn1 + 2, "Escape");
    // A key without an entry: the line says so and button 4 still waits.
    ASSERT_TRUE(waitingFor("Button 4"));
    m_x.key(kVolumeUp);
    EXPECT_TRUE(test::waitUntil(
        [&] { return prompt().startsWith(QLatin1String("That key has no entry")); }));
    EXPECT_EQ(selector(kBtn4)->currentText(), QStringLiteral("null"));
    press(kG, kBtn4, "G");
    press(kRightShift, kBtn5, "Right Shift");
    press(kH, kBtn5 + 1, "H");
    press(kHome, kBtn5 + 2, "Home");
    press(kInsert, kBtn5 + 3, "Insert");
    press(kJ, kBtn5 + 4, "J");
    // Button 10 gets no press: after its countdown it keeps its entry and the walk goes on.
    ASSERT_TRUE(waitingFor("Button 10"));
    EXPECT_TRUE(waitingFor("Button 11"));
    EXPECT_EQ(assigned(0, kBtn10), kTrailingNull);
    press(k1, kBtn11, "1");
    press(kF12, kBtn11 + 1, "F12");
    press(kDelete, kBtn11 + 2, "Delete");
    press(kF4, kTest, "F4");
    press(kF5, kService, "F5");

    // The walk has ended: the line is gone and Enter accepts.
    EXPECT_TRUE(test::waitUntil([&] { return !find<QLabel>("lblPress")->isVisible(); }));
    EXPECT_TRUE(find<QPushButton>("btnPressKeys")->isEnabled());
    EXPECT_TRUE(find<QLabel>("lblCredits_0")->isVisible());
    EXPECT_TRUE(find<QPushButton>("btnOK")->hasFocus());
    m_x.key(kEnter);
    ASSERT_TRUE(test::waitUntil([&] { return m_dialog->result() == QDialog::Accepted; }));

    EXPECT_EQ(assigned(0, kCoin), FindKey("kF"));
    EXPECT_EQ(assigned(0, kBtn1), FindKey("k9D"));
    EXPECT_EQ(assigned(1, kCoin), FindKey("k7")) << "player 2 untouched";
    EXPECT_EQ(writtenBlock("[all]"), "[all]\r\ntest=k3E\r\nservices=k3F");
    EXPECT_EQ(writtenBlock("[player1]"),
              "[player1]\r\ncoin=kF\r\nstart=k1C\r\nright=k4D\r\nleft=k4B\r\ndown=k50\r\n"
              "up=k48\r\nbtn1=k9D\r\nbtn2=k9C\r\nbtn3=k1\r\nbtn4=k22\r\nbtn5=k36\r\n"
              "btn6=k23\r\nbtn7=kC7\r\nbtn8=kD2\r\nbtn9=k24\r\nbtn11=k2\r\nbtn12=k58\r\n"
              "btn13=kD3");
}

TEST_F(PressToAssignTest, AClickOnStopOrAnyOtherControlEndsTheWalk)
{
    for (const char* ender : {"btnStopPress", "Check1_0"}) {
        m_x.click(*find<QPushButton>("btnPressKeys"));
        ASSERT_TRUE(waitingFor("Coin 1")) << ender;
        press(kA, kCoin, "A");
        ASSERT_TRUE(waitingFor("Start 1")) << ender;
        m_x.click(*find<QWidget>(ender));
        EXPECT_TRUE(test::waitUntil([&] { return !find<QLabel>("lblPress")->isVisible(); }))
            << ender;
        // Keys are the dialog's again: this one chooses nothing.
        m_x.key(kG);
        QTest::qWait(200);
        EXPECT_EQ(selector(kStart)->currentText(), QStringLiteral("null")) << ender;
        EXPECT_TRUE(test::waitUntil([&] { return find<QPushButton>("btnOK")->hasFocus(); }))
            << ender;
    }
    // The click on the auto-fire box did its own work as well.
    EXPECT_TRUE(find<QPushButton>("Check1_0")->isChecked());
}

TEST_F(PressToAssignTest, OneSelectorByItsContextMenu)
{
    // Player 2 is shown: the press goes to player 2's button 5 alone.
    m_x.click(*find<QPushButton>("optPlayer_1"));
    ASSERT_TRUE(test::waitUntil([&] { return m_dialog->settings().CurrentPlayer() == 1; }));
    answerMenuWith(kP);  // "&Press to Assign..."
    m_x.click(*selector(kBtn5), 3);
    ASSERT_TRUE(waitingFor("Button 5"));
    press(kRightCtrl, kBtn5, "Rcontrol");
    EXPECT_TRUE(test::waitUntil([&] { return !find<QLabel>("lblPress")->isVisible(); }));
    // The capture was for that selector only: the focus stays on it, and the next key is the
    // list's again (F5 means nothing to a list).
    EXPECT_TRUE(selector(kBtn5)->hasFocus());
    m_x.key(kF5);
    QTest::qWait(200);
    EXPECT_EQ(selector(kBtn5)->currentText(), QStringLiteral("Rcontrol"));
    EXPECT_EQ(selector(kBtn5 + 1)->currentText(), QStringLiteral("null"));
    EXPECT_EQ(assigned(1, kBtn5), FindKey("k9D"));

    // "None" empties player 2's coin.
    answerMenuWith(kN);
    m_x.click(*selector(kCoin), 3);
    ASSERT_TRUE(test::waitUntil([&] { return assigned(1, kCoin) == kTrailingNull; }));
    EXPECT_EQ(assigned(0, kCoin), FindKey("k6"));

    // The combo key selector has the same menu.
    m_x.click(*find<QPushButton>("btnCombos"));
    ASSERT_TRUE(test::waitUntil([&] { return selector(kComboKeySelector)->isVisible(); }));
    answerMenuWith(kP);
    m_x.click(*selector(kComboKeySelector), 3);
    ASSERT_TRUE(test::waitUntil([&] {
        return prompt().startsWith(QLatin1String("Press the key or gamepad input for the combo"));
    }));
    press(kV, kComboKeySelector, "V");
    EXPECT_EQ(m_dialog->settings().selections()[kComboKeySelector], FindKey("k2F"));
    m_x.click(*find<QPushButton>("btnBack"));

    m_x.click(*find<QPushButton>("btnOK"));
    ASSERT_TRUE(test::waitUntil([&] { return m_dialog->result() == QDialog::Accepted; }));
    EXPECT_EQ(writtenBlock("[player2]"), "[player2]\r\nbtn5=k9D");
    EXPECT_EQ(writtenBlock("[player1]"), "[player1]\r\ncoin=k6");
}

}  // namespace
}  // namespace kolv::ui
