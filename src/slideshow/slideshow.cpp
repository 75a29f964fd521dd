/*
 * Finds the screenshots of a selected game and steps through them. select clears the state, builds
 * the single-picture path and the folder listing under the shots folder of appPath, and returns
 * the candidates for the window to try. tick then walks m_shots in a cycle. m_shotIndex counts
 * from 1, so 0 means the timer has not yet stepped to any picture of the folder.
 */
#include "slideshow/slideshow.h"

#include "catalogue/game_entry.h"
#include "common/case_insensitive.h"
#include "common/files.h"

namespace kolv {
namespace {

constexpr std::string_view ShotsFolder = "shots/";
constexpr std::string_view PictureExtension = ".jpg";

// Entry 20 of the oldest catalogue shares the romset of entry 19; its pictures go by this name.
constexpr std::string_view SharedRomsetEntry = "20 Soul Edge (JP) Ver. C|souledge";
constexpr std::string_view SharedRomsetShotName = "souledgc";

// The file as the folder spells it when only letter case differs, else the path as given.
std::string existingSpelling(const std::string& path)
{
    return findPathIgnoringCase(path).value_or(path);
}

std::vector<std::string> folderPictures(const std::string& folder)
{
    const FolderListing listing(folder);
    std::vector<std::string> pictures;
    for (const std::string& name : listing.filesEndingWith(PictureExtension))
        pictures.push_back(folder + name);
    return pictures;
}

}  // namespace

int windowHeightTwips(bool hasPicture)
{
    return kWindowHeightWithoutPicture + (hasPicture ? kPictureAreaHeight : 0);
}

std::optional<std::string> screenshotName(const GameList& gameList, std::string_view gameLine)
{
    const int number = gameNumber(gameLine);
    // The special entry is recognised by its whole slot text, so any change to that text makes it
    // fall back to the romset name.
    if (gameList.slot(number) == SharedRomsetEntry)
        return std::string(SharedRomsetShotName);
    return gameList.romsetOfGame(number);
}

ShotSelection Slideshow::select(const std::string& appPath, const GameList& gameList,
                                std::string_view gameLine)
{
    m_shots.clear();
    m_shotIndex = 0;
    m_currentPath.clear();
    ShotSelection selection;
    const auto name = screenshotName(gameList, gameLine);
    if (!name)
        return selection;

    const std::string base = appPath + std::string(ShotsFolder) + *name;
    const std::string single = existingSpelling(base + std::string(PictureExtension));
    m_currentPath = single;
    // The folder is looked up without letter case and gets a trailing slash, so each listed name
    // can be appended directly.
    if (const auto folder = findPathIgnoringCase(base))
        m_shots = folderPictures(withTrailingSlash(*folder));
    if (!m_shots.empty()) {
        m_currentPath = m_shots.front();
        selection.candidates.push_back(m_shots.front());
    }
    // Even when the folder has pictures, the single picture stays behind the folder's first one as
    // a fallback candidate.
    selection.candidates.push_back(single);
    selection.timerRuns = m_shots.size() > 1;
    return selection;
}

std::optional<std::string> Slideshow::tick()
{
    if (m_shots.empty())
        return std::nullopt;
    ++m_shotIndex;
    // With 3 shots, the index runs 1, 2, 3 and wraps from 4 back to 1, reading m_shots[index - 1].
    // The first tick therefore repeats the picture that select already set.
    if (m_shotIndex > static_cast<int>(m_shots.size()))
        m_shotIndex = 1;
    m_currentPath = m_shots[static_cast<std::size_t>(m_shotIndex - 1)];
    return m_currentPath;
}

}  // namespace kolv
