// The settings file read on a 1 MB KolvFE.ini: a new store on the file (which parses it) and
// the first reads of the start-up, as the front end does once per start. Two shapes: a [BG]
// group of game lines and their background pictures, up to 1 MB, and one value of 1 MB.

#include "platform/qt_settings_store.h"
#include "settings/settings_keys.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;

constexpr std::uintmax_t OneMegabyte = 1 << 20;

enum class Shape { Realistic, OneLongValue };

void write(QSettings& file, const kolv::SettingKey& key, const std::string& text)
{
    file.setValue(kolv::settingsKeyFor(std::string(key.section), std::string(key.key)),
                  QString::fromStdString(text));
}

// Writes the file as the store lays it out (its own key names), in one go: the store itself
// saves after every write, which would take minutes for 13,000 keys.
std::string writeSettingsFile(const QTemporaryDir& folder, Shape shape)
{
    const QString path = folder.filePath(QStringLiteral("KolvFE.ini"));
    QSettings file(path, QSettings::IniFormat);
    write(file, kolv::keys::AppPath, "/home/player/kolv/");
    write(file, kolv::keys::LastUsedVersion, "1.02");
    write(file, kolv::keys::LastUsedGame, "11");
    write(file, kolv::keys::Bezel, "True");
    if (shape == Shape::OneLongValue) {
        write(file, {"BG", "12 Kikaioh (JP)", ""}, std::string(OneMegabyte, 'k'));
    } else {
        // About 80 bytes a line: 13,500 game lines, far beyond any catalogue, so the file
        // reaches 1 MB with the shape it has.
        for (int game = 0; game < 13500; ++game) {
            const std::string line =
                std::to_string(game) + " Game number " + std::to_string(game) + " (JP/US) [rev 1]";
            write(file, {"BG", line, ""},
                  "/home/player/kolv/shots/game" + std::to_string(game) + ".jpg");
        }
    }
    file.sync();
    return path.toStdString();
}

void SettingsFileRead(benchmark::State& state, Shape shape)
{
    const QTemporaryDir folder;
    const std::string path = writeSettingsFile(folder, shape);
    const auto bytes = fs::file_size(path);
    const auto written = fs::last_write_time(path);
    int round = 0;
    for (auto _ : state) {
        // A file whose time has not changed is taken from Qt's cache without a read.
        state.PauseTiming();
        fs::last_write_time(path, written + std::chrono::seconds(++round));
        state.ResumeTiming();
        const kolv::QtSettingsStore store(QString::fromStdString(path));
        benchmark::DoNotOptimize(kolv::readSettingText(store, kolv::keys::AppPath));
        benchmark::DoNotOptimize(store.read("BG", "12 Kikaioh (JP)", ""));
    }
    state.SetLabel(shape == Shape::Realistic ? "realistic lines" : "one long value");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(bytes));
}
BENCHMARK_CAPTURE(SettingsFileRead, realistic, Shape::Realistic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SettingsFileRead, long_value, Shape::OneLongValue)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
