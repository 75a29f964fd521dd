// What stands in a configuration file's place that cannot be one (a FIFO, a folder, a device,
// a file far larger than any real one) reads as an absent file: the dialog opens at once on
// the start values.
#include "common/clock.h"
#include "config/controller_settings.h"
#include "config/core_settings.h"
#include "config/file_set.h"
#include "config/glide_settings.h"
#include "config/renderer_settings.h"
#include "config_test_support.h"
#include "settings/settings_store.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace kolv {
namespace {

using test::kNow;

namespace fs = std::filesystem;
using test::TempFolder;

// What the file's dialog would write right after opening: the values its Load read.
std::string loadedText(ConfigFile file, const GameContext& context)
{
    switch (file) {
    case ConfigFile::Core:
        return CoreSettings::load(context, "1.02", MemorySettingsStore()).writeText(kNow);
    case ConfigFile::Renderer:
        return RendererSettings::load(context).writeText(kNow);
    case ConfigFile::Glide:
        return GlideSettings::load(context).writeText(kNow);
    case ConfigFile::Controller:
        return ControllerSettings::load(context).writeText(kNow, context.appPath, std::nullopt);
    }
    return {};
}

TEST(UnreadableConfigurationFiles, ReadAsAbsentAndNeverWait)
{
    const struct {
        const char* what;
        void (*make)(const TempFolder&, const std::string& name);
    } inPlace[] = {
        {"2 GB sparse file",
         [](const TempFolder& f, const std::string& n) { f.writeSparse(n, 2ULL << 30); }},
        {"FIFO", [](const TempFolder& f, const std::string& n) { f.makeFifo(n); }},
        {"folder", [](const TempFolder& f, const std::string& n) { f.makeFolder(n); }},
        {"link to /dev/zero",
         [](const TempFolder& f, const std::string& n) { fs::create_symlink("/dev/zero", f / n); }},
    };
    for (const ConfigFile file :
         {ConfigFile::Core, ConfigFile::Renderer, ConfigFile::Glide, ConfigFile::Controller}) {
        for (const auto& c : inPlace) {
            SCOPED_TRACE(std::string(fileName(file)) + ": " + c.what);
            const TempFolder emu;
            const std::string expected = loadedText(file, {emu.path(), "", false});
            c.make(emu, std::string(fileName(file)));
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(loadedText(file, {emu.path(), "", false}), expected);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        }
    }
}

}  // namespace
}  // namespace kolv
