#pragma once
// Where a line of text ends, in one place for every file the program reads: a stream is cut
// into lines without holding more than one line, so a file of any size, NUL bytes and all,
// costs a fixed amount of memory; a text already held whole is cut the same way.
//
// A line ends at CR LF, at a lone LF or at a lone CR, so files written on any system read the
// same; a final line without an ending counts, an empty file has no line. Bytes other than
// CR and LF, NUL included, stay in the line as they are.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// The lines of a text held whole, without their endings, cut as the splitter cuts them.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace kolv
