#include "emulator/emulator_facts.h"
#include "standin_window.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kolv::standin {
namespace {

StandinRun runWithRenderer(const std::string& rendererText)
{
    // The reader returns rendererText for any path; the reference capture is used only inside this
    // prepareRun call.
    return prepareRun(
        parseArguments({"12", "--use-renderer-cfg-file=/emu/renderer.cfg"}),
        {"/emu/Kolv.exe", 651264, "1.02"},
        [&](const std::string&) -> std::optional<std::string> { return rendererText; });
}

TEST(StandinWindow, HasTheEmulatorsTitleAndTheRendererSize)
{
    StandinWindow window(runWithRenderer("XSize = 800\r\nYSize = 600\r\n"));
    EXPECT_EQ(window.windowTitle().toStdString(), emulatorWindowTitle());
    EXPECT_EQ(window.size(), QSize(800, 600));

    StandinWindow plain(runWithRenderer(""));
    EXPECT_EQ(plain.size(), QSize(640, 480));
}

TEST(StandinWindow, EscapeClosesOtherKeysDoNot)
{
    StandinWindow window(runWithRenderer(""));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Space and Return are sent first to show that only Escape hides the window.
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(StandinWindow, PictureMovesWhileItIsOpen)
{
    StandinWindow window(runWithRenderer(""));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage before = window.grab().toImage();
    const int frame = window.frame();
    // After 250 ms the frame counter must have risen and a new grab must differ from the first.
    QTest::qWait(250);
    EXPECT_GT(window.frame(), frame);
    EXPECT_NE(window.grab().toImage(), before);
}

}  // namespace
}  // namespace kolv::standin
