/*
 * Checks what planLaunch builds from a game context, a renderer and the emulator path, and what
 * prepareLaunchFiles then writes. The argument text names only the configuration files that exist,
 * preferring per-game copies under cfg/ while the game switch is on; the batch line is that text
 * quoted and redirected to output.txt. The argument vector carries the same paths unquoted, one
 * element each. prepareLaunchFiles copies the game's controller file over the common one, deletes
 * the old output.txt and rewrites KolvFE.bat.
 */
#include "launch/launch_plan.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kolv {
namespace {

using test::TempFolder;

struct PlanCase {
    const char* name;
    bool gameSetting;
    RendererOption renderer;
    std::vector<std::string> files;  // present in the emulator folder, relative
    // Placeholders keep each case independent of the temporary folder's path.
    std::string expectedArguments;   // with $ standing for the emulator folder
};

std::string expand(std::string text, const std::string& folder)
{
    // The search resumes after the inserted folder, so a $ inside the folder name is not replaced
    // again; "$kolv.cfg" with folder /t/ becomes /t/kolv.cfg.
    for (auto at = text.find('$'); at != std::string::npos; at = text.find('$', at + folder.size()))
        text.replace(at, 1, folder);
    return text;
}

TEST(LaunchPlan, ArgumentTextNamesTheChosenFiles)
{
    const std::string game = "12 Kikaioh (JP)";
    // Only the leading number of the game line, 12, is passed on. Glide prefers glide_renderer.cfg
    // over renderer.cfg, and with no files the text is the number alone.
    const PlanCase cases[] = {
        {"common files, D3D",
         false,
         RendererOption::D3D,
         {"kolv.cfg", "renderer.cfg"},
         "12 --use-config-file=\"$kolv.cfg\" --use-renderer-cfg-file=\"$renderer.cfg\""},
        {"common files, Glide",
         false,
         RendererOption::Glide,
         {"kolv.cfg", "renderer.cfg", "glide_renderer.cfg"},
         "12 --use-config-file=\"$kolv.cfg\" --use-renderer-cfg-file=\"$glide_renderer.cfg\""},
        {"no files", false, RendererOption::OGL, {}, "12"},
        {"per-game core copy",
         true,
         RendererOption::D3D,
         {"kolv.cfg", "cfg/12 Kikaioh (JP)_kolv.cfg"},
         "12 --use-config-file=\"$cfg/12 Kikaioh (JP)_kolv.cfg\""},
        {"copy ignored while the switch is off",
         false,
         RendererOption::D3D,
         {"cfg/12 Kikaioh (JP)_kolv.cfg"},
         "12"},
        {"per-game glide copy",
         true,
         RendererOption::Glide,
         {"cfg/12 Kikaioh (JP)_glide_renderer.cfg", "cfg/12 Kikaioh (JP)_renderer.cfg"},
         "12 --use-renderer-cfg-file=\"$cfg/12 Kikaioh (JP)_glide_renderer.cfg\""},
    };
    for (const auto& c : cases) {
        TempFolder emu;
        for (const auto& file : c.files)
            emu.write(file, "x");
        const auto plan =
            planLaunch(GameContext{emu.path(), game, c.gameSetting}, c.renderer, emu / "Kolv.exe");
        EXPECT_EQ(plan.argumentText, expand(c.expectedArguments, emu.path())) << c.name;
    }
}

TEST(LaunchPlan, BatchLineAndArgumentVector)
{
    TempFolder emu;
    emu.write("kolv.cfg", "x");
    emu.write("renderer.cfg", "x");
    const auto plan = planLaunch(GameContext{emu.path(), "12 Kikaioh (JP)", false},
                                 RendererOption::D3D, emu / "Kolv.exe");
    // The batch line quotes the executable and each path, redirects output to output.txt and ends
    // in CRLF.
    EXPECT_EQ(plan.batchBytes, "\"" + emu.path() + "Kolv.exe\" 12 --use-config-file=\"" + emu.path()
                                   + "kolv.cfg\" --use-renderer-cfg-file=\"" + emu.path()
                                   + "renderer.cfg\" >output.txt\r\n");
    // The vector has no quotes, since each path is already its own element.
    const std::vector<std::string> arguments = {
        "12", "--use-config-file=" + emu.path() + "kolv.cfg",
        "--use-renderer-cfg-file=" + emu.path() + "renderer.cfg"};
    EXPECT_EQ(plan.arguments, arguments);
    EXPECT_EQ(plan.workingFolder, emu.path());
    EXPECT_EQ(plan.batchPath, emu / "KolvFE.bat");
    EXPECT_EQ(plan.outputPath, emu / "output.txt");
}

TEST(LaunchPlan, PathsWithShellCharactersStayOneArgumentEach)
{
    TempFolder base;
    // The folder and the game line contain shell characters; since no renderer.cfg exists, exactly
    // two arguments are expected.
    const std::string folder = base.makeFolder("emu $(touch x) `y`; & | \" ' %z%");
    std::ofstream(folder + "kolv.cfg") << "x";
    const auto plan = planLaunch(GameContext{folder, "5 A; rm -rf ~", false}, RendererOption::D3D,
                                 folder + "Kolv.exe");
    ASSERT_EQ(plan.arguments.size(), 2u);
    EXPECT_EQ(plan.arguments[0], "5");
    // The whole path, shell characters included, stays in the one element.
    EXPECT_EQ(plan.arguments[1], "--use-config-file=" + folder + "kolv.cfg");
}

TEST(PrepareLaunchFiles, CopiesTheControllerAndRewritesTheBatchFile)
{
    TempFolder emu;
    emu.write("controller.cfg", "common");
    emu.write("cfg/12 Kikaioh (JP)_controller.cfg", "own");
    emu.write("output.txt", "old output");
    emu.write("KolvFE.bat", "old batch");
    const auto plan = planLaunch(GameContext{emu.path(), "12 Kikaioh (JP)", true},
                                 RendererOption::D3D, emu / "Kolv.exe");
    // With the switch on, the game's own copy replaces the common controller file.
    ASSERT_TRUE(prepareLaunchFiles(plan));
    EXPECT_EQ(emu.read("controller.cfg"), "own");
    // The old output is deleted so that a later error check cannot read the previous run's output.
    EXPECT_FALSE(emu.exists("output.txt"));
    EXPECT_EQ(emu.read("KolvFE.bat"), plan.batchBytes);
}

TEST(PrepareLaunchFiles, NoCopyWhileTheSwitchIsOff)
{
    TempFolder emu;
    emu.write("controller.cfg", "common");
    emu.write("cfg/12 Kikaioh (JP)_controller.cfg", "own");
    const auto plan = planLaunch(GameContext{emu.path(), "12 Kikaioh (JP)", false},
                                 RendererOption::D3D, emu / "Kolv.exe");
    // With the switch off the plan carries no controller copy, so the common file is left as it
    // is.
    EXPECT_FALSE(plan.controllerCopy);
    prepareLaunchFiles(plan);
    EXPECT_EQ(emu.read("controller.cfg"), "common");
}

}  // namespace
}  // namespace kolv
