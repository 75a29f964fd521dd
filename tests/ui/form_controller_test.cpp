/*
 * Drives the controller dialog through its widgets, found by object name, and checks what it shows
 * and what it writes to controller.cfg. The fixture opens a FormController on a temporary folder
 * with a desktop whose message and address callbacks only record their arguments, so tests assert
 * on them instead of seeing pop-ups. Each test writes its input file before calling open, since
 * the dialog already shows the file's values right after it opens. Results are read after accept:
 * the common file and, for a game setting, its copy under cfg.
 */
#include "support/dialog_driver.h"
#include "support/settings_dialogs.h"
#include "support/temp_folder.h"
#include "ui/form_controller.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kolv::ui {
namespace {

// A sectioned file with CRLF line ends and lower-case key codes: an [all] section and one section
// per player. Player 1's coin=k6 is shown by cmbKey_0 as "5", and player 2's coin=k7 as "6".
const char* const kSectioned =
    "[all]\r\ntest=k3d\r\nservices=k3c\r\n[player1]\r\ncoin=k6\r\nstart=k2\r\n"
    "[player2]\r\nautofire=b1b3\r\ncoin=k7\r\n";

// One call to the desktop's showMessage, kept in call order in m_messages.
struct Message {
    QString title;
    QString text;
};

// The fixture owns the temporary folder, the dialog and what the desktop callbacks received.
// m_dialog stays null until open is called, so find and every helper built on it need open first.
class FormControllerTest : public ::testing::Test {
protected:
    // Opens the dialog on the fixture folder, shown but not modal, so a test can drive it.
    FormController& open(bool gameSetting = false)
    {
        // The header that expectedHeader rebuilds has a fixed time, so it relies on this support
        // clock. The message and address callbacks only push onto the fixture's vectors.
        DialogDesktop desktop{
            .clock = test::dialogClock(),
            .showMessage =
                [this](const QString& title, const QString& text) {
                    m_messages.push_back({title, text});
                },
            .openAddress = [this](const std::string& address) { m_opened.push_back(address); }};
        // gameSetting is the third GameContext field. With it true and a cfg folder present,
        // accept also writes cfg/<game name>_controller.cfg, as the first test checks. Calling
        // open again replaces and destroys the previous dialog.
        m_dialog = std::make_unique<FormController>(
            GameContext{m_folder.path(), "12 Kikaioh (JP)", gameSetting}, QIcon(), desktop);
        // Shown without exec, so the call returns at once and the test sends its own clicks and
        // keys.
        m_dialog->show();
        return *m_dialog;
    }

    // Looks up a child by object name, such as cmbKey_0 or Check1_3, through the support helper.
    template <typename T>
    T* find(const char* name) const
    {
        return test::findNamed<T>(*m_dialog, QLatin1String(name));
    }

    // The text of a key selector's current entry, the form in which these tests read key choices.
    QString shown(const char* selector) const { return find<QComboBox>(selector)->currentText(); }

    // Player switches, auto-fire toggles and page buttons are all QPushButtons, so one left click
    // presses or toggles them.
    void click(const char* name) const
    {
        QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
    }

    // Check boxes go through the support helper rather than a plain mouse click.
    void clickBox(const char* name) const { test::clickBox(find<QCheckBox>(name)); }

    test::TempFolder m_folder;
    // Declared after m_folder, so the dialog is destroyed before the folder it works in.
    std::unique_ptr<FormController> m_dialog;
    // Every title and text passed to showMessage, oldest first.
    std::vector<Message> m_messages;
    // Every address passed to openAddress, oldest first.
    std::vector<std::string> m_opened;
};

// Rebuilds the fixed text the dialog writes before the settings. It has comment lines, then a
// [General] section whose output path is appPath with pmerror.txt appended directly and no
// separator added, then NOERROR = 1 and a blank line.
std::string expectedHeader(const std::string& appPath)
{
    return ";Created with Quen's Kolv Front End 2026-12-12 22:08:50\r\n"
           ";Home Page: https://github.com/kolvfe/kolvfe\r\n; \r\n[General]\r\n"
           ";file to output controller messages and errors\r\n"
           "output = \""
           + appPath
           + "pmerror.txt\"\r\n"
             ";indicate if controller will fail or not if a config error occured\r\n"
             "NOERROR = 1\r\n\r\n";
}

// Edits on player 1 survive a switch to player 2 and back. Return then accepts and writes the same
// text to the common file and to the game's copy.
TEST_F(FormControllerTest, UserChangesReachTheFileOnAccept)
{
    m_folder.write("controller.cfg", kSectioned);
    m_folder.write("controller.klv", "recent plug-in");
    m_folder.makeFolder("cfg");
    FormController& dialog = open(true);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pellmar's Kolv Controller Configurator"));
    // coin=k6 from the file appears as "5".
    EXPECT_EQ(shown("cmbKey_0"), QStringLiteral("5"));

    // One Down press moves to the next entry, "6", which is written as coin=k7.
    QTest::keyClick(find<QComboBox>("cmbKey_0"), Qt::Key_Down);
    EXPECT_EQ(shown("cmbKey_0"), QStringLiteral("6"));
    // Auto-fire on button 1 gives player 1 the line autofire=b1.
    click("Check1_0");
    // The box must be visible for the click to reach it. Ticking it adds useMM=1 to player 1.
    ASSERT_TRUE(find<QCheckBox>("chkDirectX")->isVisible());
    clickBox("chkDirectX");
    // Player 2 and back: player 1's changes stay.
    click("optPlayer_1");
    EXPECT_EQ(shown("cmbKey_0"), QStringLiteral("6"));
    EXPECT_TRUE(find<QPushButton>("Check1_2")->isChecked());
    click("optPlayer_0");
    EXPECT_EQ(shown("cmbKey_0"), QStringLiteral("6"));
    EXPECT_TRUE(find<QPushButton>("Check1_0")->isChecked());

    // Return goes to the default button, which accepts.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Lower-case codes in [all] come back upper-case: k3d as k3D and k3c as k3C. Every section
    // ends with a blank line, and player 1's new lines come before its kept coin and start lines.
    const std::string expected =
        expectedHeader(m_folder.path())
        + "[all]\r\ntest=k3D\r\nservices=k3C\r\n\r\n"
          "[player1]\r\nautofire=b1\r\nuseMM=1\r\ncoin=k7\r\nstart=k2\r\n\r\n"
          "[player2]\r\nautofire=b1b3\r\ncoin=k7\r\n\r\n";
    EXPECT_EQ(m_folder.read("controller.cfg"), expected);
    // Written because of open(true) and the cfg folder. It matches the common file byte for byte.
    EXPECT_EQ(m_folder.read("cfg/12 Kikaioh (JP)_controller.cfg"), expected);
}

// With no controller.cfg and no game setting, btnOK writes the header followed by 21 bare key
// codes, one per line, with no section names.
TEST_F(FormControllerTest, NoFileAcceptWritesTheSequentialForm)
{
    open();
    // isVisibleTo reads the widget's own visibility relative to the dialog, not whether the window
    // is on screen.
    EXPECT_FALSE(find<QCheckBox>("chkDirectX")->isVisibleTo(m_dialog.get()));
    EXPECT_FALSE(find<QCheckBox>("chkKaillera")->isEnabled());
    click("btnOK");
    EXPECT_EQ(m_folder.read("controller.cfg"),
              expectedHeader(m_folder.path())
                  + "k6\r\nk3D\r\nk3C\r\nk2\r\nkCD\r\nkCB\r\nkD0\r\nkC8\r\nk1E\r\nk1F\r\nk20\r\n"
                    "k2C\r\nk2D\r\nk2E\r\nk10\r\nk11\r\nk1E\r\nk1F\r\nk20\r\nk2C\r\nk2D\r\n");
}

// The player buttons act as an exclusive pair. On player 2, cmbKey_1 and cmbKey_2 are disabled,
// while cmbKey_0 stays enabled and shows player 2's coin=k7 as "6".
TEST_F(FormControllerTest, PlayerTwoHasNoTestAndServiceSelectors)
{
    m_folder.write("controller.cfg", kSectioned);
    open();
    EXPECT_TRUE(find<QPushButton>("optPlayer_0")->isChecked());
    EXPECT_TRUE(find<QComboBox>("cmbKey_1")->isEnabled());
    click("optPlayer_1");
    EXPECT_TRUE(find<QPushButton>("optPlayer_1")->isChecked());
    EXPECT_FALSE(find<QPushButton>("optPlayer_0")->isChecked());
    EXPECT_FALSE(find<QComboBox>("cmbKey_1")->isEnabled());
    EXPECT_FALSE(find<QComboBox>("cmbKey_2")->isEnabled());
    EXPECT_TRUE(find<QComboBox>("cmbKey_0")->isEnabled());
    EXPECT_EQ(shown("cmbKey_0"), QStringLiteral("6"));
    click("optPlayer_0");
    // Back on player 1, the disabled selectors are enabled again.
    EXPECT_TRUE(find<QComboBox>("cmbKey_2")->isEnabled());
}

// chkAutoFire ticks all 13 auto-fire buttons, Check1_0 to Check1_12. Clearing any one of them
// clears the all box but leaves the rest ticked.
TEST_F(FormControllerTest, AutoFireAllAndButtonCaptions)
{
    open();
    clickBox("chkAutoFire");
    for (int b = 0; b < 13; ++b)
        EXPECT_TRUE(find<QPushButton>(("Check1_" + std::to_string(b)).c_str())->isChecked()) << b;
    click("Check1_4");
    EXPECT_FALSE(find<QPushButton>("Check1_4")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("chkAutoFire")->isChecked());
    EXPECT_TRUE(find<QPushButton>("Check1_5")->isChecked());

    // A click on a caption toggles its box, also on btn13's empty one.
    QTest::mouseClick(find<QLabel>("lblAuto_12"), Qt::LeftButton);
    // lblAuto_12 has no text, yet its click still toggled Check1_12 off.
    EXPECT_FALSE(find<QPushButton>("Check1_12")->isChecked());
    QTest::mouseClick(find<QLabel>("lblAuto_4"), Qt::LeftButton);
    EXPECT_TRUE(find<QPushButton>("Check1_4")->isChecked());
    // Captions carry the move names, and each auto-fire button's tool tip is "Auto Fire".
    EXPECT_EQ(find<QLabel>("lblAuto_0")->text(), QStringLiteral("weak punch"));
    EXPECT_EQ(find<QPushButton>("Check1_0")->toolTip(), QStringLiteral("Auto Fire"));
}

// The five layout buttons are sorted on x, so the order is checked by on-screen placement from
// left to right rather than by name index.
TEST_F(FormControllerTest, LayoutButtonsAndSoulEdge)
{
    open();
    std::vector<std::pair<int, QString>> byPlace;
    for (int i = 0; i < 5; ++i) {
        auto* button = find<QPushButton>(("btnDefault_" + std::to_string(i)).c_str());
        byPlace.emplace_back(button->x(), button->text());
    }
    std::sort(byPlace.begin(), byPlace.end());
    QStringList order;
    for (const auto& [x, text] : byPlace)
        order << text;
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("Keyboard,Gravis,SW,Pad,Hot Rod"));

    // btnDefault_1 fills joystick codes, such as j1b9 on cmbKey_3 and j1b7 on cmbKey_13, but
    // leaves coin at "5". btnDefault_0 brings cmbKey_3 back to "1".
    click("btnDefault_1");
    EXPECT_EQ(shown("cmbKey_3"), QStringLiteral("j1b9"));
    EXPECT_EQ(shown("cmbKey_13"), QStringLiteral("j1b7"));
    EXPECT_EQ(shown("cmbKey_0"), QStringLiteral("5"));
    click("btnDefault_0");
    EXPECT_EQ(shown("cmbKey_3"), QStringLiteral("1"));

    // btnSoulEdge sets cmbKey_19 to "F" and moves focus onto that selector.
    click("btnSoulEdge");
    EXPECT_EQ(shown("cmbKey_19"), QStringLiteral("F"));
    EXPECT_EQ(m_dialog->focusWidget(), find<QComboBox>("cmbKey_19"));
}

// On the combos page, file definitions load into an edit and btnAdd refuses a combo that has no
// key. A combo is added to the player chosen in cmbPlayer, and accept writes the definitions and
// the per-player combo lines back with CRLF.
TEST_F(FormControllerTest, CombosPageAddsKeysAndAsksForOne)
{
    m_folder.write("controller.cfg", "[combos]\r\n1=d,,dr\r\n[player1]\r\ncoin=k6\r\n");
    FormController& dialog = open();
    EXPECT_FALSE(find<QFrame>("frmCombos")->isVisible());
    // The [combos] section's CRLF becomes a plain newline in the edit.
    EXPECT_EQ(find<QPlainTextEdit>("txtCombos")->toPlainText(), QStringLiteral("1=d,,dr\n"));
    click("btnCombos");
    EXPECT_TRUE(find<QFrame>("frmCombos")->isVisible());
    // While the page shows, btnOK stops being the default button.
    EXPECT_FALSE(find<QPushButton>("btnOK")->isDefault());

    click("btnAdd");
    // Adding a combo with no key yields exactly one message, with the combo number in its text.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].title, QStringLiteral("KoLv Front End"));
    EXPECT_EQ(m_messages[0].text, QStringLiteral("Please assign a key to the combo 1"));

    QComboBox* key = find<QComboBox>("cmbKey_21");
    // Picks "V" on cmbKey_21, the key that btnAdd then uses; it is written as k2F.
    key->setCurrentIndex(key->findText(QStringLiteral("V")));
    QComboBox* id = find<QComboBox>("cmbCID");
    // There are 32 combo ids, and two Down presses pick the id written as c3.
    EXPECT_EQ(id->count(), 32);
    QTest::keyClick(id, Qt::Key_Down);
    QTest::keyClick(id, Qt::Key_Down);
    click("btnAdd");
    QPlainTextEdit* player1 = find<QPlainTextEdit>("txtCombo_0");
    EXPECT_EQ(player1->toPlainText(), QStringLiteral("c3=k2F\n"));
    // The cursor ends after the added line: "c3=k2F\n" is 7 characters.
    EXPECT_EQ(player1->textCursor().position(), 7);
    // Down on cmbPlayer switches the target to player 2, so the next add goes to txtCombo_1.
    QTest::keyClick(find<QComboBox>("cmbPlayer"), Qt::Key_Down);
    click("btnAdd");
    EXPECT_EQ(find<QPlainTextEdit>("txtCombo_1")->toPlainText(), QStringLiteral("c3=k2F\n"));

    // Typed definitions count as well.
    QPlainTextEdit* definitions = find<QPlainTextEdit>("txtCombos");
    // Ctrl+End puts the cursor after the loaded "1=d,,dr\n", so "2=u" becomes a second line.
    QTest::keyClick(definitions, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(definitions, QStringLiteral("2=u"));
    click("btnComboHlp");
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[1].title, QStringLiteral("Combo Definition"));
    // The help message's text ends with an example definition.
    EXPECT_TRUE(m_messages[1].text.endsWith(QStringLiteral("2=d,,dl,,lb3")));

    // btnBack hides the page and makes btnOK the default again.
    click("btnBack");
    EXPECT_FALSE(find<QFrame>("frmCombos")->isVisible());
    EXPECT_TRUE(find<QPushButton>("btnOK")->isDefault());
    dialog.accept();
    const std::string written = m_folder.read("controller.cfg");
    // The loaded and the typed definitions come first, each ending in CRLF, with a blank line
    // before [all].
    EXPECT_NE(written.find("[combos]\r\n1=d,,dr\r\n2=u\r\n\r\n[all]"), std::string::npos)
        << written;
    // Each player's section ends with its combo line followed by three blank lines.
    EXPECT_TRUE(
        written.ends_with("coin=k6\r\nc3=k2F\r\n\r\n\r\n\r\n[player2]\r\nc3=k2F\r\n\r\n\r\n\r\n"))
        << written;
}

// Clicking the first credits label hands the address from its tool tip to openAddress, recorded
// once in m_opened.
TEST_F(FormControllerTest, CreditsOpenTheirAddress)
{
    open();
    QLabel* credits = find<QLabel>("lblCredits_0");
    EXPECT_TRUE(credits->text().contains(QStringLiteral("2003")));
    QTest::mouseClick(credits, Qt::LeftButton);
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(QString::fromStdString(m_opened[0]), credits->toolTip());
}

// Where each control stands, and that none covers another, the window fit test checks.
TEST_F(FormControllerTest, TheClientAreaIsFixedInTwips)
{
    FormController& dialog = open();
    // Its client area of 6630 x 3750 twips, grown with the font in use.
    EXPECT_EQ(dialog.size(), Twips(dialog.font()).size(6630, 3750));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // The combos page covers the key area only: the buttons below stay in reach.
    const QRect page = find<QFrame>("frmCombos")->geometry();
    // The page must not overlap a layout button, the credits label or btnOK.
    for (const char* below : {"btnDefault_0", "lblCredits_0", "btnOK"})
        EXPECT_FALSE(page.intersects(find<QWidget>(below)->geometry())) << below;
}

}  // namespace
}  // namespace kolv::ui
