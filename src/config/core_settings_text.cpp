/*
 * Reads and writes the text of kolv.cfg for CoreSettings. Reading splits the text into lines and
 * passes each to applyLine, which looks its key up in kKeys. Depending on the row's action, the
 * line sets the roms directory, a switch, or a number box together with its mark. Writing puts one
 * comment line first, then walks the LineRow tables in order: the common lines always, then the
 * processor lines under a version with processor options, else only the slow geometry line. A
 * marked number is written only while its mark is on.
 */
#include "common/clock.h"
#include "common/line_splitter.h"
#include "common/numbers.h"
#include "common/text.h"
#include "config/core_settings.h"
#include "config/file_header.h"
#include "config/short_path.h"
#include "emulator/emulator_facts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kolv {
namespace {

enum class Action { RomsDirectory, Switch, Number };

struct KeyRow {
    std::string_view key;
    Action action;
    int index;  // the Check1 or Text1 index the line sets
};

// Searched front to back without regard to case. Several keys share an index, so whichever of
// their lines comes last in the file decides the value.
constexpr std::array<KeyRow, 16> kKeys = {{
    {"roms-directory", Action::RomsDirectory, 0},
    {"use-sound", Action::Switch, 0},
    {"sound-filter-enable", Action::Switch, 1},
    {"sound-filter-cutoff", Action::Number, 2},
    {"sound-surround-lite-enable", Action::Switch, 3},
    // An older spelling of the multiplier's key; the writer uses only the one after it.
    {"sound-surround_lite-multiplier", Action::Number, 4},
    {"sound-surround-lite-multiplier", Action::Number, 4},
    {"sound-stereo-exciter", Action::Switch, 5},
    {"use-fast-mem", Action::Switch, 6},
    {"use-fast-ram-lookup", Action::Switch, 7},
    {"code-buffer-size", Action::Number, 8},
    {"use-interpreter", Action::Switch, 9},
    // Both geometry keys set the one geometry switch, whatever the version.
    {"use-fast-geometry", Action::Switch, 10},
    {"use-slow-geometry", Action::Switch, 10},
    {"trop-buffer-size", Action::Number, 11},
    {"disable-self-mod-check", Action::Switch, 12},
}};

// Path writes the short form of the roms directory, and YesNo writes "yes" or "no". Number always
// writes the box text; MarkedNumber writes it only while the switch at the same index is on.
enum class LineKind { Path, YesNo, Number, MarkedNumber };

struct LineRow {
    std::string_view option;
    LineKind kind;
    int index;
};

// Lines 2 to 8, every version.
constexpr std::array<LineRow, 7> kCommonLines = {{
    {"roms-directory", LineKind::Path, 0},
    {"use-sound", LineKind::YesNo, 0},
    {"sound-filter-enable", LineKind::YesNo, 1},
    // Written whatever its mark says.
    {"sound-filter-cutoff", LineKind::Number, 2},
    {"sound-surround-lite-enable", LineKind::YesNo, 3},
    {"sound-surround-lite-multiplier", LineKind::MarkedNumber, 4},
    {"sound-stereo-exciter", LineKind::YesNo, 5},
}};

constexpr std::array<LineRow, 7> kProcessorLines = {{
    {"use-fast-mem", LineKind::YesNo, 6},
    {"use-fast-ram-lookup", LineKind::YesNo, 7},
    {"code-buffer-size", LineKind::MarkedNumber, 8},
    {"use-interpreter", LineKind::YesNo, 9},
    {"use-fast-geometry", LineKind::YesNo, 10},
    {"trop-buffer-size", LineKind::MarkedNumber, 11},
    {"disable-self-mod-check", LineKind::YesNo, 12},
}};

// Under later versions the geometry switch is written under this key alone. The processor lines
// are left out of the file even though their values are still held.
constexpr std::array<LineRow, 1> kLaterVersionLines = {{
    {"use-slow-geometry", LineKind::YesNo, 10},
}};

const KeyRow* findKey(std::string_view key)
{
    const auto it = std::find_if(kKeys.begin(), kKeys.end(), [key](const KeyRow& row) {
        return equalsIgnoreCase(row.key, key);
    });
    return it == kKeys.end() ? nullptr : &*it;
}

void applyRomsDirectory(std::string_view value, CoreSettings& settings)
{
    // A lone quote counts as both the opening and the closing one and leaves nothing.
    if (!value.empty() && value.front() == '"' && value.back() == '"')
        value = value.size() < 2 ? std::string_view{} : value.substr(1, value.size() - 2);
    // An empty value, as from "--roms-directory=" or a bare pair of quotes, keeps the directory
    // already held.
    if (!value.empty())
        settings.setRomsDirectory(std::string(value));
}

void applyNumber(CoreNumber number, std::string_view value, CoreSettings& settings)
{
    auto text = coreNumberText(value);
    if (!text)
        return;
    // The mark is set before the text because editNumber leaves the mark alone when the box
    // already holds that text. This way "--code-buffer-size=8192" still turns the mark on while
    // the box holds "8192".
    settings.setCheck(markOf(number), true);
    settings.editNumber(number, std::move(*text));
}

void applyLine(std::string_view line, CoreSettings& settings)
{
    // The comment line and any other line without the leading "--", or without an "=" after it,
    // are skipped.
    if (line.substr(0, 2) != "--")
        return;
    const std::size_t equals = line.find('=', 2);
    if (equals == std::string_view::npos)
        return;
    // Keys and values count without regard to case; only the roms directory keeps its value,
    // and it keeps it in lower case.
    const KeyRow* row = findKey(trimBlanks(line.substr(2, equals - 2)));
    if (row == nullptr)
        return;
    const std::string_view value = trimBlanks(line.substr(equals + 1));
    switch (row->action) {
    case Action::RomsDirectory:
        applyRomsDirectory(toLowerAscii(value), settings);
        break;
    case Action::Switch:
        // Only "yes", in any case, turns a switch on; any other value, the empty one included,
        // turns it off.
        settings.setCheck(static_cast<CoreCheck>(row->index), equalsIgnoreCase(value, "yes"));
        break;
    case Action::Number:
        applyNumber(static_cast<CoreNumber>(row->index), value, settings);
        break;
    }
}

std::string lineValue(const LineRow& row, const CoreSettings& settings)
{
    switch (row.kind) {
    case LineKind::Path:
        return GetShortPath(settings.romsDirectory());
    case LineKind::YesNo:
        return settings.check(static_cast<CoreCheck>(row.index)) ? "yes" : "no";
    case LineKind::Number:
    case LineKind::MarkedNumber:
        break;
    }
    // Both number kinds give the box text as held; whether the line is written at all is decided
    // in appendLines.
    return settings.number(static_cast<CoreNumber>(row.index));
}

template <std::size_t N>
void appendLines(const std::array<LineRow, N>& rows, const CoreSettings& settings,
                 std::string& text)
{
    for (const LineRow& row : rows) {
        if (row.kind == LineKind::MarkedNumber
            && !settings.check(static_cast<CoreCheck>(row.index)))
            continue;
        text += "--";
        text += row.option;
        text += '=';
        text += lineValue(row, settings);
        text += "\r\n";
    }
}

}  // namespace

void CoreSettings::readText(std::string_view text)
{
    // A hand-edited file may end its lines with a lone LF; every ending counts, so that such
    // a file is not read as one long line.
    for (const std::string_view line : splitLines(text))
        applyLine(line, *this);
}

std::optional<std::string> coreNumberText(std::string_view value)
{
    return plainDecimalText(leadingNumberBlanksSkipped(value));
}

std::string CoreSettings::writeText(const std::tm& now) const
{
    const CoreSettings& settings = *this;
    // No front-end name is given, so the header takes createdWithText's default name.
    std::string text = ";" + createdWithText(now) + "\r\n";
    appendLines(kCommonLines, settings, text);
    if (settings.hasProcessorOptions())
        appendLines(kProcessorLines, settings, text);
    else
        appendLines(kLaterVersionLines, settings, text);
    return text;
}

}  // namespace kolv
