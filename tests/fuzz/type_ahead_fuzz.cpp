// Type-ahead over a list of game lines: the answer must be the first matching line after the
// selection, wrapping round to the top (the selected line itself comes last), or the selection
// itself when nothing matches or the key is no letter or digit. Checked against a plain scan.

#include "catalogue/type_ahead.h"
#include "fuzz_support.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool matches(const std::string& line, char key)
{
    const std::size_t blank = line.find(' ');
    const std::size_t title = blank == std::string::npos ? 0 : blank + 1;
    return title < line.size() && upperAscii(line[title]) == upperAscii(key);
}

int scan(const std::vector<std::string>& lines, int selected, char key)
{
    const bool letterOrDigit =
        (key >= '0' && key <= '9') || (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
    if (!letterOrDigit)
        return selected;
    const int count = static_cast<int>(lines.size());
    std::vector<int> order;
    for (int i = selected + 1; selected >= 0 && i < count; ++i)
        order.push_back(i);
    for (int i = 0; i < count; ++i)
        order.push_back(i);
    for (const int i : order) {
        if (matches(lines[static_cast<std::size_t>(i)], key))
            return i;
    }
    return selected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const char key = provider.ConsumeIntegral<char>();
    const int count = provider.ConsumeIntegralInRange(0, 64);
    std::vector<std::string> lines;
    for (int i = 0; i < count && provider.remaining_bytes() > 0; ++i)
        lines.push_back(provider.ConsumeRandomLengthString(32));
    const int lineCount = static_cast<int>(lines.size());
    int selected = provider.ConsumeIntegralInRange(-1, lineCount);
    // Each key press starts from the line the previous one chose.
    for (int press = 0; press < 3; ++press) {
        const int position = kolv::typeAheadPosition(lines, selected, key);
        kolv::fuzz::check(position == scan(lines, selected, key), "type-ahead position");
        selected = position;
    }
    return 0;
}
