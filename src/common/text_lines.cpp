#include "common/text_lines.h"

namespace kolv {

ReadRefusal forEachLineOfFile(const std::string& path, const LineHandler& onLine)
{
    RegularFile file(path, kConfigFileLimit);
    if (!file.isOpen())
        return file.refusal();
    LineSplitter splitter;
    std::string buffer(64 * 1024, '\0');
    // The bound holds for a file that grows while it is read, too.
    for (std::uintmax_t total = 0; total <= kConfigFileLimit;) {
        const long got = file.read(buffer.data(), buffer.size());
        if (got <= 0)
            break;
        total += static_cast<std::uintmax_t>(got);
        if (!splitter.feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)), onLine))
            return ReadRefusal::None;
    }
    splitter.finish(onLine);
    return ReadRefusal::None;
}

}  // namespace kolv
