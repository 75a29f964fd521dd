/*
 * Checks how startUp turns a settings store, an emulator folder and two hooks into the window's
 * start-up state, and how storeClosingState writes that state back. Each test builds a TempFolder
 * holding sized or named files and fills a MemorySettingsStore. It then reads the returned state
 * and what the Recorder's hooks were asked. restoredGamePosition and resolveAppPath are also
 * tested alone, with table-driven cases.
 */
#include "common/files.h"
#include "settings/settings_keys.h"
#include "startup/startup.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv {
namespace {

using test::TempFolder;

// A start-up whose hooks record what they were asked and fill a fixed list.
struct Recorder {
    // One entry per rewrite that start-up asks for, holding the context it passed and the version
    // text, so tests can count rewrites and inspect each one.
    std::vector<std::pair<GameContext, std::string>> rewrites;
    // What the list hook returns for any call; a test clears it to reach the empty-list case.
    std::vector<std::string> games = {"1 A", "2 B", "3 C"};

    // The lambdas capture this, so the Recorder must outlive every startUp call that uses these
    // hooks.
    StartupHooks hooks()
    {
        return {[this](const GameContext& context, std::string_view version) {
                    rewrites.emplace_back(context, std::string(version));
                },
                [this](const std::string&, std::string_view) { return games; }, RunLog()};
    }
};

// Shorthand so the test bodies stay one line per stored setting.
void set(MemorySettingsStore& store, const SettingKey& key, const std::string& text)
{
    writeSettingText(store, key, text);
}

TEST(Startup, FirstRunWithAnEmptyStore)
{
    TempFolder emu;
    emu.writeSized("Kolv.exe", 651264);
    MemorySettingsStore store;
    Recorder recorder;
    // The own folder is passed with its last character, the final slash, cut off; the appPath
    // check below shows start-up adds it back.
    const auto state =
        startUp(store, emu.path().substr(0, emu.path().size() - 1), recorder.hooks());

    EXPECT_EQ(state.appPath, emu.path());
    EXPECT_EQ(state.exePath, emu / "Kolv.exe");
    // A Kolv.exe of 651264 bytes is expected to read as version "1.02".
    EXPECT_EQ(state.kolvVer, "1.02");
    EXPECT_FALSE(state.missingEmulatorMessage);
    // No LastUsedVersion is stored, so the run counts as a version change and causes exactly one
    // rewrite, with no game setting and an empty game line.
    EXPECT_TRUE(state.versionChanged);
    ASSERT_EQ(recorder.rewrites.size(), 1u);
    EXPECT_EQ(recorder.rewrites[0].first.appPath, emu.path());
    EXPECT_FALSE(recorder.rewrites[0].first.gameSetting);
    EXPECT_EQ(recorder.rewrites[0].first.gameLine, "");
    EXPECT_EQ(recorder.rewrites[0].second, "1.02");
    EXPECT_EQ(state.selectedGame, 0);
    EXPECT_EQ(state.gameSettingState, 1);
    EXPECT_EQ(state.closeState, 0);
    EXPECT_EQ(state.logState, 0);
    EXPECT_EQ(state.shotInterval, 5000);
    EXPECT_FALSE(state.useBackground);
    EXPECT_TRUE(state.playEnabled);
    // The state is only returned; storing it is left to storeClosingState.
    EXPECT_TRUE(store.writeLog().empty()) << "start-up writes no setting itself";
}

TEST(Startup, MissingEmulatorGivesTheMessageAndVersion09)
{
    TempFolder emu;
    MemorySettingsStore store;
    set(store, keys::AppPath, emu.path());
    Recorder recorder;
    // The stored AppPath wins, so "/elsewhere" is never searched.
    const auto state = startUp(store, "/elsewhere", recorder.hooks());
    EXPECT_EQ(state.missingEmulatorMessage, emu.path() + "Kolv.exe does not exist.");
    EXPECT_FALSE(state.playEnabled);
    EXPECT_EQ(state.kolvVer, "0.9");
    EXPECT_TRUE(state.gameListEnabled);
}

TEST(Startup, SameVersionAsLastRunRewritesNothing)
{
    TempFolder emu;
    emu.writeSized("Kolv.exe", 434176);
    MemorySettingsStore store;
    set(store, keys::AppPath, emu.path());
    set(store, keys::LastUsedVersion, "0.5");
    Recorder recorder;
    const auto state = startUp(store, "/elsewhere", recorder.hooks());
    EXPECT_FALSE(state.versionChanged);
    EXPECT_TRUE(recorder.rewrites.empty());
    // rfind with start position 0 is a starts-with check on the credit line.
    EXPECT_EQ(state.creditLine.rfind("Kolv 2002 0.5-beta", 0), 0u);
}

TEST(Startup, AnEmptyListDisablesListAndPlay)
{
    TempFolder emu;
    emu.writeSized("Kolv.exe", 100);
    MemorySettingsStore store;
    set(store, keys::AppPath, emu.path());
    Recorder recorder;
    recorder.games.clear();
    const auto state = startUp(store, "/", recorder.hooks());
    EXPECT_FALSE(state.gameListEnabled);
    EXPECT_FALSE(state.playEnabled);
    EXPECT_EQ(state.selectedGame, -1);
}

TEST(Startup, RestoredGamePosition)
{
    // Each case is (stored text, list size, expected position): a leading number is read even with
    // trailing text ("1 x" gives 1), while negative, out-of-range or non-numeric text falls back
    // to 0, and an empty list gives -1.
    const std::tuple<std::string, std::size_t, int> cases[] = {
        {"2", 3, 2},   {"5", 3, 0},     {"-1", 3, 0}, {"abc", 3, 0},
        {"1 x", 3, 1}, {"99999", 3, 0}, {"0", 0, -1},
    };
    for (const auto& [stored, count, position] : cases)
        EXPECT_EQ(restoredGamePosition(stored, count), position) << stored << " of " << count;
}

TEST(Startup, RendererChoiceAndPluginCopy)
{
    struct Case {
        const char* name;
        std::size_t rendererLength;  // 0: absent
        std::string stored;
        std::vector<std::string> plugins;
        RendererOption expected;
        bool copied;
    };
    // The first case shows renderer.klv's length deciding over the stored choice; the third shows
    // a stored Glide kept even though its plug-in is missing, with nothing copied.
    const Case cases[] = {
        {"glide by length wins over stored OGL",
         299008,
         "1",
         {"d3d_renderer.klv", "ogl_renderer.klv", "glide_renderer.klv"},
         RendererOption::Glide,
         true},
        {"ogl by length", 204800, "0", {"ogl_renderer.klv"}, RendererOption::OGL, true},
        {"stored glide without its plug-in",
         0,
         "2",
         {"d3d_renderer.klv"},
         RendererOption::Glide,
         false},
        {"stored junk", 10, "x", {"d3d_renderer.klv"}, RendererOption::D3D, true},
    };
    for (const auto& c : cases) {
        TempFolder emu;
        if (c.rendererLength > 0)
            emu.writeSized("renderer.klv", c.rendererLength);
        for (const auto& plugin : c.plugins)
            emu.write(plugin, "plugin " + plugin);
        MemorySettingsStore store;
        set(store, keys::AppPath, emu.path());
        set(store, keys::LastUsedRenderer, c.stored);
        Recorder recorder;
        const auto state = startUp(store, "/", recorder.hooks());
        EXPECT_EQ(state.renderer, c.expected) << c.name;
        EXPECT_EQ(state.rendererPluginCopied, c.copied) << c.name;
        const std::string plugin(pluginFileName(c.expected));
        if (c.copied) {
            // A copy makes renderer.klv hold exactly the plug-in's text as written above, so the
            // bytes show which plug-in was copied.
            EXPECT_EQ(emu.read("renderer.klv"), "plugin " + plugin) << c.name;
        }
        for (const RendererOption option :
             {RendererOption::D3D, RendererOption::OGL, RendererOption::Glide}) {
            const std::string file(pluginFileName(option));
            const bool present =
                std::find(c.plugins.begin(), c.plugins.end(), file) != c.plugins.end();
            // rendererEnabled is indexed by the option's numeric value and must be true exactly
            // when that option's plug-in file exists.
            EXPECT_EQ(state.rendererEnabled[static_cast<std::size_t>(option)], present)
                << c.name << file;
        }
    }
}

TEST(Startup, StoredPreferencesAndTheirFailureRules)
{
    TempFolder emu;
    emu.writeSized("Kolv.exe", 100);
    // A 100-byte Kolv.exe together with the trainer file, which the trainer test below implies
    // needs version 0.9.
    emu.write("Kolv 0.9 Trainer.exe", "x");
    MemorySettingsStore store;
    set(store, keys::AppPath, emu.path());
    set(store, keys::Close, "1");
    set(store, keys::GameSetting, "junk");
    set(store, keys::Log, "7");
    set(store, keys::ShotInterval, "70000");
    set(store, keys::Bezel, "true");
    set(store, keys::StartTrainer, "1");
    Recorder recorder;
    const auto state = startUp(store, "/", recorder.hooks());
    EXPECT_EQ(state.closeState, 1);
    // "junk" cannot be converted, so the value stays as laid out rather than being reset.
    EXPECT_FALSE(state.gameSettingState) << "unconvertible: stays as laid out";
    EXPECT_FALSE(state.logState) << "a check box takes no 7";
    // 70000 is rejected and the 5000 default is kept.
    EXPECT_EQ(state.shotInterval, 5000);
    EXPECT_TRUE(state.useBackground);
    EXPECT_TRUE(state.trainerVisible);
    EXPECT_TRUE(state.startTrainer);
}

TEST(Startup, TrainerOnlyUnderVersion09)
{
    TempFolder emu;
    emu.write("Kolv 0.9 Trainer.exe", "x");
    emu.writeSized("Kolv.exe", 647168);
    MemorySettingsStore store;
    set(store, keys::AppPath, emu.path());
    set(store, keys::StartTrainer, "1");
    Recorder recorder;
    const auto state = startUp(store, "/", recorder.hooks());
    EXPECT_NE(state.kolvVer, "0.9");
    EXPECT_FALSE(state.trainerVisible);
    EXPECT_FALSE(state.startTrainer);
}

TEST(Startup, AppPathWithOrWithoutFinalSlash)
{
    // Both spellings must resolve to the same folder with exactly one final slash.
    for (const std::string stored : {"/emu", "/emu/"}) {
        MemorySettingsStore store;
        set(store, keys::AppPath, stored);
        EXPECT_EQ(resolveAppPath(store, "/own"), "/emu/");
    }
    MemorySettingsStore empty;
    // With no AppPath stored, the own folder is used, with a slash added.
    EXPECT_EQ(resolveAppPath(empty, "/own"), "/own/");
}

// "AppPath=emu" names the folder below the one the program started in, for the whole run:
// the emulator starts inside the folder, where "emu/Kolv.exe" would name nothing.
TEST(Startup, ARelativeAppPathIsMadeAbsolute)
{
    const std::string current = std::filesystem::current_path().string();
    // The last path holds a non-ASCII byte, to show the stored text reaches the result unchanged.
    for (const std::string stored : {"emu", "emu/", "Caf\xe9/emu"}) {
        MemorySettingsStore store;
        set(store, keys::AppPath, stored);
        EXPECT_EQ(resolveAppPath(store, "/own"), withTrailingSlash(current + "/" + stored));
    }
}

TEST(ClosingState, StoresTheSixKeysInOrder)
{
    MemorySettingsStore store;
    // Glide here and OGL in the second call check that the renderer is stored as its numeric
    // value, "2" and then "1".
    storeClosingState(store, ClosingState{-1, 1, 0, 1, "1.01", RendererOption::Glide});
    const std::vector<std::pair<std::string, std::string>> order = {
        {"Settings", "LastUsedGame"},    {"Settings", "Close"},
        {"Settings", "GameSetting"},     {"Settings", "Log"},
        {"Settings", "LastUsedVersion"}, {"Settings", "LastUsedRenderer"}};
    // writeLog records each write as a (section, key) pair in call order, so this checks both
    // which keys are written and their sequence.
    EXPECT_EQ(store.writeLog(), order);
    EXPECT_EQ(readSettingText(store, keys::LastUsedGame), "-1");
    EXPECT_EQ(readSettingText(store, keys::LastUsedVersion), "1.01");
    EXPECT_EQ(readSettingText(store, keys::LastUsedRenderer), "2");
    storeClosingState(store, ClosingState{0, 0, 1, 0, "0.9", RendererOption::OGL});
    EXPECT_EQ(readSettingText(store, keys::LastUsedRenderer), "1");
}

}  // namespace
}  // namespace kolv
