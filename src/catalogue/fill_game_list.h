#pragma once
// FillGameList: rebuilds GameList for the running version and gives the lines of the game list.

#include "catalogue/game_list.h"
#include "catalogue/roms_directory.h"
#include "common/run_log.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kolv {

class FolderListingCache;
class SettingsStore;

struct GameListFill {
    std::vector<std::string> lines;  // the game lines, in slot order
    int selected = -1;               // 0, or -1 when there is no line
};

// Whether the ROM archive of a romset is present in the roms folder.
using ArchiveTest = std::function<bool(std::string_view archiveName)>;

// The ROM filter for one slot text: true when the game is listed. A text without '|' is
// always listed. A romset ending in "j" or "J" also counts as present through the archive of
// its parent, the romset without that letter.
bool passesRomFilter(std::string_view slotText, const ArchiveTest& archivePresent);

// The catalogue of version into slots 1 to C, then gamelist.txt of appPath, then the list of
// lines; with "ListAvailableGames" on, only the games whose archive romset + ".zip" is in the
// roms folder (GetRomsDirectory). The roms folder is listed at most once per fill; with a
// cache that the caller keeps from fill to fill, only when it has changed since the last. A
// roms folder given as a Windows path is found through toLinux; one that names no folder
// has no archives. A gamelist.txt that is there but cannot be read is noted in log.
GameListFill FillGameList(GameList& gameList, const std::string& appPath, std::string_view version,
                          const SettingsStore& settings, FolderListingCache* listings = nullptr,
                          const WindowsPathMapper& toLinux = {}, const RunLog& log = RunLog());

}  // namespace kolv
