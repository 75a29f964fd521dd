// Starting the program again: by its path, under its own name, with its arguments, and the
// file that is at the path now (an upgrade's) rather than the one that was running.
#include "platform/program_restart.h"
#include "support/wait_for_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// A program that writes its process name, its argument vector and which build it is.
void writeProgram(const TempFolder& folder, const std::string& name, const std::string& build)
{
    const std::string report = folder / "report.txt";
    folder.write(name + ".new",
                 "#!/bin/sh\n{ cat /proc/$$/comm; printf '[%s]' \"$0\" \"$@\"; echo; echo " + build
                     + "; } > '" + report + ".part'\nmv '" + report + ".part' '" + report + "'\n");
    fs::permissions(folder / (name + ".new"), fs::perms::owner_all);
    // Replaced the way a package upgrade replaces a program: a new file renamed over the old.
    fs::rename(folder / (name + ".new"), folder / name);
}

TEST(ProgramRestart, StartsTheFileAtItsPathUnderItsNameWithItsArguments)
{
    const TempFolder folder;
    writeProgram(folder, "kolvfe", "old build");
    const std::string path = folder / "kolvfe";
    writeProgram(folder, "kolvfe", "new build");

    ASSERT_TRUE(startProgramAgain(path, {path, "-style", "Fusion"}));
    EXPECT_EQ(test::waitForLine(folder, "report.txt"),
              "kolvfe\n[" + path + "][-style][Fusion]\nnew build\n");
}

TEST(ProgramRestart, NoPathNoStart)
{
    EXPECT_FALSE(startProgramAgain("", {"kolvfe"}));
    const TempFolder folder;
    EXPECT_FALSE(startProgramAgain(folder / "gone", {"kolvfe"}));
}

TEST(ProgramRestart, OwnPathIsThisProgramsFile)
{
    const std::string own = ownProgramPath();
    ASSERT_FALSE(own.empty());
    EXPECT_TRUE(fs::equivalent(own, "/proc/self/exe"));
    EXPECT_EQ(own.find(" (deleted)"), std::string::npos);
}

}  // namespace
}  // namespace kolv
