/*
 * Rebuilds the game list for a version and chooses which lines to show. FillGameList loads the
 * built-in catalogue into the slots and appends the user's gamelist.txt. When ListAvailableGames
 * is on, it keeps only the slots whose romset archive is in the roms folder, asking one
 * FolderLookup that is created once per fill.
 */
#include "catalogue/fill_game_list.h"

#include "catalogue/catalogue_tables.h"
#include "catalogue/game_entry.h"
#include "catalogue/roms_directory.h"
#include "common/case_insensitive.h"
#include "common/files.h"
#include "emulator/emulator_facts.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/settings_values.h"

namespace kolv {
namespace {

constexpr std::string_view ArchiveExtension = ".zip";

bool romFilterOn(const SettingsStore& settings)
{
    return readSettingOrDefault(settings, keys::ListAvailableGames);
}

void appendUserList(GameList& gameList, const std::string& appPath, const RunLog& log)
{
    // When findPathIgnoringCase finds no such file, nothing is appended and nothing is logged.
    const auto path = findPathIgnoringCase(appPath + std::string(files::GameList));
    if (path)
        log.unreadable(*path, gameList.appendFile(*path), kConfigFileLimit);
}

}  // namespace

bool passesRomFilter(std::string_view slotText, const ArchiveTest& archivePresent)
{
    const auto romset = romsetOf(slotText);
    // A slot without '|' has no romset, so it stays listed.
    if (!romset)
        return true;
    if (archivePresent(*romset + std::string(ArchiveExtension)))
        return true;
    // Example: romset "sfexj" without sfexj.zip is still listed when sfex.zip is present; "sfex"
    // without sfex.zip is not, since it does not end in j.
    if (romset->empty() || (romset->back() != 'j' && romset->back() != 'J'))
        return false;
    const std::string_view parent = std::string_view(*romset).substr(0, romset->size() - 1);
    return archivePresent(std::string(parent) + std::string(ArchiveExtension));
}

GameListFill FillGameList(GameList& gameList, const std::string& appPath, std::string_view version,
                          const SettingsStore& settings, FolderListingCache* listings,
                          const WindowsPathMapper& toLinux, const RunLog& log)
{
    const bool filterOn = romFilterOn(settings);
    gameList.fillCatalogue(catalogueEntries(version));
    appendUserList(gameList, appPath, log);

    GameListFill fill;
    std::optional<FolderLookup> roms;
    if (filterOn) {
        // An empty folder leaves roms unset, so archivePresent answers false for every name and
        // only slots without '|' stay listed.
        if (std::string folder = GetRomsDirectory(appPath, toLinux); !folder.empty())
            roms.emplace(std::move(folder), listings);
    }
    const ArchiveTest archivePresent = [&roms](std::string_view name) {
        return roms && roms->fileExists(name);
    };
    // Slots are read from 1 to lastSlot in order, so the lines keep the slot order; with the
    // filter off, every slot gives a line.
    for (int n = 1; n <= gameList.lastSlot(); ++n) {
        const std::string& text = gameList.slot(n);
        if (!filterOn || passesRomFilter(text, archivePresent))
            fill.lines.push_back(gameLineOf(text));
    }
    fill.selected = fill.lines.empty() ? -1 : 0;
    return fill;
}

}  // namespace kolv
