#include "launch/output_check.h"

#include "common/files.h"

#include <fstream>
#include <string_view>

namespace kolv {
namespace {

constexpr std::string_view kErrorWord = "ERROR";

}  // namespace

std::optional<std::string> outputErrorMessage(const std::string& outputPath,
                                              std::size_t shownLimit)
{
    if (!FileExists(outputPath))
        return std::nullopt;
    std::ifstream in(outputPath, std::ios::binary);
    if (!in)
        return std::nullopt;

    std::string shown;
    std::string tail;  // the last bytes of the previous piece, so a word split between pieces counts
    std::uintmax_t total = 0;
    bool found = false;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer).gcount() > 0) {
        const std::string_view piece(buffer, static_cast<std::size_t>(in.gcount()));
        total += piece.size();
        if (shown.size() < shownLimit)
            shown.append(piece.substr(0, shownLimit - shown.size()));
        if (!found) {
            const std::string window = tail + std::string(piece);
            found = window.find(kErrorWord) != std::string::npos;
            tail = window.substr(window.size() - std::min(window.size(), kErrorWord.size() - 1));
        }
        if (found && shown.size() >= shownLimit)
            break;  // the rest is neither shown nor needed for the check
    }
    if (!found)
        return std::nullopt;
    // A read that stopped early leaves bytes unread only when the stream holds more.
    const bool unread = !in.eof() && in.peek() != std::char_traits<char>::eof();
    if (total > shown.size() || unread) {
        const auto size = fileLength(outputPath).value_or(total);
        shown += "\r\n\r\n[The output is longer: the first " + std::to_string(shown.size())
                 + " of " + std::to_string(size) + " bytes are shown.]";
    }
    return shown;
}

}  // namespace kolv
