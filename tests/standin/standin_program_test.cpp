// Runs the built kolv-standin as the front end does: directly, with its output in a pipe.
#include "emulator/detection.h"
#include "standin_arguments.h"
#include "standin_options.h"
#include "standin_run.h"
#include "support/built_paths.h"
#include "support/temp_folder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace kolv::standin {
namespace {

// Upper bound in ms for each wait on the child; a run that exceeds it is killed and reported as
// not in time instead of hanging the test.
constexpr int kTimeoutMs = 20000;

// Result of one run: inTime is false when the child had to be killed; exitCode keeps -1 until the
// run is read; out and err hold everything the child wrote.
struct Finished {
    bool inTime = false;
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Starts from the system environment and forces Qt's offscreen platform so the window needs no
// display. It removes the exit, flood and arguments-file variables so values from the caller's
// shell cannot leak in, then adds the case's own values.
QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> values)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QLatin1String(kExitAfterVariable.data()));
    env.remove(QLatin1String(kFloodVariable.data()));
    env.remove(QLatin1String(kArgumentsFileVariable.data()));
    for (const auto& [name, value] : values)
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return env;
}

QStringList arguments(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

Finished runStandin(const std::vector<std::string>& args, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QFile::decodeName(test::built::kStandinProgram), arguments(args));
    Finished finished;
    // On timeout the child is killed and waited for again, so the exit code and output below are
    // read from a process that has ended.
    finished.inTime = process.waitForFinished(kTimeoutMs);
    if (!finished.inTime) {
        process.kill();
        process.waitForFinished();
    }
    finished.exitCode = process.exitCode();
    finished.out = process.readAllStandardOutput().toStdString();
    finished.err = process.readAllStandardError().toStdString();
    return finished;
}

bool holds(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// The version the built program plays, from its own length as the front end would measure it.
std::string ownVersion()
{
    return detectVersion(test::built::kStandinProgram);
}

// Each test gets a fresh temporary folder holding a core file and a renderer file; m_core and
// m_renderer keep the paths that write returns.
class StandinProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_core = m_folder.write("kolv.cfg", "--use-sound=yes\r\n--roms-directory=/emu/roms\r\n");
        m_renderer = m_folder.write("renderer.cfg", "XSize = 800\r\nYSize = 600\r\n");
    }

    test::TempFolder m_folder;
    std::string m_core;
    std::string m_renderer;
};

TEST_F(StandinProgram, ReportsTheFilesItWasGivenAndQuitsWhenAsked)
{
    // The core path is passed bare and the renderer path in quotes, so both forms must reach the
    // report unquoted. An exit delay of 0 lets the run end without a key press.
    const Finished run = runStandin(
        {"12", "--use-config-file=" + m_core, "--use-renderer-cfg-file=\"" + m_renderer + "\""},
        environment({{"KOLV_STANDIN_EXIT_AFTER_MS", "0"}}));
    ASSERT_TRUE(run.inTime);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(holds(run.out, "Game: 12 "));
    // The report lists each file's settings under it, indented two spaces and with lowercase keys.
    EXPECT_TRUE(holds(run.out, "Core file: " + m_core + "\n  use-sound = yes\n"));
    EXPECT_TRUE(holds(run.out, "Renderer file: " + m_renderer + "\n  xsize = 800\n"));
    EXPECT_TRUE(holds(run.out, "Window: 800x600\n"));
    EXPECT_TRUE(holds(run.out, "Running game 12.\n"));
    EXPECT_FALSE(holds(run.out, "ERROR"));
}

TEST_F(StandinProgram, StopsWithAnErrorForWhatItCannotRun)
{
    const std::string version = ownVersion();
    // Uses the catalogue size of the version the built program measures as, so the first unlisted
    // game number follows the build.
    const std::string games = std::to_string(catalogueSize(version));
    const std::string unlisted = std::to_string(catalogueSize(version) + 1);
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{unlisted},
         "ERROR: game " + unlisted + " is not listed by version " + version + " (games 1 to "
             + games + ")"},
        {{"12", "--windowed"}, "ERROR: unknown option '--windowed'"},
        {{}, "ERROR: no game number given"},
    };
    // Without KOLV_STANDIN_EXIT_AFTER_MS a program that opened its window would not end.
    for (const auto& [args, error] : cases) {
        SCOPED_TRACE(error);
        const Finished run = runStandin(args, environment({}));
        ASSERT_TRUE(run.inTime);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(holds(run.out, error + "\n")) << run.out;
        // A run that cannot start exits with code 1 and ends its report with "Stopped.".
        EXPECT_TRUE(holds(run.out, "Stopped.\n"));
    }
}

// Errors it can play on with: an unreadable file, and the one asked for by the environment.
TEST_F(StandinProgram, ErrorsItCanPlayOnWithAreReportedAndTheGameRuns)
{
    // playsOnError is nullptr when KOLV_STANDIN_PLAYS_ON_ERROR stays unset; when it is set, its
    // text is reported after "ERROR: ", yet the game still runs and exits with code 0.
    const struct {
        std::vector<std::string> args;
        const char* playsOnError;
        std::string error;
    } cases[] = {
        {{"1", "--use-config-file=" + m_folder / "missing.cfg"},
         nullptr,
         "ERROR: cannot read the core file '" + m_folder / "missing.cfg" + "'\n"},
        {{"1"}, "no sound device", "ERROR: no sound device\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        QProcessEnvironment variables = environment({{"KOLV_STANDIN_EXIT_AFTER_MS", "0"}});
        if (c.playsOnError)
            variables.insert(QStringLiteral("KOLV_STANDIN_PLAYS_ON_ERROR"),
                             QString::fromUtf8(c.playsOnError));
        const Finished run = runStandin(c.args, variables);
        ASSERT_TRUE(run.inTime);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(holds(run.out, c.error)) << run.out;
        EXPECT_TRUE(holds(run.out, "Running game 1.\n"));
    }
}

TEST_F(StandinProgram, EachStartAppendsItsArgumentVector)
{
    const std::string record = m_folder / "arguments";
    const auto env = environment(
        {{"KOLV_STANDIN_EXIT_AFTER_MS", "0"}, {"KOLV_STANDIN_ARGUMENTS_FILE", record.c_str()}});
    const std::vector<std::string> first = {"12", "--use-config-file=" + m_core};
    // The second argument holds shell characters and a line break, to show that arguments are
    // recorded byte for byte and never pass through a shell.
    const std::vector<std::string> second = {"99", "$(touch x) ; `y` | \"z\"\nw"};
    for (const auto& args : {first, second})
        ASSERT_TRUE(runStandin(args, env).inTime);

    // The first recorded argument is the program path exactly as it was started.
    std::vector<std::string> expectedFirst = {test::built::kStandinProgram};
    expectedFirst.insert(expectedFirst.end(), first.begin(), first.end());
    std::vector<std::string> expectedSecond = {test::built::kStandinProgram};
    expectedSecond.insert(expectedSecond.end(), second.begin(), second.end());
    // The second start stops with an error and is recorded all the same.
    EXPECT_EQ(m_folder.read("arguments"),
              argumentsRecord(expectedFirst) + argumentsRecord(expectedSecond));
}

TEST_F(StandinProgram, FloodComesFirstThenTheReport)
{
    constexpr std::size_t kFlood = 200000;
    const Finished run = runStandin({"1"}, environment({{"KOLV_STANDIN_EXIT_AFTER_MS", "0"},
                                                        {"KOLV_STANDIN_FLOOD_BYTES", "200000"}}));
    ASSERT_TRUE(run.inTime);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_GT(run.out.size(), kFlood);
    // The first kFlood bytes of standard output are exactly the flood text, and the report follows
    // with its first line starting with the emulator's name in either spelling.
    EXPECT_EQ(run.out.substr(0, kFlood), floodText(0, kFlood));
    EXPECT_TRUE(run.out.substr(kFlood).starts_with("Kolv")
                || run.out.substr(kFlood).starts_with("KoLv"));
    EXPECT_FALSE(holds(run.out, "ERROR"));
}

// Output goes to a file or pipe while the window is open, so it must arrive at once rather than
// when the program ends.
TEST_F(StandinProgram, ReportArrivesWhileTheWindowIsOpenAndTheTimerEndsIt)
{
    QProcess process;
    process.setProcessEnvironment(environment({{"KOLV_STANDIN_EXIT_AFTER_MS", "3000"}}));
    QElapsedTimer clock;
    clock.start();
    process.start(QFile::decodeName(test::built::kStandinProgram),
                  arguments({"2", "--use-renderer-cfg-file=" + m_renderer}));
    ASSERT_TRUE(process.waitForStarted(kTimeoutMs));
    std::string out;
    // The window stays at least 3000 ms after the report, so a report flushed at once is
    // seen while the program still runs.
    bool seenWhileRunning = false;
    // Polls in steps of 100 ms until the closing report line has been seen while the child runs,
    // the child ends, or the timeout passes.
    while (!seenWhileRunning && process.state() == QProcess::Running
           && clock.elapsed() < kTimeoutMs) {
        process.waitForReadyRead(100);
        out += process.readAllStandardOutput().toStdString();
        // The state is checked again after reading, so a line that arrived only as the program
        // ended does not count as seen while running.
        seenWhileRunning = holds(out, "Running game 2.\n") && process.state() == QProcess::Running;
    }
    EXPECT_TRUE(seenWhileRunning) << out;
    ASSERT_TRUE(process.waitForFinished(kTimeoutMs));
    // The clock started before the child, so an exit after the 3000 ms delay shows as at least
    // 3000 ms.
    EXPECT_GE(clock.elapsed(), 3000);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

}  // namespace
}  // namespace kolv::standin
