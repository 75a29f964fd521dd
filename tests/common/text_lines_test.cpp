/*
 * Checks LineSplitter, which takes text in pieces and hands each line to a LineHandler. It ends
 * lines at LF, CR LF or a lone CR, even when a CR and its LF arrive in different pieces. Also
 * covers splitLines for text held whole, and forEachLineOfFile, which reports through ReadRefusal.
 */
#include "common/text_lines.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolv {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// Feeds text in pieces of the given size (0: whole) and collects the lines.
Lines splitInPieces(const std::string& text, std::size_t piece, std::size_t maxLineBytes)
{
    Lines lines;
    const LineHandler collect = [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    };
    LineSplitter splitter(maxLineBytes);
    // Piece 0 means a single feed of the whole text; the max keeps the step above zero, so at +=
    // step always advances.
    const std::size_t step = piece == 0 ? std::max<std::size_t>(text.size(), 1) : piece;
    for (std::size_t at = 0; at < text.size(); at += step)
        splitter.feed(std::string_view(text).substr(at, step), collect);
    // finish hands over a last line that had no line end, such as the d in a\nb\r\nc\rd.
    splitter.finish(collect);
    return lines;
}

TEST(LineSplitter, LineEndsWhereverThePiecesBreak)
{
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r", {"a"}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\0b\n\0"s, {"a\0b"s, "\0"s}},
        {"tab\there \n", {"tab\there "}},
    };
    for (const auto& c : cases) {
        // Pieces of 1, 2 and 3 bytes put a CR and its LF into different feeds in several cases,
        // and the pair must still make only one line end.
        for (const std::size_t piece : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in pieces of " << piece);
            EXPECT_EQ(splitInPieces(c.text, piece, MaxKeptLineBytes), c.lines);
        }
        EXPECT_EQ(splitLines(c.text), c.lines) << "held whole: \"" << c.text << '"';
    }
}

TEST(LineSplitter, OverlongLineIsCutButStillOneLine)
{
    const std::string longLine(10 * 1024 * 1024, 'x');
    for (const std::size_t piece : {0, 4096, 65536}) {
        // With a 16-byte limit, the 10 MiB line is cut to its first 16 bytes, and the rest up to
        // CR LF is dropped rather than turned into further lines.
        const Lines lines = splitInPieces(longLine + "\r\nnext", piece, 16);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], std::string(16, 'x'));
        EXPECT_EQ(lines[1], "next");
    }
    // A text held whole is already in memory: its lines are kept whole.
    EXPECT_EQ(splitLines(longLine + "\r\nnext"), (Lines{longLine, "next"}));
}

TEST(LineSplitter, StopsWhenTheReaderHasEnough)
{
    Lines lines;
    const LineHandler firstTwo = [&lines](std::string_view line) {
        lines.emplace_back(line);
        return lines.size() < 2;
    };
    LineSplitter splitter;
    // Once the handler returns false, this and every later feed and finish return false without
    // calling it again, so c and d are never collected.
    EXPECT_FALSE(splitter.feed("a\nb\nc\n", firstTwo));
    EXPECT_FALSE(splitter.feed("d\n", firstTwo));
    EXPECT_FALSE(splitter.finish(firstTwo));
    EXPECT_EQ(lines, (Lines{"a", "b"}));
}

TEST(LinesOfFile, ReadsAFileAndReportsOneThatCannotBeOpened)
{
    test::TempFolder folder;
    Lines lines;
    const LineHandler collect = [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    };
    // Longer than one read, with a CR LF pair split across two reads.
    const std::string first(64 * 1024 - 1, 'a');
    const std::string path = folder.write("list.txt", first + "\r\nb\rc");
    EXPECT_EQ(forEachLineOfFile(path, collect), ReadRefusal::None);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[1], "b");
    EXPECT_EQ(lines[2], "c");

    lines.clear();
    // A missing file gives Absent, and the handler is called for no line.
    EXPECT_EQ(forEachLineOfFile(folder / "none.txt", collect), ReadRefusal::Absent);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace kolv
