// Each reader of the front end on a 1 MB file, as the dialogs load them (from the emulator
// folder, through the page cache): gamelist.txt through the game list fill, kolv.cfg,
// renderer.cfg, glide_renderer.cfg and controller.cfg. Two shapes each: the program's own
// output repeated to 1 MB (the realistic file; the configuration readers read it to its end,
// the game list stops at its last slot), and one line of 1 MB (the worst a reader that keeps or
// scans a line can meet).

#include "bench_folder.h"
#include "catalogue/fill_game_list.h"
#include "common/clock.h"
#include "common/files.h"
#include "config/controller_settings.h"
#include "config/core_settings.h"
#include "config/file_set.h"
#include "config/glide_settings.h"
#include "config/renderer_settings.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace {
namespace fs = std::filesystem;

constexpr std::size_t OneMegabyte = 1 << 20;

// The time the written files carry in their comment lines.
const std::tm WrittenAt = kolv::makeLocalTime(2024, 10, 24, 7, 19, 0);

enum class Shape { Realistic, OneLongLine };

// text repeated to at least 1 MB.
std::string repeatedToOneMegabyte(const std::string& text)
{
    std::string bytes;
    bytes.reserve(OneMegabyte + text.size());
    while (bytes.size() < OneMegabyte)
        bytes += text;
    return bytes;
}

// A line of 1 MB: a key of the format followed by a value that never ends.
std::string oneLongLine(const std::string& keyAndEquals)
{
    std::string line = keyAndEquals;
    line.append(OneMegabyte - line.size() - 2, '7');
    return line + "\r\n";
}

// The first "key=" of a file's text, so that the long line is one the reader takes up.
std::string firstKey(const std::string& text)
{
    const std::size_t equals = text.find('=');
    const std::size_t lineStart = text.find_last_of('\n', equals);
    const std::size_t keyStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    return text.substr(keyStart, equals + 1 - keyStart);
}

// The file's bytes in the shape asked for, from one written file.
std::string fileBytes(Shape shape, const std::string& written)
{
    return shape == Shape::Realistic ? repeatedToOneMegabyte(written)
                                     : oneLongLine(firstKey(written));
}

// An emulator folder for one file, with its cfg/ folder.
class EmulatorFolder : public kolv::bench::BenchFolder {
public:
    EmulatorFolder() { std::filesystem::create_directories(path() + "cfg"); }
    kolv::GameContext context() const { return kolv::GameContext{path(), "", false}; }
};

// What load makes of the folder while it holds the written file once.
template <typename Load>
auto loadedFromOneCopy(const EmulatorFolder& folder, const std::string& fileName,
                       const std::string& written, Load load)
{
    folder.write(fileName, written);
    return load(folder.context());
}

// A realistic file is the program's own output repeated: reading it must end where reading
// one copy ends, or the benchmark measured a reader that stopped early or read nothing.
void checkReadBack(benchmark::State& state, Shape shape, bool asOneCopy)
{
    if (shape == Shape::Realistic && !asOneCopy)
        state.SkipWithError("the 1 MB file was not read as one copy of it is");
}

void setLabel(benchmark::State& state, Shape shape, std::size_t bytes)
{
    state.SetLabel(shape == Shape::Realistic ? "realistic lines" : "one long line");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(bytes));
}

// One reader on the file in the shape asked for. same(a, b) tells whether two loaded models
// hold the same settings.
template <typename Load, typename Same>
void measureReader(benchmark::State& state, Shape shape, const std::string& fileName,
                   const std::string& written, Load load, Same same)
{
    const std::string bytes = fileBytes(shape, written);
    const EmulatorFolder folder;
    const auto once = loadedFromOneCopy(folder, fileName, written, load);
    folder.write(fileName, bytes);
    std::optional<std::remove_const_t<decltype(once)>> read;
    for (auto _ : state) {
        read = load(folder.context());
        benchmark::DoNotOptimize(read);
    }
    checkReadBack(state, shape, read && same(*read, once));
    setLabel(state, shape, bytes.size());
}

// ---- gamelist.txt ---------------------------------------------------------------------------

void GameListFill(benchmark::State& state, Shape shape)
{
    const std::string bytes = shape == Shape::Realistic ? repeatedToOneMegabyte(
                                  "72 Demo Extra Game|demoxtra\r\n"
                                  "1 Star Gladiator (gamelist copy)|starglad\r\n")
                                                        : oneLongLine("72 Demo Extra Game|");
    const EmulatorFolder folder;
    folder.write("gamelist.txt", bytes);
    kolv::MemorySettingsStore settings;
    std::size_t lines = 0;
    for (auto _ : state) {
        kolv::GameList gameList;
        lines = kolv::FillGameList(gameList, folder.path(), "1.02", settings).lines.size();
        benchmark::DoNotOptimize(lines);
    }
    // The list stops at its last slot, whatever the file holds beyond it.
    checkReadBack(state, shape, lines == kolv::GameList::SlotCount);
    setLabel(state, shape, bytes.size());
}
BENCHMARK_CAPTURE(GameListFill, realistic, Shape::Realistic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GameListFill, long_line, Shape::OneLongLine)->Unit(benchmark::kMillisecond);

// ---- kolv.cfg -------------------------------------------------------------------------------

void CoreFile(benchmark::State& state, Shape shape)
{
    const kolv::MemorySettingsStore settings;
    measureReader(
        state, shape, "kolv.cfg", kolv::CoreSettings("/emu/", "1.02").writeText(WrittenAt),
        [&settings](const kolv::GameContext& context) {
            return kolv::CoreSettings::load(context, "1.02", settings);
        },
        std::equal_to<>{});
}
BENCHMARK_CAPTURE(CoreFile, realistic, Shape::Realistic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CoreFile, long_line, Shape::OneLongLine)->Unit(benchmark::kMillisecond);

// ---- renderer.cfg ---------------------------------------------------------------------------

void RendererFile(benchmark::State& state, Shape shape)
{
    measureReader(
        state, shape, "renderer.cfg", kolv::RendererSettings{}.writeText(WrittenAt),
        [](const kolv::GameContext& context) { return kolv::RendererSettings::load(context); },
        std::equal_to<>{});
}
BENCHMARK_CAPTURE(RendererFile, realistic, Shape::Realistic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RendererFile, long_line, Shape::OneLongLine)->Unit(benchmark::kMillisecond);

// ---- glide_renderer.cfg ---------------------------------------------------------------------

void GlideFile(benchmark::State& state, Shape shape)
{
    measureReader(
        state, shape, "glide_renderer.cfg", kolv::GlideSettings{}.writeText(WrittenAt),
        [](const kolv::GameContext& context) { return kolv::GlideSettings::load(context); },
        std::equal_to<>{});
}
BENCHMARK_CAPTURE(GlideFile, realistic, Shape::Realistic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlideFile, long_line, Shape::OneLongLine)->Unit(benchmark::kMillisecond);

// ---- controller.cfg -------------------------------------------------------------------------

void ControllerFile(benchmark::State& state, Shape shape)
{
    const auto pluginDate = std::optional<std::tm>(kolv::makeLocalTime(2003, 3, 1));
    measureReader(
        state, shape, "controller.cfg",
        kolv::ControllerSettings{}.writeText(WrittenAt, "/emu/", pluginDate),
        [](const kolv::GameContext& context) { return kolv::ControllerSettings::load(context); },
        [](const kolv::ControllerSettings& a, const kolv::ControllerSettings& b) {
            return a.KeyAssignments() == b.KeyAssignments()
                   && a.AutoFireFlags() == b.AutoFireFlags()
                   && a.comboDefinitions() == b.comboDefinitions();
        });
}
BENCHMARK_CAPTURE(ControllerFile, realistic, Shape::Realistic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ControllerFile, long_line, Shape::OneLongLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
