// Each reader of the front end on a 1 MB file, as the dialogs load them (from the emulator
// folder, through the page cache): gamelist.txt through the game list fill, kolv.cfg,
// renderer.cfg, glide_renderer.cfg and controller.cfg. Two shapes each: the program's own
// output repeated to 1 MB (the realistic file, read line by line to its end), and one line of
// 1 MB (the worst a reader that keeps or scans a line can meet).

#include "catalogue/fill_game_list.h"
#include "common/clock.h"
#include "common/files.h"
#include "config/controller_settings.h"
#include "config/core_settings_file.h"
#include "config/core_settings_format.h"
#include "config/file_set.h"
#include "config/glide_settings.h"
#include "config/renderer_settings_file.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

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

// An emulator folder holding one file, removed again at the end.
class EmulatorFolder {
public:
    EmulatorFolder(const std::string& fileName, const std::string& bytes)
    {
        std::random_device entropy;
        m_path = (fs::temp_directory_path() / ("kolvfe-bench-" + std::to_string(entropy())))
                     .string()
                 + "/";
        fs::create_directories(m_path + "cfg");
        if (!kolv::writeFileAtomic(m_path + fileName, bytes))
            throw std::runtime_error("cannot write " + m_path + fileName);
    }
    ~EmulatorFolder()
    {
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    EmulatorFolder(const EmulatorFolder&) = delete;
    EmulatorFolder& operator=(const EmulatorFolder&) = delete;

    kolv::GameContext context() const { return kolv::GameContext{m_path, "", false}; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void setLabel(benchmark::State& state, Shape shape, std::size_t bytes)
{
    state.SetLabel(shape == Shape::Realistic ? "realistic lines" : "one long line");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(bytes));
}

// ---- gamelist.txt ---------------------------------------------------------------------------

void GameListFill(benchmark::State& state, Shape shape)
{
    const std::string bytes = shape == Shape::Realistic
                                  ? repeatedToOneMegabyte("72 Demo Extra Game|demoxtra\r\n"
                                                          "1 Star Gladiator (gamelist copy)|starglad\r\n")
                                  : oneLongLine("72 Demo Extra Game|");
    const EmulatorFolder folder("gamelist.txt", bytes);
    kolv::MemorySettingsStore settings;
    for (auto _ : state) {
        kolv::GameList gameList;
        benchmark::DoNotOptimize(kolv::FillGameList(gameList, folder.path(), "1.02", settings));
    }
    setLabel(state, shape, bytes.size());
}
BENCHMARK_CAPTURE(GameListFill, realistic, Shape::Realistic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GameListFill, long_line, Shape::OneLongLine)->Unit(benchmark::kMillisecond);

// ---- kolv.cfg -------------------------------------------------------------------------------

void CoreFile(benchmark::State& state, Shape shape)
{
    const kolv::CoreSettings values("/emu/", "1.02");
    const std::string bytes = fileBytes(shape, kolv::writeCoreText(values, WrittenAt));
    const EmulatorFolder folder("kolv.cfg", bytes);
    kolv::MemorySettingsStore settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(kolv::loadCoreSettings(folder.context(), "1.02", settings));
    setLabel(state, shape, bytes.size());
}
BENCHMARK_CAPTURE(CoreFile, realistic, Shape::Realistic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CoreFile, long_line, Shape::OneLongLine)->Unit(benchmark::kMillisecond);

// ---- renderer.cfg ---------------------------------------------------------------------------

void RendererFile(benchmark::State& state, Shape shape)
{
    const std::string bytes =
        fileBytes(shape, kolv::writeRendererText(kolv::RendererSettings{}, WrittenAt));
    const EmulatorFolder folder("renderer.cfg", bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(kolv::loadRendererSettings(folder.context()));
    setLabel(state, shape, bytes.size());
}
BENCHMARK_CAPTURE(RendererFile, realistic, Shape::Realistic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RendererFile, long_line, Shape::OneLongLine)->Unit(benchmark::kMillisecond);

// ---- glide_renderer.cfg ---------------------------------------------------------------------

void GlideFile(benchmark::State& state, Shape shape)
{
    const std::string bytes = fileBytes(shape, kolv::GlideSettings{}.writeText(WrittenAt));
    const EmulatorFolder folder("glide_renderer.cfg", bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(kolv::loadGlideSettings(folder.context()));
    setLabel(state, shape, bytes.size());
}
BENCHMARK_CAPTURE(GlideFile, realistic, Shape::Realistic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlideFile, long_line, Shape::OneLongLine)->Unit(benchmark::kMillisecond);

// ---- controller.cfg -------------------------------------------------------------------------

void ControllerFile(benchmark::State& state, Shape shape)
{
    const auto pluginDate = std::optional<std::tm>(kolv::makeLocalTime(2003, 3, 1));
    const std::string bytes =
        fileBytes(shape, kolv::ControllerSettings{}.write("/emu/", pluginDate, WrittenAt));
    const EmulatorFolder folder("controller.cfg", bytes);
    for (auto _ : state) {
        kolv::ControllerSettings settings;
        settings.readFrom(folder.context());
        benchmark::DoNotOptimize(settings);
    }
    setLabel(state, shape, bytes.size());
}
BENCHMARK_CAPTURE(ControllerFile, realistic, Shape::Realistic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ControllerFile, long_line, Shape::OneLongLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
