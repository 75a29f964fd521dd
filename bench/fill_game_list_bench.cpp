// FillGameList with the ROM filter on over a roms folder of 20,000 archives: the filter must
// list the folder once per fill, not once per game.

#include "bench_folder.h"
#include "catalogue/fill_game_list.h"
#include "common/case_insensitive.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {
namespace fs = std::filesystem;

constexpr int ArchiveCount = 20000;

// Romsets of version 1.02: half stored in capitals, so that they are found only through the
// folder listing; the other half absent.
const char* const CatalogueArchives[] = {"STARGLAD.ZIP", "SFEX.ZIP",    "KIKAIOH.ZIP",
                                         "TEKKEN.ZIP",   "EHRGEIZ.ZIP", "HVNSGATE.ZIP"};

class EmulatorFolder : public kolv::bench::BenchFolder {
public:
    EmulatorFolder()
    {
        fs::create_directories(path() + "roms");
        for (int i = 0; i < ArchiveCount - static_cast<int>(std::size(CatalogueArchives)); ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "game%05d.zip", i);
            writeArchive(name);
        }
        for (const char* name : CatalogueArchives)
            writeArchive(name);
        // A roms folder is not normally changed seconds before a fill.
        fs::last_write_time(path() + "roms",
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

private:
    void writeArchive(const char* name) const
    {
        std::ofstream out(path() + "roms/" + name, std::ios::binary);
        out << "PK";
        if (!out)
            throw std::runtime_error("cannot write the benchmark's roms folder");
    }
};

const EmulatorFolder& sharedFolder()
{
    static const EmulatorFolder folder;
    return folder;
}

// cached: the main window keeps a listing cache from fill to fill, so an unchanged roms folder
// is not listed again; otherwise every fill lists it once.
void FillWithRomFilter(benchmark::State& state, bool cached)
{
    const EmulatorFolder& folder = sharedFolder();
    kolv::MemorySettingsStore settings;
    settings.write(std::string(kolv::keys::ListAvailableGames.section),
                   std::string(kolv::keys::ListAvailableGames.key), "1");
    kolv::GameList list;
    kolv::FolderListingCache cache;
    std::size_t listed = 0;
    for (auto _ : state) {
        const auto fill =
            kolv::FillGameList(list, folder.path(), "1.02", settings, cached ? &cache : nullptr);
        listed = fill.lines.size();
        benchmark::DoNotOptimize(listed);
    }
    if (listed != 7)  // SFEX.ZIP also lists sfexj through its parent
        state.SkipWithError("unexpected number of listed games");
    state.counters["listed"] = static_cast<double>(listed);
}

BENCHMARK_CAPTURE(FillWithRomFilter, listing_kept, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(FillWithRomFilter, listing_each_fill, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
