#include "common/files.h"
#include "demo_folder.h"
#include "demo_plan.h"
#include "emulator/detection.h"
#include "emulator/emulator_facts.h"
#include "standin_run.h"
#include "support/built_paths.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv::demo {
namespace {

namespace fs = std::filesystem;

// Limit for each child process, in milliseconds.
constexpr int kTimeoutMs = 20000;

struct Finished {
    // Stays -1 with empty output when runProgram gives up waiting, so any check of the result
    // fails instead of hanging.
    int exitCode = -1;
    std::string out;
    std::string err;
};

Finished runProgram(const std::string& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the Qt child run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KOLV_STANDIN_EXIT_AFTER_MS"), QStringLiteral("0"));
    process.setProcessEnvironment(env);
    process.start(QString::fromStdString(program), arguments);
    // On timeout the child is killed and waited for again, so it does not outlive the test. Its
    // result is the default Finished.
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

bool holds(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

bool loadsAsPicture(const std::string& path)
{
    return !QImage(QString::fromStdString(path)).isNull();
}

void expectShots(const std::string& root, const DemoShots& shots)
{
    SCOPED_TRACE(shots.name);
    // A count of one means a single shots/NAME.jpg. Any other count means a folder shots/NAME
    // holding exactly that many .jpg files, each of which must load as a picture.
    if (shots.pictures == 1) {
        EXPECT_TRUE(loadsAsPicture(root + "shots/" + shots.name + ".jpg"));
        return;
    }
    const QDir folder(QString::fromStdString(root + "shots/" + shots.name));
    const QStringList pictures = folder.entryList({QStringLiteral("*.jpg")}, QDir::Files);
    EXPECT_EQ(pictures.size(), shots.pictures);
    for (const QString& picture : pictures)
        EXPECT_TRUE(loadsAsPicture(folder.filePath(picture).toStdString()))
            << picture.toStdString();
}

std::tm localDay(int year, int month, int day)
{
    // std::tm counts years from 1900 and months from 0, so 12 December 2002 becomes tm_year 102,
    // tm_mon 11, tm_mday 12.
    std::tm moment{};
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    return moment;
}

// The folder maker copies the stand-in's bytes; for the layout any short file will do, and it
// fits every version whatever the build.
std::string smallStandin(const test::TempFolder& temp)
{
    return temp.write("standin/kolv-standin", "stand-in program\n");
}

TEST(DemoFolder, FrontEndFindsEveryPartForEachVersion)
{
    for (const std::string version : {"0.5", "0.9", "1.0", "1.01", "1.02"}) {
        SCOPED_TRACE(version);
        const test::TempFolder temp;
        const std::string root = temp.path() + "emu/";
        const DemoOutcome outcome =
            makeDemoFolder({temp.path() + "emu", version, smallStandin(temp)});
        ASSERT_TRUE(outcome.made) << outcome.problem;

        const std::string exe = root + std::string(files::Emulator);
        EXPECT_EQ(detectVersion(exe), version);
        EXPECT_NE(fs::status(exe).permissions() & fs::perms::owner_exec, fs::perms::none);
        EXPECT_TRUE(ReadWholeFile(exe).starts_with("stand-in program\n"));
        EXPECT_TRUE(IsOglRenderer(root + std::string(files::OglPlugin)));
        EXPECT_TRUE(IsGlideRenderer(root + std::string(files::GlidePlugin)));
        // The active renderer is recognised as neither of the two known renderers and has the same
        // bytes as the D3D plugin.
        const std::string renderer = root + std::string(files::Renderer);
        EXPECT_FALSE(IsOglRenderer(renderer) || IsGlideRenderer(renderer));
        EXPECT_EQ(ReadWholeFile(renderer), ReadWholeFile(root + std::string(files::D3dPlugin)));
        const auto controllerDate = controllerPluginDate(root);
        ASSERT_TRUE(controllerDate);
        EXPECT_TRUE(isEarlier(localDay(2002, 12, 12), *controllerDate));
        EXPECT_TRUE(kailleraClientPresent(root));

        // Every archive and screenshot set that the plan for this version names must be present.
        // The game list must match the plan byte for byte.
        const DemoGames games = demoGames(version);
        for (const std::string& archive : games.archives)
            EXPECT_TRUE(FileExists(root + "roms/" + archive + ".zip")) << archive;
        for (const DemoShots& shots : games.shots)
            expectShots(root, shots);
        EXPECT_EQ(ReadWholeFile(root + std::string(files::GameList)), games.gameList);
        EXPECT_TRUE(fs::is_directory(root + "cfg"));
        EXPECT_TRUE(fs::is_empty(root + "cfg"));
    }
}

// The real stand-in, padded (and stripped where needed), plays the version its length says.
// A build with sanitizers makes a program too long for every version but "0.9".
TEST(DemoFolder, CopiedStandinPlaysItsVersion)
{
    for (const std::string version : {"0.9", "0.5", "1.0", "1.01", "1.02"}) {
        SCOPED_TRACE(version);
        const test::TempFolder temp;
        const DemoOutcome outcome =
            makeDemoFolder({temp.path() + "emu", version, test::built::kStandinProgram});
        if (!outcome.made && holds(outcome.problem, "even when stripped"))
            GTEST_SKIP() << "kolv-standin of this build cannot fit version " << version << ": "
                         << outcome.problem;
        ASSERT_TRUE(outcome.made) << outcome.problem;

        const std::string exe = temp.path() + "emu/" + std::string(files::Emulator);
        // For a catalogue of N games, the copied program must play game N and refuse game N + 1
        // with exit code 1 and an error naming N + 1.
        const int last = standin::catalogueSize(version);
        const Finished good = runProgram(exe, {QString::number(last)});
        EXPECT_EQ(good.exitCode, 0) << good.out;
        EXPECT_TRUE(holds(good.out, "Version: " + version + " ("));
        EXPECT_FALSE(holds(good.out, "ERROR"));
        const Finished refused = runProgram(exe, {QString::number(last + 1)});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(holds(refused.out, "ERROR: game " + std::to_string(last + 1)));
    }
}

TEST(DemoFolder, RefusesAFolderThatLeadsOutside)
{
    const test::TempFolder temp;
    const test::TempFolder outside;
    fs::create_directories(temp.path() + "emu");
    // roms/ is a link to another temp folder. The maker must refuse it and write nothing through
    // it.
    fs::create_directory_symlink(outside.path(), temp.path() + "emu/roms");
    const DemoOutcome outcome = makeDemoFolder({temp.path() + "emu", "1.02", smallStandin(temp)});
    EXPECT_FALSE(outcome.made);
    EXPECT_TRUE(holds(outcome.problem, "roms/ exists and is not a folder of its own"))
        << outcome.problem;
    EXPECT_TRUE(fs::is_empty(outside.path()));
}

TEST(DemoFolder, ReplacesALinkedFileInsteadOfWritingThroughIt)
{
    const test::TempFolder temp;
    const test::TempFolder outside;
    const std::string victim = outside.write("victim", "keep");
    temp.makeFolder("emu");
    // Both the program and the game list start as links to a file outside the folder. A successful
    // run must replace the links and leave the target's contents unchanged.
    fs::create_symlink(victim, temp.path() + "emu/Kolv.exe");
    fs::create_symlink(victim, temp.path() + "emu/gamelist.txt");
    const DemoOutcome outcome = makeDemoFolder({temp.path() + "emu", "1.0", smallStandin(temp)});
    ASSERT_TRUE(outcome.made) << outcome.problem;
    EXPECT_EQ(outside.read("victim"), "keep");
    EXPECT_FALSE(fs::is_symlink(temp.path() + "emu/Kolv.exe"));
    EXPECT_EQ(detectVersion(temp.path() + "emu/Kolv.exe"), "1.0");
}

TEST(DemoFolder, SaysWhyTheStandinCannotBeUsed)
{
    const test::TempFolder temp;
    // A 700000-byte file that is not a program: too long for version 1.02, and strip cannot
    // shorten it.
    const std::string notAProgram = temp.writeSized("big.bin", 700000);
    struct Case {
        std::string standin;
        std::string version;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {temp / "absent", "1.02", "cannot read the stand-in"},
        {notAProgram, "1.02",
         "is longer than version 1.02 allows and 'strip' could not shorten it"},
    };
    // Both cases use the same folder. Neither failure may leave the program or the temporary strip
    // file behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const DemoOutcome outcome = makeDemoFolder({temp.path() + "emu", c.version, c.standin});
        EXPECT_FALSE(outcome.made);
        EXPECT_TRUE(holds(outcome.problem, c.problem)) << outcome.problem;
        EXPECT_FALSE(temp.exists("emu/Kolv.exe"));
        EXPECT_FALSE(temp.exists("emu/.kolv-demo-strip.tmp"));
    }
    // Version 0.9 takes any length, so no stripping is needed.
    EXPECT_TRUE(makeDemoFolder({temp.path() + "emu", "0.9", notAProgram}).made);
}

TEST(DemoFolder, ProgramTakesItsArgumentsAndFindsTheStandinBesideIt)
{
    const test::TempFolder temp;
    // A bad version and no folder must end with exit code 2 and the usage line on standard error.
    const Finished usage =
        runProgram(test::built::kDemoProgram, {QStringLiteral("--version"), QStringLiteral("3")});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(holds(usage.err, "usage: kolv-demo FOLDER")) << usage.err;

    // Version 0.9 takes the stand-in of any build as it is.
    const Finished made =
        runProgram(test::built::kDemoProgram,
                   {QString::fromStdString(temp.path() + "emu"), QStringLiteral("--version=0.9")});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    EXPECT_TRUE(holds(made.out, "ready in")) << made.out;
    const std::string exe = temp.path() + "emu/Kolv.exe";
    // The literal is split because "\x7fELF" would read the E as part of the hex escape. The first
    // four bytes are the ELF magic number, which shows a real program was copied.
    EXPECT_EQ(ReadWholeFile(exe).substr(0, 4), "\x7f"
                                               "ELF");
    EXPECT_EQ(detectVersion(exe), "0.9");
}

}  // namespace
}  // namespace kolv::demo
