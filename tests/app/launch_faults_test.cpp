// Play with an emulator that cannot run, one that ends at once and one that floods its output:
// the player sees why, the message stays readable and the window keeps working meanwhile.
#include "common/files.h"
#include "form_main_fixture.h"
#include "launch/output_check.h"
#include "platform/emulator_process.h"

#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <filesystem>

namespace kolv::test {
namespace {

namespace fs = std::filesystem;

// Swaps the fixture's start hook for the real startEmulator, passing on the plan and the collect
// flag, so Play actually runs the script written as Kolv.exe.
void startForReal(FormMainFixture& f)
{
    f.recorder.realStart = [](const LaunchPlan& plan, bool collect) {
        startEmulator(plan, collect);
    };
}

// Replaces the file's permissions with owner read, write and execute; the "no execute permission"
// case writes Kolv.exe directly instead, so it keeps the permissions it was created with.
void writeEmulator(const TempFolder& emu, const std::string& script)
{
    emu.write("Kolv.exe", script);
    fs::permissions(emu / "Kolv.exe", fs::perms::owner_all);
}

TEST(LaunchFaults, AnEmulatorThatCannotRunOrEndsAtOnce)
{
    // Each case gives a trace label, whether the script gets execute permission, the script text,
    // and the start of the one expected message, or nullptr when no message may appear.
    const struct {
        const char* what;
        bool executable;
        const char* script;
        const char* shown;  // what the message begins with; nullptr: no message
    } cases[] = {
        {"no execute permission", false, "#!/bin/sh\necho started\n", "ERROR: cannot start "},
        {"ends at once", true, "#!/bin/sh\nexit 0\n", nullptr},
        {"ends at once with an error", true, "#!/bin/sh\necho 'ERROR: no roms'\nexit 1\n",
         "ERROR: no roms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each case, so the messages and starts recorded in one case never
        // count in the next.
        FormMainFixture f;
        if (c.executable)
            writeEmulator(f.emu, c.script);
        else
            f.emu.write("Kolv.exe", c.script);
        writeSettingText(f.store, keys::LastUsedVersion, "0.9");
        startForReal(f);
        // A 300 millisecond launch wait keeps each case short.
        f.launchWaitMs = 300;
        app::FormMain& window = f.open();
        window.show();
        QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
        ASSERT_TRUE(waitForLaunchEnd(window));
        if (!c.shown) {
            EXPECT_TRUE(f.recorder.messages.empty());
        } else {
            ASSERT_EQ(f.recorder.messages.size(), 1u);
            EXPECT_TRUE(f.recorder.messages[0].text.startsWith(QLatin1String(c.shown)))
                << f.recorder.messages[0].text.toStdString();
        }
        // Down moves the game list from index 0 to 1 only if the window accepts input again once
        // the wait is over.
        QTest::keyClick(f.games(), Qt::Key_Down);
        EXPECT_EQ(f.games()->currentIndex(), 1) << "the window takes input again";
    }
}

TEST(LaunchFaults, AFloodOfOutputIsShownInPartWhileTheWindowKeepsRunning)
{
    // One hundred million dots after the first line, far beyond kShownOutputLimit, so the message
    // has to be cut.
    constexpr std::uintmax_t kFlood = 100'000'000;
    const std::string first = "ERROR: the flood follows\n";
    FormMainFixture f;
    // The trailing newline is cut from first and written as the printf escape \n, so the script's
    // output begins with exactly the bytes of first; the flood is NUL bytes from head turned into
    // dots by tr.
    writeEmulator(f.emu, "#!/bin/sh\nprintf '" + first.substr(0, first.size() - 1)
                             + "\\n'\nhead -c " + std::to_string(kFlood)
                             + " /dev/zero | tr '\\0' '.'\n");
    writeSettingText(f.store, keys::LastUsedVersion, "0.9");
    startForReal(f);
    app::FormMain& window = f.open();
    window.show();

    // Counts 50 millisecond ticks only while a launch is pending, so ten ticks show that the event
    // loop ran for about half a second of the wait.
    int ticksDuringTheWait = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (window.launchPending())
            ++ticksDuringTheWait;
    });
    ticker.start(50);
    QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
    // The click returns while the launch is still pending, so the wait does not happen inside the
    // click handler.
    ASSERT_TRUE(window.launchPending());
    ASSERT_TRUE(waitForLaunchEnd(window));
    ticker.stop();

    EXPECT_GE(ticksDuringTheWait, 10) << "the event loop stood still during the wait";
    ASSERT_EQ(f.recorder.messages.size(), 1u);
    const std::string shown = f.recorder.messages[0].text.toStdString();
    // rfind with start position 0 returns 0 only when the message begins with first.
    EXPECT_EQ(shown.rfind(first, 0), 0u);
    // The shown text may exceed the limit by at most 200 characters, which leaves room for the
    // note saying the output is longer.
    EXPECT_LE(shown.size(), kShownOutputLimit + 200);
    // On failure this prints only what lies past the limit; std::min keeps the substr start inside
    // the string.
    EXPECT_NE(shown.find("The output is longer"), std::string::npos)
        << shown.substr(std::min(shown.size(), kShownOutputLimit));

    // The emulator ends once the whole flood is written; the folder goes only after that.
    EXPECT_TRUE(QTest::qWaitFor(
        [&f, &first] { return fileLength(f.emu / "output.txt") == first.size() + kFlood; }, 30000));
}

}  // namespace
}  // namespace kolv::test
