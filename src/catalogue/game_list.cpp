/*
 * Keeps up to SlotCount entry texts in slots 1 to lastSlot, filled from the catalogue and then
 * from a file. A slot's number is used as the game number, so romsetOfGame reads one slot
 * directly.
 */
#include "catalogue/game_list.h"

#include "catalogue/game_entry.h"
#include "common/text_lines.h"

namespace kolv {
namespace {
const std::string NoText;
}

const std::string& GameList::slot(int n) const
{
    // Any number outside 1 to SlotCount gets one shared empty string instead of an array access.
    if (n < 1 || n > SlotCount)
        return NoText;
    return m_slots[static_cast<std::size_t>(n - 1)];
}

void GameList::fillCatalogue(const std::vector<std::string>& entries)
{
    // Starts over from slot 1; entries beyond SlotCount are dropped when append refuses them.
    m_lastSlot = 0;
    for (const std::string& entry : entries) {
        if (!append(entry))
            break;
    }
}

bool GameList::append(std::string_view line)
{
    if (m_lastSlot >= SlotCount)
        return false;
    m_slots[static_cast<std::size_t>(m_lastSlot)].assign(line);
    ++m_lastSlot;
    return true;
}

ReadRefusal GameList::appendFile(const std::string& path)
{
    if (m_lastSlot >= SlotCount)
        return ReadRefusal::None;
    // The callback stops the reading once the last slot is filled, so a longer file is read only
    // as far as it fits.
    return forEachLineOfFile(
        path, [this](std::string_view line) { return append(line) && m_lastSlot < SlotCount; });
}

std::optional<std::string> GameList::romsetOfGame(int gameNumber) const
{
    if (gameNumber < 1 || gameNumber > SlotCount)
        return std::nullopt;
    return romsetOf(slot(gameNumber));
}

}  // namespace kolv
