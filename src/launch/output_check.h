#pragma once
// The check of the emulator's output two seconds after a launch: an error shows as the capital
// word "ERROR" anywhere in output.txt, and then the whole output is shown to the player.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolv {

// The word that marks an error in the emulator's output, in capitals only.
inline constexpr std::string_view kErrorWord = "ERROR";

// How much of the output a message shows at most; an emulator that floods its output must not
// make the message box (or the front end) unusable.
inline constexpr std::size_t kShownOutputLimit = 64 * 1024;

// How much of the output is searched for the word at most: what an emulator writes in the two
// seconds of the wait is far less, and a flooded or huge output.txt must not hold the window
// for more than a moment.
inline constexpr std::uintmax_t kScannedOutputLimit = 8 * 1024 * 1024;

// The message text when the output holds "ERROR": the whole output, or its first shownLimit
// bytes followed by a line that says how much was left out. Nothing when there is no such word,
// or the file is absent, empty or unreadable. The file is read in pieces, so a huge output
// costs no more memory than the part shown.
std::optional<std::string> outputErrorMessage(const std::string& outputPath,
                                              std::size_t shownLimit = kShownOutputLimit);

// True when something that is not a file (a folder, a FIFO) stands where the output goes, so
// the emulator's output could not be collected and the player must be told.
bool outputBlocked(const std::string& outputPath);

}  // namespace kolv
