/*
 * Checks the values that the demo plan provides and that the front end's detection reads back.
 * These are the padded program length and modification date that versionFor maps back to each
 * version, the plugin file lengths that the renderer checks recognise and the controller plugin's
 * date. The plan is also checked for where the demo game list's numbering starts. A last table
 * checks how parseDemoArguments reads kolv-demo's command line.
 */
#include "demo_arguments.h"
#include "demo_plan.h"
#include "emulator/detection.h"
#include "emulator/emulator_facts.h"
#include "standin_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace kolv::demo {
namespace {

const std::vector<std::string> kVersions = {"0.5", "0.9", "1.0", "1.01", "1.02"};

TEST(DemoPlan, LengthAndDateMakeTheFrontEndSeeEachVersion)
{
    for (const std::string& version : kVersions) {
        for (const std::uintmax_t standin : {200000u, 434176u, 647168u, 651264u, 2800000u}) {
            if (version != "0.9" && standin > emulatorLength(version, standin))
                continue;
            SCOPED_TRACE(version + " from " + std::to_string(standin));
            const std::uintmax_t length = emulatorLength(version, standin);
            EXPECT_GE(length, standin);
            EXPECT_EQ(versionFor(length, emulatorModified(version)), version);
        }
    }
}

TEST(DemoPlan, PluginLengthsIdentifyTheRightRenderers)
{
    const test::TempFolder folder;
    // Each plugin file is written at the length the plan gives it. The renderer checks must then
    // recognise the OpenGL and Glide plugins from those files alone and neither of the other two.
    for (const PluginFile& plugin : pluginFiles())
        folder.writeSized(plugin.name, static_cast<std::size_t>(plugin.length));
    EXPECT_TRUE(IsOglRenderer(folder / files::OglPlugin));
    EXPECT_TRUE(IsGlideRenderer(folder / files::GlidePlugin));
    for (const std::string_view unknown : {files::D3dPlugin, files::Renderer}) {
        EXPECT_FALSE(IsOglRenderer(folder / unknown)) << unknown;
        EXPECT_FALSE(IsGlideRenderer(folder / unknown)) << unknown;
    }
}

TEST(DemoPlan, ControllerPluginIsNewerThanBothDateLimits)
{
    // std::tm counts years from 1900 and months from 0: 102 and 5 mean 25 June 2002, and 11 and 12
    // mean 12 December 2002. The controller plugin's date must be later than both.
    std::tm june{};
    june.tm_year = 102;
    june.tm_mon = 5;
    june.tm_mday = 25;
    std::tm december = june;
    december.tm_mon = 11;
    december.tm_mday = 12;
    EXPECT_TRUE(isEarlier(june, controllerModified()));
    EXPECT_TRUE(isEarlier(december, controllerModified()));
}

TEST(DemoPlan, GameListStartsRightAfterTheCatalogue)
{
    for (const std::string& version : kVersions) {
        SCOPED_TRACE(version);
        const std::string list = demoGames(version).gameList;
        // For a catalogue of N games, the list's first line must begin with N + 1. Every line ends
        // in CR LF, which the last two characters show.
        EXPECT_EQ(list.substr(0, list.find(' ')),
                  std::to_string(standin::catalogueSize(version) + 1));
        EXPECT_EQ(list.substr(list.size() - 2), "\r\n");
    }
}

TEST(DemoArguments, ReadsFolderVersionAndStandin)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string folder;
        std::string version;
        std::optional<std::string> standin;
        std::string problem;
        bool wine = false;
    };
    const std::vector<Case> cases = {
        {{"/tmp/emu"}, "/tmp/emu", "1.02", {}, ""},
        {{"/tmp/emu", "--version", "1.0"}, "/tmp/emu", "1.0", {}, ""},
        {{"--version=0.5", "emu"}, "emu", "0.5", {}, ""},
        {{"emu", "--standin", "/b/kolv-standin", "--version", "1.01"},
         "emu",
         "1.01",
         "/b/kolv-standin",
         ""},
        {{"emu", "--standin=/b/s"}, "emu", "1.02", "/b/s", ""},
        {{"--wine", "emu", "--version", "0.9"}, "emu", "0.9", {}, "", true},
        {{"emu", "--wine=yes"}, "", "", {}, "unknown option '--wine=yes'"},
        {{}, "", "", {}, "no folder given"},
        {{"a", "b"}, "", "", {}, "more than one folder given"},
        {{"emu", "--version"}, "", "", {}, "option --version needs a value"},
        {{"emu", "--version", "2.0"}, "", "", {}, "unknown version '2.0'"},
        {{"--version", "emu"}, "", "", {}, "unknown version 'emu'"},
        {{"emu", "--standin="}, "", "", {}, "option --standin needs a path"},
        {{"emu", "--fast"}, "", "", {}, "unknown option '--fast'"},
        {{""}, "", "", {}, "the folder name is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
        const DemoArgumentsResult result = parseDemoArguments(c.arguments);
        EXPECT_EQ(result.problem, c.problem);
        // Whenever a problem is reported, no arguments may come back.
        if (!c.problem.empty()) {
            EXPECT_FALSE(result.arguments);
            continue;
        }
        ASSERT_TRUE(result.arguments);
        EXPECT_EQ(result.arguments->folder, c.folder);
        EXPECT_EQ(result.arguments->version, c.version);
        EXPECT_EQ(result.arguments->standin, c.standin);
        EXPECT_EQ(result.arguments->wine, c.wine);
    }
}

}  // namespace
}  // namespace kolv::demo
