#pragma once
// GameList: the 200 numbered slots that hold the catalogue of the running version followed by
// the lines of the user's gamelist.txt. A fill overwrites only the slots it fills; what an
// earlier, longer fill left beyond them stays, and a look-up by game number still sees it.

#include "common/regular_file.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolv {

class GameList {
public:
    static constexpr int SlotCount = 200;

    // The text of slot n (1 to 200); "" for a slot never filled and for any other n.
    const std::string& slot(int n) const;
    // The last slot of the latest fill (0 before the first fill).
    int lastSlot() const { return m_lastSlot; }

    // Starts a fill: entry i of the catalogue goes into slot i + 1. Entries beyond slot 200 are
    // dropped (no catalogue has that many).
    void fillCatalogue(const std::vector<std::string>& entries);
    // Puts the line into the slot after the last one filled. False, storing nothing, when
    // slot 200 is already filled.
    bool append(std::string_view line);
    // Appends the lines of a gamelist.txt; reading stops as soon as the slots are full.
    // Nothing is added when the file cannot be read; the result says why.
    ReadRefusal appendFile(const std::string& path);

    // The romset of the slot that the game number names, as the screenshots look it up:
    // nothing for a number outside 1 to 200 or a slot text without '|'.
    std::optional<std::string> romsetOfGame(int gameNumber) const;

private:
    std::array<std::string, SlotCount> m_slots;
    int m_lastSlot = 0;
};

}  // namespace kolv
