#pragma once
// Reading the user's text files line by line without holding more than one line: a file of
// any size, NUL bytes and all, costs a fixed amount of memory.
//
// A line ends at CR LF, at a lone LF or at a lone CR, so files written on any system read the
// same; a final line without an ending counts, an empty file has no line. Bytes other than
// CR and LF, NUL included, stay in the line as they are.

#include "common/regular_file.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kolv {

// Receives one line without its ending; returns false to stop the reading.
using LineHandler = std::function<bool(std::string_view line)>;

// No line of a game list or configuration file comes near this; bytes of a line beyond it
// are dropped (the line still counts as one line), which bounds the memory a hostile file can
// take.
inline constexpr std::size_t MaxKeptLineBytes = 64 * 1024;

// Cuts a byte stream that arrives in pieces into lines.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t maxLineBytes = MaxKeptLineBytes);

    // Hands every line that chunk completes to onLine. Returns false once onLine has asked to
    // stop; from then on nothing more is handed over.
    bool feed(std::string_view chunk, const LineHandler& onLine);
    // The end of the stream: hands over a last line that has no ending.
    bool finish(const LineHandler& onLine);

private:
    bool endLine(const LineHandler& onLine);
    void keep(std::string_view bytes);

    std::string m_line;
    std::size_t m_maxLineBytes;
    bool m_lineStarted = false;
    bool m_afterCr = false;
    bool m_stopped = false;
};

// Reads the file and hands its lines to onLine until the end or until onLine returns false.
// Why nothing was handed on when the file cannot be opened, is not a regular file or is larger
// than the configuration files' bound (a game list is a few KB); None when it was read.
ReadRefusal forEachLineOfFile(const std::string& path, const LineHandler& onLine);

}  // namespace kolv
