#pragma once
// The screenshots of the selected game: the single picture shots/<romset>.jpg, or the pictures
// of the folder shots/<romset>/ shown in turn by the slideshow timer. This is the state and the
// steps; the window loads the pictures and runs the timer.

#include "catalogue/game_list.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolv {

// The outer height of the main window in twips: its controls alone, or with the picture area.
inline constexpr int kWindowHeightWithoutPicture = 2180;
inline constexpr int kPictureAreaHeight = 3240;
int windowHeightTwips(bool hasPicture);

// The name the screenshots of a game line go by: the romset of the slot its number names, or
// "souledgc" for the one entry that shares its romset with another. Nothing when that slot has
// no romset.
std::optional<std::string> screenshotName(const GameList& gameList, std::string_view gameLine);

struct ShotSelection {
    // The pictures to try, best first: the folder's first picture when it has any, then the
    // single screenshot. Image1 shows the first that loads; when none does, it stays empty.
    std::vector<std::string> candidates;
    bool timerRuns = false;  // two or more pictures take turns
};

class Slideshow {
public:
    // A game was selected: Shots rebuilt from its folder, ShotIndex back to 0, the current
    // screenshot path set. An empty game line, or one without a romset, has no pictures.
    ShotSelection select(const std::string& appPath, const GameList& gameList,
                         std::string_view gameLine);

    // A timer tick: the next picture of the turn (the first again after the last), which also
    // becomes the current screenshot path. Nothing when Shots is empty.
    std::optional<std::string> tick();

    // Counted from 1, as ShotIndex counts.
    const std::vector<std::string>& shots() const { return m_shots; }
    int shotIndex() const { return m_shotIndex; }
    // The path last given to the picture area, whether or not it could be loaded.
    const std::string& currentPath() const { return m_currentPath; }

private:
    std::vector<std::string> m_shots;
    int m_shotIndex = 0;
    std::string m_currentPath;
};

}  // namespace kolv
