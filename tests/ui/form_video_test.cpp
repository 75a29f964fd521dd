/*
 * Checks the texture filtering dialog, FormVideo, against renderer.cfg in a temporary folder. The
 * tests cover widget names and captions, file values over start entries, which marked settings
 * Accept writes, how typed boxes affect marks, and Reset to Default. They also check that, at two
 * font scales, the fixed-size window gives each control at least its minimum size hint.
 * OpenVideoDialog builds the dialog for the shared test game and shows it active so typed keys
 * arrive. Written files are compared with the golden created line and first-use text.
 */
#include "common/clock.h"
#include "support/dialog_driver.h"
#include "support/golden_files.h"
#include "support/settings_dialogs.h"
#include "support/temp_folder.h"
#include "ui/form_video.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace kolv::ui {
namespace {

using test::TempFolder;

// The per-game copy, written when the dialog opens for a game setting and a cfg folder is present.
constexpr std::string_view kRendererCopy = "cfg/12 Kikaioh (JP)_renderer.cfg";
// The first line of every written renderer.cfg.
constexpr std::string_view kComment = test::golden::kCreatedLine;

// The settings lines written when the dialog starts from no file.
constexpr std::string_view kFirstUse = test::golden::kRendererFirstUse;

// An open dialog on a fixture folder, shown and active so that focus and typing work.
struct OpenVideoDialog {
    explicit OpenVideoDialog(const TempFolder& folder, bool gameSetting = false)
        : dialog(GameContext{folder.path(), test::kDialogGame, gameSetting},
                 {.clock = test::dialogClock()})
    {
        // Active so that typeInto's keys reach the boxes.
        test::showActive(dialog);
    }

    // Names are taken as QString, so the helpers below pass their arg results straight in.
    template <typename Widget>
    Widget* find(const QString& name)
    {
        return test::findNamed<Widget>(dialog, name);
    }
    // Mark N of the 13 setting marks, in the caption order listed in the first test.
    QCheckBox* check(int index) { return find<QCheckBox>(QStringLiteral("Check1_%1").arg(index)); }
    // Text1_0 is the frame rate box, and Text1_2 and Text1_3 are the width and height.
    QLineEdit* text(int index) { return find<QLineEdit>(QStringLiteral("Text1_%1").arg(index)); }
    QComboBox* list(const char* name) { return find<QComboBox>(QLatin1String(name)); }
    QPushButton* button(const char* name) { return find<QPushButton>(QLatin1String(name)); }

    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickBox(int index) { test::clickBox(check(index)); }
    void pressOnList(const char* name, Qt::Key key) { test::pressOnList(list(name), key); }
    // Types keys into a box through the support helper.
    void typeInto(int index, const char* keys) { test::typeInto(text(index), keys); }

    FormVideo dialog;
};

// Every control exists under its object name with the expected caption, and Command1 is the
// default button. Each list is read-only and holds fixed entries in order.
TEST(FormVideo, EveryControlHasItsNameAndCaption)
{
    TempFolder folder;
    OpenVideoDialog open(folder);
    EXPECT_EQ(open.dialog.windowTitle(), QStringLiteral("Texture Filtering"));
    EXPECT_TRUE(open.dialog.isModal());

    const char* const checks[] = {"Auto frame rate",     "Display FPS",     "Full Screen",
                                  "Dithering",           "Frame skip",      "Frame limit",
                                  "Window Size:",        "Scan Lines:",     "Frame Rate:",
                                  "Texture quality:",    "Texture Caching", "Texture Filtering",
                                  "Enable Renderer Keys"};
    // The index order matches Check1_0 to Check1_12.
    for (int index = 0; index < 13; ++index)
        EXPECT_EQ(open.check(index)->text(), QLatin1String(checks[index])) << index;

    const std::pair<const char*, const char*> labels[] = {
        {"Label1_2", "Width"},       {"Label1_3", "Height"},
        {"Label2", "Preset:"},       {"Label3", "Desktop Color Depth:"},
        {"Label4", "Turn Display:"}, {"Label5", "Blending:"}};
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(open.find<QLabel>(QLatin1String(name))->text(), QLatin1String(caption));

    const std::pair<const char*, const char*> buttons[] = {{"Option1_0", "16"},
                                                           {"Option1_1", "32"},
                                                           {"Command3", "Reset to Default"},
                                                           {"Command1", "Accept"},
                                                           {"Command2", "Cancel"}};
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(open.button(name)->text(), QLatin1String(caption));
    EXPECT_TRUE(open.button("Command1")->isDefault());

    const std::pair<const char*, const char*> lists[] = {
        {"cmbScanLines", "none|black|bright"},
        {"cmbTextureType", "Default|4 bit|5bit|8bit"},
        {"cmbFiltering", "0|1|2|3"},
        {"cmbCaching", "0|1|2"},
        {"cmbBlending", "0|1|2"},
        {"cmbTurnDisplay", "0|1|2"},
        {"Combo1", "320 x 240|512 x 384|640 x 480|800 x 600|1024 x 768|1280 x 1024"},
    };
    // Entries are joined with '|' and compared as one string, which checks their count, order and
    // text at once.
    for (const auto& [name, entries] : lists) {
        QComboBox* combo = open.list(name);
        QStringList texts;
        for (int index = 0; index < combo->count(); ++index)
            texts << combo->itemText(index);
        EXPECT_EQ(texts.join(QLatin1Char('|')), QLatin1String(entries)) << name;
        EXPECT_FALSE(combo->isEditable()) << name;
    }
    // The tests only use boxes 0, 2 and 3.
    for (const int index : {0, 2, 3})
        EXPECT_NE(open.text(index), nullptr);
    EXPECT_NE(open.find<QWidget>(QStringLiteral("Frame1")), nullptr);
}

// File values win over the start entries. 800 x 600 fills the size boxes while Combo1 keeps "640 x
// 480", FullScreen = 2 gives a grey mark, ColorDepth = 16 picks Option1_0, and Blending = -1
// leaves the list with no current entry.
TEST(FormVideo, OpensWithTheFileValuesOverTheStartEntries)
{
    TempFolder folder;
    folder.write("renderer.cfg",
                 "XSize = 800\r\nYSize = 600\r\nFullScreen = 2\r\nColorDepth = 16\r\n"
                 "Blending = -1\r\nScanLines = 2\r\nEnableKeys = 0\r\n");
    OpenVideoDialog open(folder);
    EXPECT_EQ(open.text(2)->text(), QStringLiteral("800"));
    EXPECT_EQ(open.text(3)->text(), QStringLiteral("600"));
    // The file has no FramerateManual line, so the frame rate box keeps its start value, 100.
    EXPECT_EQ(open.text(0)->text(), QStringLiteral("100"));
    EXPECT_EQ(open.list("Combo1")->currentText(), QStringLiteral("640 x 480"));
    EXPECT_EQ(open.check(2)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(open.check(12)->checkState(), Qt::Unchecked);
    EXPECT_EQ(open.check(8)->checkState(), Qt::Unchecked);
    for (const int mark : {6, 7, 9, 10, 11})
        EXPECT_EQ(open.check(mark)->checkState(), Qt::Checked) << mark;
    EXPECT_EQ(open.list("cmbBlending")->currentIndex(), -1);
    // ScanLines = 2 picks entry 2, "bright". TextureType has no line and shows "8bit".
    EXPECT_EQ(open.list("cmbScanLines")->currentText(), QStringLiteral("bright"));
    EXPECT_EQ(open.list("cmbTextureType")->currentText(), QStringLiteral("8bit"));
    EXPECT_TRUE(open.button("Option1_0")->isChecked());
    EXPECT_FALSE(open.button("Option1_1")->isChecked());
}

// The edits below produce exactly the expected lines. Settings whose mark is off are left out,
// such as the frame rate typed as 75 and texture filtering.
TEST(FormVideo, UserChangesAreWrittenOnAccept)
{
    TempFolder folder;
    folder.makeFolder("cfg");
    {
        OpenVideoDialog open(folder, true);
        open.pressOnList("Combo1", Qt::Key_End);        // "1280 x 1024"
        open.pressOnList("cmbScanLines", Qt::Key_End);  // "bright"
        // One Down on the blending list gives Blending = 1.
        open.pressOnList("cmbBlending", Qt::Key_Down);
        open.clickBox(2);        // full screen on
        open.clickBox(12);       // renderer keys off
        open.clickBox(11);       // texture filtering mark off
        open.typeInto(0, "75");  // typed without its mark: not written
        // Option1_0 picks 16, which is written as ColorDepth = 16.
        open.click("Option1_0");
        // Picking "1280 x 1024" filled both size boxes.
        EXPECT_EQ(open.text(2)->text(), QStringLiteral("1280"));
        EXPECT_EQ(open.text(3)->text(), QStringLiteral("1024"));
        // "Scan Lines:" is ticked, so ScanLines = 2 is written.
        EXPECT_EQ(open.check(7)->checkState(), Qt::Checked);
        open.click("Command1");
        EXPECT_FALSE(open.dialog.isVisible());
        EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
    }
    // FullScreen = 1 comes from the click. EnableKeys = 0 appears although its mark was cleared,
    // while neither FramerateManual nor a texture filtering line appears.
    const std::string expected =
        std::string(kComment)
        + "XSize = 1280\r\nYSize = 1024\r\nFullScreen = 1\r\nColorDepth = 16\r\nScanLines = 2\r\n"
          "Blending = 1\r\nDithering = 0\r\nShowFPS = 1\r\nFrameLimitation = 1\r\n"
          "FrameSkipping = 0\r\nFramerateDetection = 1\r\nTextureCaching = 0\r\n"
          "TextureType = 3\r\nTurnDisplay = 0\r\nEnableKeys = 0\r\n";
    EXPECT_EQ(folder.read("renderer.cfg"), expected);
    EXPECT_EQ(folder.read(kRendererCopy), expected);
}

// Typing into a size box turns "Window Size:" on; digits in the frame rate box leave its
// mark as it was.
TEST(FormVideo, TypedNumbersReachTheModelAndTheSizeBoxesSetTheirMark)
{
    TempFolder folder;
    OpenVideoDialog open(folder);
    open.clickBox(6);  // "Window Size:" off; typing turns it on again
    ASSERT_EQ(open.check(6)->checkState(), Qt::Unchecked);
    open.typeInto(2, "123");
    EXPECT_EQ(open.check(6)->checkState(), Qt::Checked);
    // The typed digits reach the model at once and can be read through settings().
    EXPECT_EQ(open.dialog.settings().text(RendererText::Width), "123");

    open.typeInto(0, "9");
    EXPECT_EQ(open.dialog.settings().text(RendererText::FrameRate), "9");
    // Typing into the frame rate box leaves mark 8 clear.
    EXPECT_EQ(open.check(8)->checkState(), Qt::Unchecked);
}

// Command3 resets every control, even after an edit to Combo1. Accept then writes the first-use
// lines with FramerateManual = 100 inserted before the first "Filtering = " match.
TEST(FormVideo, ResetToDefaultShowsAndWritesTheDefaults)
{
    TempFolder folder;
    folder.write("renderer.cfg", "FullScreen = 2\r\nFramerateManual = 30\r\nColorDepth = 16\r\n");
    {
        OpenVideoDialog open(folder);
        // Home moves Combo1 away from its start entry, so the reset has something to undo.
        open.pressOnList("Combo1", Qt::Key_Home);
        open.click("Command3");
        EXPECT_EQ(open.text(0)->text(), QStringLiteral("100"));
        EXPECT_EQ(open.list("Combo1")->currentText(), QStringLiteral("640 x 480"));
        EXPECT_EQ(open.check(2)->checkState(), Qt::Unchecked);
        // Reset picks 32, Option1_1, although the file had ColorDepth = 16.
        EXPECT_TRUE(open.button("Option1_1")->isChecked());
        open.click("Command1");
    }
    std::string expected = std::string(kComment) + std::string(kFirstUse);
    expected.insert(expected.find("Filtering = "), "FramerateManual = 100\r\n");
    EXPECT_EQ(folder.read("renderer.cfg"), expected);
}

// Dithering = 2 opens grey. One click ticks it and the next clears it, without going back to grey.
TEST(FormVideo, AGreyBoxTurnsOnWhenClicked)
{
    TempFolder folder;
    folder.write("renderer.cfg", "Dithering = 2\r\n");
    OpenVideoDialog open(folder);
    ASSERT_EQ(open.check(3)->checkState(), Qt::PartiallyChecked);
    open.clickBox(3);
    EXPECT_EQ(open.check(3)->checkState(), Qt::Checked);
    open.clickBox(3);
    EXPECT_EQ(open.check(3)->checkState(), Qt::Unchecked);
}

TEST(FormVideo, FixedSizeAndEveryControlGetsTheRoomItAsksFor)
{
    TempFolder folder;
    const QFont original = QApplication::font();
    // Runs at the application font and at twice its size, set in points or, if the font has no
    // point size, in pixels.
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        QFont font = original;
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale);
        else
            font.setPixelSize(static_cast<int>(font.pixelSize() * scale));
        // Set before the dialog is built, so the dialog is laid out for the scaled font.
        QApplication::setFont(font);
        OpenVideoDialog open(folder);
        EXPECT_EQ(open.dialog.minimumSize(), open.dialog.maximumSize());

        QList<QWidget*> controls;
        // Only direct, named and visible children count, and at least 30 must be found.
        for (QWidget* child : open.dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->objectName().isEmpty() && child->isVisible())
                controls << child;
        }
        ASSERT_GE(controls.size(), 30);
        for (QWidget* control : controls) {
            const QString name = control->objectName();
            // Frame1 is left out of the size check.
            if (name != QStringLiteral("Frame1")) {
                const QSize needed = control->minimumSizeHint();
                EXPECT_GE(control->width(), needed.width()) << name.toStdString();
                EXPECT_GE(control->height(), needed.height()) << name.toStdString();
            }
        }
    }
    // Puts the original font back for later tests.
    QApplication::setFont(original);
}

}  // namespace
}  // namespace kolv::ui
