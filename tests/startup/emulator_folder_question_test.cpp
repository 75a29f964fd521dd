/*
 * Checks how start-up settles the emulator folder. emulatorFolderUnknown says whether a question
 * is needed at all. askEmulatorFolder repeats a folder chooser until the folder holds Kolv.exe,
 * the user cancels, or the user goes on without it. askStartFolder combines the stored AppPath,
 * the program's own folder and that question into a StartFolder. ScriptedQuestion plays the
 * chooser and the missing-emulator message from queues and records what was asked.
 */
#include "settings/settings_keys.h"
#include "startup/emulator_folder_question.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

namespace kolv {
namespace {

using test::TempFolder;

TEST(EmulatorFolderQuestion, AskedOnlyWhenNothingTellsTheFolder)
{
    // Absent means no Kolv.exe, Empty a zero-byte one, and Present a file holding "MZ".
    enum class OwnExe { Absent, Empty, Present };
    const struct {
        const char* name;
        const char* storedAppPath;  // nullptr: absent
        OwnExe ownExe;
        bool unknown;
    } cases[] = {
        {"empty store, own folder without Kolv.exe", nullptr, OwnExe::Absent, true},
        {"empty store, an empty Kolv.exe is no emulator", nullptr, OwnExe::Empty, true},
        {"empty store, program in the emulator folder", nullptr, OwnExe::Present, false},
        {"stored folder, even one without Kolv.exe", "/no/such/folder", OwnExe::Absent, false},
        {"stored empty text is a stored AppPath", "", OwnExe::Absent, false},
    };
    for (const auto& c : cases) {
        TempFolder own;
        if (c.ownExe == OwnExe::Empty)
            own.write("Kolv.exe", "");
        if (c.ownExe == OwnExe::Present)
            own.write("Kolv.exe", "MZ");
        MemorySettingsStore store;
        if (c.storedAppPath)
            writeSettingText(store, keys::AppPath, c.storedAppPath);
        // The own folder comes without its final '/', as the program finds it.
        const std::string ownFolder = own.path().substr(0, own.path().size() - 1);
        EXPECT_EQ(emulatorFolderUnknown(store, ownFolder), c.unknown) << c.name;
    }
}

// A question whose chooser gives the scripted folders in turn, then cancels.
struct ScriptedQuestion {
    std::deque<std::optional<std::string>> folders;
    std::deque<MissingEmulatorAnswer> answers;
    int choices = 0;
    std::vector<std::string> missing;
    std::vector<MissingFolder> which;  // of each message

    // Both lambdas capture this, so the script must outlive the question it returns. Each chooser
    // call counts a choice and takes the next scripted folder.
    EmulatorFolderQuestion question()
    {
        return {[this]() -> std::optional<std::string> {
                    ++choices;
                    if (folders.empty())
                        return std::nullopt;
                    auto folder = folders.front();
                    folders.pop_front();
                    return folder;
                },
                [this](const std::string& exePath, MissingFolder folder) {
                    missing.push_back(exePath);
                    which.push_back(folder);
                    const auto answer = answers.front();
                    answers.pop_front();
                    return answer;
                }};
    }
};

TEST(EmulatorFolderQuestion, ChoosesUntilTheFolderHoldsTheEmulatorOrTheUserStops)
{
    TempFolder withExe;
    withExe.write("Kolv.exe", "MZ");
    TempFolder without;
    // good keeps its trailing '/', while bad is bare, so the expected message path is bad +
    // "/Kolv.exe".
    const std::string good = withExe.path();
    const std::string bad = without.path().substr(0, without.path().size() - 1);
    using A = MissingEmulatorAnswer;
    const struct {
        const char* name;
        std::deque<std::optional<std::string>> folders;
        std::deque<A> answers;
        std::optional<std::string> result;
        int choices;
        std::vector<std::string> missing;
    } cases[] = {
        {"folder with Kolv.exe", {good}, {}, good, 1, {}},
        {"cancelled", {std::nullopt}, {}, std::nullopt, 1, {}},
        {"without Kolv.exe, go on", {bad}, {A::GoOnWithout}, bad, 1, {bad + "/Kolv.exe"}},
        {"without Kolv.exe, choose again",
         {bad, good},
         {A::ChooseAgain},
         good,
         2,
         {bad + "/Kolv.exe"}},
        {"without Kolv.exe, then cancelled",
         {bad, std::nullopt},
         {A::ChooseAgain},
         std::nullopt,
         2,
         {bad + "/Kolv.exe"}},
    };
    for (const auto& c : cases) {
        // A fresh script per case, so choices and records start at zero.
        ScriptedQuestion script{c.folders, c.answers, 0, {}, {}};
        EXPECT_EQ(askEmulatorFolder(script.question()), c.result) << c.name;
        EXPECT_EQ(script.choices, c.choices) << c.name;
        EXPECT_EQ(script.missing, c.missing) << c.name;
        // No AppPath is involved here, so every message is about a chosen folder.
        for (const MissingFolder which : script.which)
            EXPECT_EQ(which, MissingFolder::Chosen) << c.name;
    }
}

// What the start-up goes on with, and what it asked on the way. The emulator's program is
// found in any letter case, in the own, the stored and the chosen folder alike.
TEST(EmulatorFolderQuestion, StartFolderAsksOnlyWhatTheStartUpCannotKnow)
{
    TempFolder own;
    TempFolder stored;
    TempFolder chosen;
    chosen.write("kolv.exe", "MZ");
    // Strips the trailing '/' that TempFolder paths carry.
    const auto bare = [](const TempFolder& f) { return f.path().substr(0, f.path().size() - 1); };
    using A = MissingEmulatorAnswer;
    using S = StartFolder::Source;
    // Where KOLV.EXE is written in capitals, while the chosen folder holds lowercase kolv.exe, to
    // show the search ignores case.
    enum class Exe { None, InOwn, InStored };
    const struct {
        const char* name;
        bool storedAppPath;
        Exe exe;
        std::deque<std::optional<std::string>> folders;
        std::deque<A> answers;
        S source;
        std::string chosenFolder;
        int choices;
        std::vector<std::string> missing;
    } cases[] = {
        {"own folder holds KOLV.EXE", false, Exe::InOwn, {}, {}, S::Known, "", 0, {}},
        {"stored folder holds KOLV.EXE", true, Exe::InStored, {}, {}, S::Known, "", 0, {}},
        {"first run, chosen folder holds kolv.exe",
         false,
         Exe::None,
         {bare(chosen)},
         {},
         S::Chosen,
         bare(chosen),
         1,
         {}},
        {"first run, cancelled: no emulator folder",
         false,
         Exe::None,
         {std::nullopt},
         {},
         S::NoFolder,
         "",
         1,
         {}},
        {"stored folder lost Kolv.exe, kept",
         true,
         Exe::None,
         {},
         {A::GoOnWithout},
         S::Kept,
         "",
         0,
         {stored / "Kolv.exe"}},
        {"stored folder lost Kolv.exe, chosen again",
         true,
         Exe::None,
         {bare(chosen)},
         {A::ChooseAgain},
         S::Chosen,
         bare(chosen),
         1,
         {stored / "Kolv.exe"}},
        {"stored folder lost Kolv.exe, the chosen one lacks it too, go on",
         true,
         Exe::None,
         {bare(own)},
         {A::ChooseAgain, A::GoOnWithout},
         S::Chosen,
         bare(own),
         1,
         {stored / "Kolv.exe", own / "Kolv.exe"}},
        {"stored folder lost Kolv.exe, chooser cancelled: kept",
         true,
         Exe::None,
         {std::nullopt},
         {A::ChooseAgain},
         S::Kept,
         "",
         1,
         {stored / "Kolv.exe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folders are shared by all cases, so any program file left by an earlier case is
        // removed first; removing an absent file is not an error.
        std::filesystem::remove(own / "KOLV.EXE");
        std::filesystem::remove(stored / "KOLV.EXE");
        if (c.exe != Exe::None)
            (c.exe == Exe::InOwn ? own : stored).write("KOLV.EXE", "MZ");
        MemorySettingsStore store;
        if (c.storedAppPath)
            writeSettingText(store, keys::AppPath, bare(stored));
        ScriptedQuestion script{c.folders, c.answers, 0, {}, {}};
        const StartFolder start = askStartFolder(store, bare(own), script.question());
        EXPECT_EQ(start.source, c.source);
        EXPECT_EQ(start.chosen, c.chosenFolder);
        EXPECT_EQ(script.choices, c.choices);
        EXPECT_EQ(script.missing, c.missing);
        // The first message is about the stored folder, every later one about a chosen one.
        for (std::size_t i = 0; i < script.which.size(); ++i)
            EXPECT_EQ(script.which[i],
                      i == 0 && c.storedAppPath ? MissingFolder::Stored : MissingFolder::Chosen);
    }
}

}  // namespace
}  // namespace kolv
