#include "common/line_splitter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace kolv {
namespace {

// Position of byte in chunk[from, to), or chunk.size() when it is not there.
std::size_t findByte(std::string_view chunk, char byte, std::size_t from, std::size_t to)
{
    if (to > chunk.size())
        to = chunk.size();
    if (from >= to)
        return chunk.size();
    const void* found = std::memchr(chunk.data() + from, byte, to - from);
    return found == nullptr
               ? chunk.size()
               : static_cast<std::size_t>(static_cast<const char*>(found) - chunk.data());
}

}  // namespace

LineSplitter::LineSplitter(std::size_t maxLineBytes) : m_maxLineBytes(maxLineBytes)
{
}

void LineSplitter::keep(std::string_view bytes)
{
    m_lineStarted = true;
    if (m_line.size() < m_maxLineBytes)
        m_line.append(bytes.substr(0, m_maxLineBytes - m_line.size()));
}

bool LineSplitter::endLine(const LineHandler& onLine)
{
    m_stopped = !onLine(m_line);
    m_line.clear();
    m_lineStarted = false;
    return !m_stopped;
}

bool LineSplitter::feed(std::string_view chunk, const LineHandler& onLine)
{
    std::size_t position = 0;
    // Where the next LF is; found once and reused, so that a chunk of many lone CRs is still
    // read in one pass.
    std::size_t nextLf = 0;
    bool lfKnown = false;
    while (!m_stopped && position < chunk.size()) {
        // The LF of a CR LF pair may arrive as the first byte of the next chunk.
        if (m_afterCr) {
            m_afterCr = false;
            if (chunk[position] == '\n') {
                ++position;
                continue;
            }
        }
        if (!lfKnown || nextLf < position) {
            nextLf = findByte(chunk, '\n', position, chunk.size());
            lfKnown = true;
        }
        const auto end = std::min(findByte(chunk, '\r', position, nextLf), nextLf);
        if (end == chunk.size()) {
            keep(chunk.substr(position));
            break;
        }
        keep(chunk.substr(position, end - position));
        m_afterCr = chunk[end] == '\r';
        position = end + 1;
        endLine(onLine);
    }
    return !m_stopped;
}

bool LineSplitter::finish(const LineHandler& onLine)
{
    if (!m_stopped && m_lineStarted)
        endLine(onLine);
    return !m_stopped;
}

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    const LineHandler collect = [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    };
    LineSplitter splitter(text.size());
    splitter.feed(text, collect);
    splitter.finish(collect);
    return lines;
}

}  // namespace kolv
