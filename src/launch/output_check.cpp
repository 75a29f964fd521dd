#include "launch/output_check.h"

#include "common/files.h"
#include "common/regular_file.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace kolv {

std::optional<std::string> outputErrorMessage(const std::string& outputPath, std::size_t shownLimit)
{
    RegularFile file(outputPath, UINTMAX_MAX);
    if (!file.isOpen() || file.length() == 0)
        return std::nullopt;

    std::string shown;
    std::string
        tail;  // the last bytes of the previous piece, so a word split between pieces counts
    std::uintmax_t total = 0;
    bool found = false;
    char buffer[65536];
    long got = 0;
    while (total < kScannedOutputLimit && (got = file.read(buffer, sizeof buffer)) > 0) {
        const std::string_view piece(buffer, static_cast<std::size_t>(got));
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
    // The file may have grown since it was opened; what it holds now is what the line names.
    const auto size = std::max<std::uintmax_t>(fileLength(outputPath).value_or(total), total);
    if (size > shown.size()) {
        shown += "\r\n\r\n[The output is longer: the first " + std::to_string(shown.size()) + " of "
                 + std::to_string(size) + " bytes are shown.]";
    }
    return shown;
}

bool outputBlocked(const std::string& outputPath)
{
    std::error_code error;
    const auto status = std::filesystem::status(outputPath, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

}  // namespace kolv
