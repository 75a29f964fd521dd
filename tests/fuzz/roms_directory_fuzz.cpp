// The roms line of kolv.cfg: the folder read from the file must be the folder read from the
// same text in memory, the first roms line alone must give the same folder as the whole text,
// and the folder always ends with '/'.

#include "catalogue/roms_directory.h"
#include "common/text.h"
#include "common/text_lines.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kolv;
    static const fuzz::ScratchFolder scratch;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string fromText = romsDirectoryFromConfig(text, scratch.path());
    fuzz::check(!fromText.empty() && fromText.back() == '/', "the roms folder ends with '/'",
                fromText);

    scratch.write("kolv.cfg", text);
    fuzz::check(GetRomsDirectory(scratch.path()) == fromText,
                "the file and its text give the same roms folder", GetRomsDirectory(scratch.path()),
                fromText);

    // The lines outlive the loop: the first roms line is looked at after it.
    const std::vector<std::string> lines = splitLines(text);
    std::string_view firstRomsLine;
    for (const std::string_view line : lines) {
        // The readers keep the first MaxKeptLineBytes of a line; a longer one proves nothing.
        if (line.size() > MaxKeptLineBytes)
            return 0;
        if (romsDirectoryOfLine(line)) {
            firstRomsLine = line;
            break;
        }
    }
    fuzz::check(romsDirectoryFromConfig(firstRomsLine, scratch.path()) == fromText,
                "the first roms line decides",
                romsDirectoryFromConfig(firstRomsLine, scratch.path()), fromText);
    return 0;
}
