// gamelist.txt through the whole fill: the catalogue, the user's lines read from the file, the
// ROM filter over a small roms folder. The fill must hold exactly the lines the text splits
// into (as many as fit), and filter them as a look-up of each archive's path says.

#include "catalogue/catalogue_tables.h"
#include "catalogue/fill_game_list.h"
#include "catalogue/game_entry.h"
#include "common/case_insensitive.h"
#include "common/files.h"
#include "common/text.h"
#include "common/text_lines.h"
#include "fuzz_support.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace kolv;

constexpr std::array<std::string_view, 6> kVersions = {"0.5", "0.9", "1.0", "1.01", "1.02", "2.0"};

// A roms folder with the archives of the first romsets of each catalogue and two that only a
// user's line can name (in lower case here), and one in a subfolder.
struct Folder {
    fuzz::ScratchFolder folder;

    Folder()
    {
        std::set<std::string> archives = {"abc.zip", "parent.zip"};
        for (const std::string_view version : kVersions) {
            const auto entries = catalogueEntries(version);
            for (std::size_t i = 0; i < entries.size() && i < 3; ++i) {
                if (const auto romset = romsetOf(entries[i]); romset && !romset->empty())
                    archives.insert(toLowerAscii(*romset) + ".zip");
            }
        }
        // Stored in upper case: the look-up ignores letter case, as the emulator's world does.
        for (const std::string& name : archives)
            folder.write("roms/" + toUpperAscii(name), "zip");
        folder.write("roms/Sub/Deep.zip", "zip");
    }
};

const Folder& folder()
{
    static const Folder instance;
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Folder& scratch = folder();
    FuzzedDataProvider provider(data, size);
    const std::string_view version = provider.PickValueInArray(kVersions);
    const bool filterOn = provider.ConsumeBool();
    const std::string text = provider.ConsumeRemainingBytesAsString();

    scratch.folder.write("gamelist.txt", text);
    MemorySettingsStore settings;
    writeSettingText(settings, keys::ListAvailableGames, filterOn ? "1" : "0");

    GameList gameList;
    const GameListFill fill = FillGameList(gameList, scratch.folder.path(), version, settings);

    const std::vector<std::string> catalogue = catalogueEntries(version);
    const std::vector<std::string> lines = splitLines(text);
    const std::size_t expectedSlots =
        std::min<std::size_t>(GameList::SlotCount, catalogue.size() + lines.size());
    fuzz::check(gameList.lastSlot() == static_cast<int>(expectedSlots),
                "the fill holds the catalogue and every line that fits");
    for (std::size_t i = catalogue.size(); i < expectedSlots; ++i) {
        const std::string_view line = lines[i - catalogue.size()];
        fuzz::check(gameList.slot(static_cast<int>(i + 1)) == line.substr(0, MaxKeptLineBytes),
                    "a slot holds its line of gamelist.txt", gameList.slot(static_cast<int>(i + 1)),
                    line);
    }

    // The fill lists the roms folder once and answers from the listing; each answer must be the
    // one a look-up of the whole path gives. A romset holding '/' names a path below the roms
    // folder, as joining the folder and the name makes it.
    const std::string roms = scratch.folder.path() + "roms/";
    const ArchiveTest present = [&roms](std::string_view name) {
        const auto found = findPathIgnoringCase(roms + std::string(name));
        return found && FileExists(*found);
    };
    std::vector<std::string> expected;
    for (int n = 1; n <= gameList.lastSlot(); ++n) {
        if (!filterOn || passesRomFilter(gameList.slot(n), present))
            expected.push_back(gameLineOf(gameList.slot(n)));
    }
    fuzz::check(fill.lines == expected, "the listed games are the slots the filter passes");
    fuzz::check(fill.selected == (fill.lines.empty() ? -1 : 0), "the first line is selected");
    return 0;
}
