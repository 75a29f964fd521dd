/*
 * Exercises the glide renderer dialog against glide_renderer.cfg in a temporary folder. The tests
 * cover the values it shows on opening, how its marks and lists react to input, what Command1
 * writes, what Command3 restores and where the window opens. OpenGlideDialog builds the dialog on
 * a folder and shows it active, and each test writes its fixture file before building it. Written
 * files are compared with the golden header and first-use text from the test support, or with
 * literal tab-aligned lines ending in CRLF.
 */
#include "common/clock.h"
#include "support/dialog_driver.h"
#include "support/golden_files.h"
#include "support/settings_dialogs.h"
#include "support/temp_folder.h"
#include "ui/form_glide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Readable failure messages.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kolv::ui {
namespace {

using test::TempFolder;

// The common file that the dialog reads and that Command1 writes.
constexpr std::string_view kFile = "glide_renderer.cfg";
// The copy that is also written when the dialog opens for a game setting and the cfg folder
// exists.
constexpr std::string_view kGlideCopy = "cfg/12 Kikaioh (JP)_glide_renderer.cfg";
// The start of every written file, before the settings lines.
constexpr std::string_view kHeader = test::golden::kGlideHeader;

// An open dialog on a fixture folder, shown and active so that focus and typing work.
struct OpenGlideDialog {
    // Only the clock is set in the desktop. gameSetting decides whether the per-game copy is
    // written too.
    explicit OpenGlideDialog(const TempFolder& folder, bool gameSetting = false)
        : dialog(GameContext{folder.path(), "12 Kikaioh (JP)", gameSetting},
                 {.clock = test::dialogClock()})
    {
        // Shown active so that setFocus and typed keys reach the frame rate box.
        test::showActive(dialog);
    }

    template <typename Widget>
    Widget* find(const char* name)
    {
        return test::findNamed<Widget>(dialog, QLatin1String(name));
    }
    // The temporary QByteArray from toLatin1 lives until the end of the full expression, which
    // covers the find call that uses its data.
    QCheckBox* check(int index)
    {
        return find<QCheckBox>(QStringLiteral("Check1_%1").arg(index).toLatin1().constData());
    }
    QComboBox* list(const char* name) { return find<QComboBox>(name); }
    // Text1_6 is the frame rate box, the only line edit these tests touch.
    QLineEdit* frameRate() { return find<QLineEdit>("Text1_6"); }

    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    void clickBox(int index) { test::clickBox(check(index)); }
    void pressOnList(const char* name, Qt::Key key) { test::pressOnList(list(name), key); }

    // Each test declares this struct after its TempFolder, so the dialog is destroyed before the
    // folder.
    FormGlide dialog;
};

// With no file, the dialog opens with its start values, and Command1 writes the header plus the
// first-use text.
TEST(FormGlide, OpensWithTheStartValuesAndAcceptWritesTheDefaultFile)
{
    TempFolder folder;
    OpenGlideDialog open(folder);
    EXPECT_EQ(open.dialog.windowTitle(), QStringLiteral("Glide Video Configuration"));
    for (const int ticked : {0, 1, 2, 4, 5, 6})
        EXPECT_EQ(open.check(ticked)->checkState(), Qt::Checked) << ticked;
    EXPECT_EQ(open.check(3)->checkState(), Qt::Unchecked);
    EXPECT_EQ(open.list("cmbResolution")->currentText(), QStringLiteral("1024x768"));
    EXPECT_EQ(open.list("cmbResolution")->count(), 24);
    EXPECT_EQ(open.list("cmbFiltering")->currentText(),
              QStringLiteral("Bilinear filtering, not sprites"));
    EXPECT_EQ(open.frameRate()->text(), QStringLiteral("100"));
    // Each of the five key lists, cmbKey_1 to cmbKey_5, holds 97 entries and shows "none". Entry 1
    // carries the value 8, and the last entry, index 96, is ScrollLock.
    for (int i = 1; i <= 5; ++i) {
        QComboBox* keys = open.list(QStringLiteral("cmbKey_%1").arg(i).toLatin1().constData());
        EXPECT_EQ(keys->count(), 97);
        EXPECT_EQ(keys->currentText(), QStringLiteral("none"));
        EXPECT_EQ(keys->itemData(1).toInt(), 8);
        EXPECT_EQ(keys->itemText(96), QStringLiteral("ScrollLock"));
    }
    // Mark 7 and the off-screen drawing list stay hidden when the file has no OffScreenDrawing
    // line.
    EXPECT_FALSE(open.check(7)->isVisible());
    EXPECT_FALSE(open.list("cmbOffScreenDrawing")->isVisible());
    EXPECT_TRUE(open.dialog.isModal());
    EXPECT_EQ(open.dialog.minimumSize(), open.dialog.maximumSize());

    // Command1 accepts and also hides the dialog.
    open.click("Command1");
    EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(open.dialog.isVisible());
    EXPECT_EQ(folder.read(kFile), std::string(kHeader) + std::string(test::golden::kGlideFirstUse));
}

// The file's values appear as a resolution, a grey ShowFPS mark and key F11. The edits that follow
// are each traced to a written line.
TEST(FormGlide, UserChangesReachTheCommonFileAndTheGamesCopy)
{
    TempFolder folder;
    folder.makeFolder("cfg");
    folder.write(kFile, "Resolution\t\t= 3\r\nShowFPS\t\t\t= 2\r\nKey_Filtering\t\t= 0x7A\r\n"
                        "FramerateManual\t\t= 60\r\n");
    OpenGlideDialog open(folder, true);
    // ShowFPS = 2 gives the partly checked state.
    EXPECT_EQ(open.check(2)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(open.list("cmbKey_1")->currentText(), QStringLiteral("F11"));
    EXPECT_EQ(open.frameRate()->text(), QStringLiteral("60"));

    open.clickBox(0);  // clear "Resolution:" ...
    EXPECT_EQ(open.check(0)->checkState(), Qt::Unchecked);
    open.pressOnList("cmbResolution", Qt::Key_Down);  // ... and picking one ticks it again
    // One Down from the file's Resolution = 3 shows 640x200, which is written as Resolution = 4.
    EXPECT_EQ(open.list("cmbResolution")->currentText(), QStringLiteral("640x200"));
    EXPECT_EQ(open.check(0)->checkState(), Qt::Checked);

    // Because the Filtering mark stays clear, the expected text has no Filtering line.
    open.clickBox(1);  // picking a filtering mode does not tick "Filtering:"
    open.pressOnList("cmbFiltering", Qt::Key_Up);
    EXPECT_EQ(open.check(1)->checkState(), Qt::Unchecked);

    open.clickBox(2);  // the grey box becomes ticked
    // Clicking the grey box ticks it, which is written as ShowFPS = 1.
    EXPECT_EQ(open.check(2)->checkState(), Qt::Checked);
    open.clickBox(3);
    // Two clicks leave mark 3 clear, which is written as FrameSkipping = 0.
    open.clickBox(3);  // Frame Skipping: on and off again

    open.frameRate()->setFocus(Qt::OtherFocusReason);
    // Focus selects the whole text, so the typed keys replace "60".
    EXPECT_EQ(open.frameRate()->selectedText(), QStringLiteral("60"));
    QTest::keyClicks(open.frameRate(), QStringLiteral("7x-5"));
    // Only digits are kept: of "7x-5" the box keeps 7 and 5, giving FramerateManual = 75.
    EXPECT_EQ(open.frameRate()->text(), QStringLiteral("75"));

    // One Down from "none" picks entry 1, whose value 8 is written as Key_FrameSkipping = 0x8.
    open.pressOnList("cmbKey_3", Qt::Key_Down);  // frame skipping: "BackSpace "
    open.click("Command1");

    // Lines come in a fixed order. The file's Key_Filtering is kept as 0x7A, and keys left at
    // "none" are written as 0x0.
    const std::string expected = std::string(kHeader)
                                 + "Resolution\t\t= 4\r\n"
                                   "ShowFPS\t\t\t= 1\r\n"
                                   "FrameLimitation\t\t= 1\r\n"
                                   "FrameSkipping\t\t= 0\r\n"
                                   "FramerateDetection\t= 1\r\n"
                                   "FramerateManual\t\t= 75\r\n"
                                   "Key_Filtering\t\t= 0x7A\r\n"
                                   "Key_ShowFPS\t\t= 0x0\r\n"
                                   "Key_FrameLimitation\t= 0x0\r\n"
                                   "Key_FrameSkipping\t= 0x8\r\n"
                                   "Key_FramerateDetection\t= 0x0\r\n";
    EXPECT_EQ(folder.read(kFile), expected);
    // The game's copy holds the same text as the common file.
    EXPECT_EQ(folder.read(kGlideCopy), expected);
}

// Clearing the box empties the model's frame rate. The FramerateManual line is then left out, so
// FramerateDetection is followed directly by Key_Filtering.
TEST(FormGlide, AnEmptiedFrameRateBoxIsWrittenWithoutItsLine)
{
    TempFolder folder;
    OpenGlideDialog open(folder);
    QLineEdit* box = open.frameRate();
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(open.dialog.settings().frameRate(), "");

    open.click("Command1");
    EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
    const std::string written = folder.read(kFile);
    EXPECT_NE(written.find("FramerateDetection\t= 1\r\nKey_Filtering"), std::string::npos);
}

// An OffScreenDrawing line shows mark 7 and its list, and Command3 restores the other defaults but
// keeps these two. Clearing the mark drops the line on accept.
TEST(FormGlide, OffScreenDrawingAppearsOnlyWithItsLineAndSurvivesReset)
{
    TempFolder folder;
    const std::string fixture =
        "OffScreenDrawing\t= 3\r\nKey_ShowFPS\t\t= 0x91\r\nResolution = 0\r\n";
    folder.write(kFile, fixture);
    OpenGlideDialog open(folder);
    QCheckBox* mark = open.check(7);
    QComboBox* list = open.list("cmbOffScreenDrawing");
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(mark->checkState(), Qt::Checked);
    EXPECT_EQ(list->currentText(), QStringLiteral("Extra+FBR"));
    // The list is placed below mark 6.
    EXPECT_GT(list->y(), open.check(6)->y());

    // Mark 4 is cleared first, so Command3 has to tick it again.
    open.clickBox(4);
    open.click("Command3");  // Reset to Default
    EXPECT_EQ(open.list("cmbResolution")->currentText(), QStringLiteral("1024x768"));
    EXPECT_EQ(open.check(4)->checkState(), Qt::Checked);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(list->currentText(), QStringLiteral("Extra+FBR"));
    EXPECT_EQ(open.list("cmbKey_2")->currentText(), QStringLiteral("ScrollLock"));
    EXPECT_TRUE(open.dialog.isVisible());  // nothing written, still open
    EXPECT_EQ(folder.read(kFile), fixture);

    open.clickBox(7);  // clearing the mark leaves the line out
    open.click("Command1");
    EXPECT_EQ(folder.read(kFile).find("OffScreen"), std::string::npos);
}

// A dialog opened over a parent window should have its frame centre within 4 pixels of the
// parent's.
TEST(FormGlide, OpensCentredOnItsParent)
{
    QWidget parent;
    parent.setGeometry(60, 40, 640, 420);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    TempFolder folder;
    FormGlide dialog(GameContext{folder.path(), "", false}, {.clock = test::dialogClock()},
                     &parent);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Where the dialog would stand if it were exactly centred on the parent.
    QRect centred = dialog.frameGeometry();
    centred.moveCenter(parent.frameGeometry().center());
    // A dialog that would leave the screen is kept on it instead.
    if (!dialog.screen()->availableGeometry().contains(centred))
        GTEST_SKIP() << "the screen is too small to centre the dialog on its parent";
    const QPoint offset = dialog.frameGeometry().center() - parent.frameGeometry().center();
    // The x and y offsets added together may be at most 4 pixels.
    EXPECT_LE(offset.manhattanLength(), 4);
}

}  // namespace
}  // namespace kolv::ui
