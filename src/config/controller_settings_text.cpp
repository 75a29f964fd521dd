// The text of controller.cfg. Reading: section heads, the [combos] block, key lines and the
// bare key texts of the sequential form. Writing: header, [General] block for recent plug-ins,
// then the sectioned body or the 21 bare key texts of the sequential form.

#include "common/clock.h"
#include "common/line_splitter.h"
#include "common/numbers.h"
#include "common/text.h"
#include "config/controller_settings.h"
#include "config/file_header.h"
#include "emulator/emulator_facts.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kolv {
namespace {

constexpr int kBothPlayers = -1;  // the [all] section

struct ControlKey {
    std::string_view key;
    int control;
};

constexpr std::array<ControlKey, 8> kControlKeys = {{
    {"coin", kCoinSelector},
    {"test", kTestSelector},
    {"services", kServiceSelector},
    {"start", kStartSelector},
    {"right", kRightSelector},
    {"left", kLeftSelector},
    {"down", kDownSelector},
    {"up", kUpSelector},
}};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t toSize(int index)
{
    return static_cast<std::size_t>(index);
}

}  // namespace

// Walks the lines once; owns the reading state (section and sequence counter) so that the
// settings class keeps only what the dialog shows.
class ControllerReader {
public:
    ControllerReader(ControllerSettings& settings, std::string_view text)
        : m_settings(settings), m_lines(splitLines(text))
    {
    }

    void run()
    {
        std::size_t index = 0;
        while (index < m_lines.size()) {
            // Lines are compared without regard to case rather than lowered first, so that a
            // huge line is not copied; only what is kept (combo key lines) is lowered.
            const std::string_view line = trimBlanks(m_lines[index]);
            if (line.starts_with(';')) {
                ++index;
            } else if (line.find('[') != std::string_view::npos) {
                index = sectionHead(line, index);
            } else {
                keyLine(line);
                ++index;
            }
        }
    }

private:
    // Handles the head at index and returns the index of the next line to read.
    std::size_t sectionHead(std::string_view head, std::size_t index)
    {
        if (!equalsIgnoreCase(head, "[combos]")) {
            setSection(head, equalsIgnoreCase);
            return index + 1;
        }
        // The head that ends a [combos] block is taken exactly as written (case and blanks
        // count), and may open another block.
        do {
            index = comboBlock(index + 1);
            if (index >= m_lines.size())
                return index;
            head = m_lines[index];
        } while (head == "[combos]");
        setSection(head, [](std::string_view a, std::string_view b) { return a == b; });
        return index + 1;
    }

    template <typename Equal>
    void setSection(std::string_view head, Equal equal)
    {
        if (equal(head, "[player1]"))
            m_section = 0;
        else if (equal(head, "[player2]"))
            m_section = 1;
        else if (equal(head, "[all]"))
            m_section = kBothPlayers;
    }

    // Reads the definitions from index on up to the next line holding "["; returns its index.
    std::size_t comboBlock(std::size_t index)
    {
        std::vector<std::string_view> block;
        for (; index < m_lines.size() && m_lines[index].find('[') == std::string_view::npos;
             ++index)
            block.push_back(trimBlanks(m_lines[index]));
        // The writer follows the definitions with an empty line; dropping empty lines at the
        // block's end keeps them from growing at every reading and writing. A block of empty
        // lines only keeps one, so that the combo keys are still written with it.
        const bool onlyEmpty = !block.empty() && block.back().empty()
                               && std::all_of(block.begin(), block.end(),
                                              [](std::string_view line) { return line.empty(); });
        while (!block.empty() && block.back().empty())
            block.pop_back();
        std::string definitions;
        for (const std::string_view line : block) {
            definitions += line;
            definitions += kLineEnd;
        }
        if (onlyEmpty)
            definitions = kLineEnd;
        m_settings.m_comboDefinitions = std::move(definitions);
        return index;
    }

    void keyLine(std::string_view line)
    {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            if (!line.empty())
                sequentialLine(line);
            return;
        }
        m_settings.m_sectioned = true;
        const std::string_view key = trimBlanks(line.substr(0, equals));
        const std::string_view value = trimBlanks(line.substr(equals + 1));
        for (const ControlKey& control : kControlKeys) {
            if (equalsIgnoreCase(key, control.key))
                return assign(control.control, FindKey(value));
        }
        if (equalsIgnoreCase(key, "usekaillera")) {
            if (const auto choice = leadingInt16(value); choice && *choice >= 0 && *choice <= 2)
                m_settings.m_kaillera = *choice;
        } else if (equalsIgnoreCase(key, "usemm")) {
            // A value beyond 16 bits leaves the entry as it was.
            if (const auto number = leadingInt16(value); number && m_section != kBothPlayers)
                m_settings.m_useMM[toSize(m_section)] = *number;
        } else if (equalsIgnoreCase(key, "autofire")) {
            autoFire(value);
        } else if (startsWithIgnoreCase(line, "btn")) {
            if (const auto n = leadingInt16(line.substr(3)))
                assign(buttonSelector(*n), FindKey(value));
        } else if (line.size() > 1 && (line[0] == 'c' || line[0] == 'C') && isDigit(line[1])) {
            if (m_section != kBothPlayers) {
                m_settings.m_comboKeys[toSize(m_section)] += toLowerAscii(line);
                m_settings.m_comboKeys[toSize(m_section)] += kLineEnd;
            }
        }
    }

    void sequentialLine(std::string_view line)
    {
        if (m_sequence < kControlCount)
            assign(m_sequence, FindKey(line));
        if (m_sequence <= kControlCount)
            ++m_sequence;  // stops counting once past the last control
    }

    // Flags named in the value: "all" anywhere sets all 14; otherwise each "b" + k + "b"
    // (k from 1 to 13, the value followed by one more "b") sets flag k - 1.
    void autoFire(std::string_view value)
    {
        if (m_section == kBothPlayers)
            return;
        auto& flags = m_settings.m_flags[toSize(m_section)];
        if (containsAll(value)) {
            flags.fill(true);
            return;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (lower(value[i]) != 'b')
                continue;
            if (const int button = buttonAfter(value, i + 1); button > 0)
                flags[toSize(button - 1)] = true;
        }
    }

    static bool containsAll(std::string_view value)
    {
        for (std::size_t i = 0; i + 3 <= value.size(); ++i) {
            if (lower(value[i]) == 'a' && lower(value[i + 1]) == 'l' && lower(value[i + 2]) == 'l')
                return true;
        }
        return false;
    }

    static char lower(char c)
    {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }

    // The button number 1 to 13 written at value[from] and followed by "b" or by the end of
    // the value (where the searched text has its extra "b"); 0 when there is none.
    static int buttonAfter(std::string_view value, std::size_t from)
    {
        std::size_t end = from;
        while (end < value.size() && end - from < 3 && isDigit(value[end]))
            ++end;
        const std::string_view digits = value.substr(from, end - from);
        if (digits.empty() || digits.size() > 2 || digits[0] == '0')
            return 0;
        if (end < value.size() && lower(value[end]) != 'b')
            return 0;
        const int button =
            digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
        return button <= ControllerSettings::kButtonCount ? button : 0;
    }

    void assign(int control, int position)
    {
        if (control < 0 || control >= kControlCount)
            return;
        for (int player = 0; player < ControllerSettings::kPlayerCount; ++player) {
            if (m_section == kBothPlayers || m_section == player)
                m_settings.m_keys[toSize(player)][toSize(control)] = position;
        }
    }

    ControllerSettings& m_settings;
    std::vector<std::string> m_lines;
    int m_section = 0;
    int m_sequence = 0;
};

void ControllerSettings::readText(const std::optional<std::string_view>& fileText,
                                  const ControllerPluginFacts& facts)
{
    *this = ControllerSettings();
    for (PlayerKeys& keys : m_keys)
        keys.fill(kTrailingNull);
    // An empty text is an empty file, which counts as no file at all.
    if (fileText && !fileText->empty()) {
        ControllerReader(*this, *fileText).run();
        m_currentPlayer = kNoPlayer;
    }
    // With nothing read player 1 is still current, so showing stores the Keyboard layout
    // that the selectors hold as player 1's keys; player 2 keeps no keys.
    showPlayer(0);
    setBoxesFromFacts(facts);
}

// ---------------------------------------------------------------------------------------------
// Writing

namespace {

// The short date and the time, one blank between them. The order year-month-day reads the
// same everywhere, so the date is never taken for another one.
// Appends text and a line end.
void line(std::string& out, std::string_view text)
{
    out += text;
    out += kLineEnd;
}

std::string autoFireLine(const ControllerSettings::PlayerFlags& flags)
{
    if (flags[toSize(ControllerSettings::kAllButtonsFlag)])
        return "autofire=all";
    std::string buttons;
    for (int button = 0; button < ControllerSettings::kButtonCount; ++button) {
        if (flags[toSize(button)])
            buttons += "b" + std::to_string(button + 1);
    }
    return buttons.empty() ? std::string() : "autofire=" + buttons;
}

// Controls of a player block in file order: coin, start, the directions, btn1 to btn13.
constexpr bool writtenInPlayerBlock(int control)
{
    return control != kTestSelector && control != kServiceSelector;
}

}  // namespace

std::string ControllerSettings::writeText(const std::tm& now, const std::string& appPath,
                                          const std::optional<std::tm>& pluginDate) const
{
    std::string out;
    line(out, ";" + createdWithText(now, "Kolv Front End"));
    line(out, ";Home Page: " + std::string(kFrontEndHomePage));
    line(out, "; ");
    if (pluginReadsGeneralBlock(pluginDate)) {
        line(out, "[General]");
        line(out, ";file to output controller messages and errors");
        line(out, "output = \"" + withoutLineBreaks(appPath) + "pmerror.txt\"");
        line(out, ";indicate if controller will fail or not if a config error occured");
        line(out, "NOERROR = 1");
        line(out, "");
    }
    if (m_sectioned)
        return out + sectionedBody();
    // The sequential form holds the selections of the player shown, nothing else.
    for (int control = 0; control < kControlCount; ++control)
        line(out, KeyCode(m_selections[toSize(control)]));
    return out;
}

std::string ControllerSettings::sectionedBody() const
{
    std::string out;
    if (!m_comboDefinitions.empty()) {
        line(out, "[combos]");
        line(out, m_comboDefinitions);
        line(out, "");
    }
    line(out, "[all]");
    if (m_kaillera != 0)
        line(out, "usekaillera=" + std::to_string(m_kaillera));
    line(out, "test=" + KeyCode(m_keys[0][toSize(kTestSelector)]));
    line(out, "services=" + KeyCode(m_keys[0][toSize(kServiceSelector)]));
    line(out, "");
    for (int player = 0; player < kPlayerCount; ++player)
        out += playerBlock(player);
    return out;
}

std::string ControllerSettings::playerBlock(int player) const
{
    std::string out;
    line(out, "[player" + std::to_string(player + 1) + "]");
    if (const std::string autoFire = autoFireLine(m_flags[toSize(player)]); !autoFire.empty())
        line(out, autoFire);
    if (m_useMM[toSize(player)] != 0)
        line(out, "useMM=" + std::to_string(m_useMM[toSize(player)]));
    for (int control = 0; control < kControlCount; ++control) {
        const std::string key = KeyCode(m_keys[toSize(player)][toSize(control)]);
        if (writtenInPlayerBlock(control) && key != "k00")
            line(out, std::string(controlFileKey(control)) + "=" + key);
    }
    if (!m_comboDefinitions.empty()) {
        line(out, m_comboKeys[toSize(player)]);
        line(out, "");
    }
    line(out, "");
    return out;
}

}  // namespace kolv
