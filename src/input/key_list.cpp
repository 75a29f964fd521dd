/*
 * Builds the key list once from fixed-width source lines and converts between list positions, scan
 * codes and key texts. keyList parses kKeySources on first use, and every lookup here reads that
 * cached array. FillKeyLists derives a player's defaults in three passes: every selector on the
 * trailing null, then the default marks matched by exact name, then the player's overrides found
 * by name without regard to case. FindKey tries a "k" text as a code before falling back to a
 * name.
 */
#include "input/key_list.h"

#include "common/numbers.h"
#include "common/text.h"

#include <algorithm>
#include <charconv>

namespace kolv {
namespace {

// The list in its source form, in list order: 143 keyboard keys, "null", joystick 1,
// joystick 2 and the trailing "null".
constexpr std::array<std::string_view, kKeyCount> kKeySources = {
    "Escape          01", "1               02", "2               03",  "3               04",
    "4               05", "5               06", "6               07",  "7               08",
    "8               09", "9               0A", "0               0B",  "-               0C",
    "=               0D", "BackSpace       0E", "Tab             0F",  "Q               10",
    "W               11", "E               12", "R               13",  "T               14",
    "Y               15", "U               16", "I               17",  "O               18",
    "P               19", "[               1A", "]               1B",  "Enter           1C",
    "Left Ctrl       1D", "A               1E", "S               1F",  "D               20",
    "F               21", "G               22", "H               23",  "J               24",
    "K               25", "L               26", ";               27",  "'               28",
    "`               29", "Left Shift      2A", "\\               2B", "Z               2C",
    "X               2D", "C               2E", "V               2F",  "B               30",
    "N               31", "M               32", ",               33",  ".               34",
    "/               35", "Right Shift     36", "Gray *          37",  "Left Alt        38",
    "Space           39", "Capital         3A", "F1              3B",  "F2              3C",
    "F3              3D", "F4              3E", "F5              3F",  "F6              40",
    "F7              41", "F8              42", "F9              43",  "F10             44",
    "Numlock         45", "Scroll Lock     46", "Numpad 7        47",  "Numpad 8        48",
    "Numpad 9        49", "Gray -          4A", "Numpad 4        4B",  "Numpad 5        4C",
    "Numpad 6        4D", "Gray +          4E", "Numpad 1        4F",  "Numpad 2        50",
    "Numpad 3        51", "Numpad 0        52", "Numpad .        53",  "< > Or \\ |      56",
    "F11             57", "F12             58", "F13 (Nec PC98)  64",  "F14 (Nec PC98)  65",
    "F15 (Nec PC98)  66", "Kana            70", "/ ? Brazil      73",  "Convert         79",
    "No Convert      7B", "Yen             7D", "Numpad . Brazil 7E",  "Numpad =        8D",
    "Prev Track      90", "At (Nec PC98)   91", "Colon (Nec)     92",  "Underline       93",
    "Kanji           94", "Stop (Nec)      95", "Japan Ax        96",  "Unlabeled       97",
    "Next Track      99", "Gray Enter      9C", "Rcontrol        9D",  "Mute            A0",
    "Calculator      A1", "Play / Pause    A2", "Media Stop      A4",  "Volume -        AE",
    "Volume +        B0", "Web Home        B2", "Numpad ,        B3",  "Gray /          B5",
    "Sysrq           B7", "Right Alt       B8", "Pause           C5",  "Home            C7",
    "End             CF", "Up              C8", "Down            D0",  "Left            CB",
    "Right           CD", "Page Up         C9", "Page Down       D1",  "Insert          D2",
    "Delete          D3", "Left Windows    DB", "Right Windows   DC",  "AppMenu         DD",
    "System Power    DE", "System Sleep    DF", "System Wake     E3",  "Web Search      E5",
    "Web Favorites   E6", "Web Refresh     E7", "Web Stop        E8",  "Web Forward     E9",
    "Web Back        EA", "My Computer     EB", "Mail            EC",  "null            00",
    "j1up            00", "j1left          00", "j1right         00",  "j1down          00",
    "j1b1            00", "j1b2            00", "j1b3            00",  "j1b4            00",
    "j1b5            00", "j1b6            00", "j1b7            00",  "j1b8            00",
    "j1b9            00", "j1b10           00", "j1b11           00",  "j1b12           00",
    "j1b13           00", "j1b14           00", "j1b15           00",  "j1b16           00",
    "j2up            00", "j2left          00", "j2right         00",  "j2down          00",
    "j2b1            00", "j2b2            00", "j2b3            00",  "j2b4            00",
    "j2b5            00", "j2b6            00", "j2b7            00",  "j2b8            00",
    "j2b9            00", "j2b10           00", "j2b11           00",  "j2b12           00",
    "j2b13           00", "j2b14           00", "j2b15           00",  "j2b16           00",
    "null            00",
};

// Indexed by selector: test (1), service (2) and the combo key selector (21) have empty names.
constexpr std::array<std::string_view, kSelectorCount> kControlFileKeys = {
    "coin", "",     "",     "start", "right", "left", "down",  "up",    "btn1",  "btn2",  "btn3",
    "btn4", "btn5", "btn6", "btn7",  "btn8",  "btn9", "btn10", "btn11", "btn12", "btn13", ""};

// marksFor applies Player1 marks only to player 0 and Player2 marks to every other player number.
enum class For { BothPlayers, Player1, Player2 };

// The default marks set while the list is filled: the entry of that name becomes the
// selector's default. Selectors without a mark default to the trailing null.
struct DefaultMark {
    std::string_view name;
    int selector;
    For player;
};

// Both players share coin, start, test, service and buttons 1 to 6. Player 1 adds Q, W and the
// arrow keys, and player 2 adds Y, U and the numpad directions.
constexpr std::array<DefaultMark, 22> kDefaultMarks = {{
    {"5", 0, For::BothPlayers},    {"1", 3, For::BothPlayers},    {"F3", 1, For::BothPlayers},
    {"F2", 2, For::BothPlayers},   {"A", 8, For::BothPlayers},    {"S", 9, For::BothPlayers},
    {"D", 10, For::BothPlayers},   {"Z", 11, For::BothPlayers},   {"X", 12, For::BothPlayers},
    {"C", 13, For::BothPlayers},   {"Q", 14, For::Player1},       {"W", 15, For::Player1},
    {"Up", 7, For::Player1},       {"Down", 6, For::Player1},     {"Left", 5, For::Player1},
    {"Right", 4, For::Player1},    {"Y", 14, For::Player2},       {"U", 15, For::Player2},
    {"Numpad 8", 7, For::Player2}, {"Numpad 4", 5, For::Player2}, {"Numpad 6", 4, For::Player2},
    {"Numpad 2", 6, For::Player2},
}};

// Selections by name made after the defaults, overriding them.
struct NamedSelection {
    int selector;
    std::string_view name;
};

// Buttons 9 to 13 get the keys of buttons 1 to 5, so the second set mirrors the first.
constexpr std::array<NamedSelection, 5> kPlayer1Overrides = {{
    {16, "A"},
    {17, "S"},
    {18, "D"},
    {19, "Z"},
    {20, "X"},
}};

// Player 2 gets its own coin, start and buttons 1 to 6, and its buttons 9 to 13 mirror buttons 1
// to 5, as they do for player 1.
constexpr std::array<NamedSelection, 13> kPlayer2Overrides = {{
    {0, "6"},
    {3, "2"},
    {8, "H"},
    {9, "J"},
    {10, "K"},
    {11, "N"},
    {12, "M"},
    {13, ","},
    {16, "H"},
    {17, "J"},
    {18, "K"},
    {19, "N"},
    {20, "M"},
}};

bool marksFor(For mark, int player)
{
    return mark == For::BothPlayers || (mark == For::Player1) == (player == 0);
}

// The value of a text made only of hexadecimal digits; nothing for an empty text or any other
// character. Values beyond a byte are reported as 256, which no entry has, so that a text of
// any length is read in one pass without overflow.
std::optional<int> hexValue(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        // Saturates instead of growing: "1FF" goes 1, 31, then min(511, 256) = 256, and from there
        // 256 * 16 + digit always clamps back to 256.
        value = std::min(value * 16 + digit, 256);
    }
    return value;
}

std::array<KeyEntry, kKeyCount> buildKeyList()
{
    std::array<KeyEntry, kKeyCount> list;
    for (std::size_t i = 0; i < kKeySources.size(); ++i)
        list[i] = parseKeySource(kKeySources[i]).value_or(KeyEntry{});
    return list;
}

}  // namespace

std::optional<KeyEntry> parseKeySource(std::string_view source)
{
    if (source.size() != 18)
        return std::nullopt;
    const auto code = hexValue(source.substr(16, 2));
    if (!code)
        return std::nullopt;
    return KeyEntry{std::string(trimBlanks(source.substr(0, 16))),
                    static_cast<std::uint8_t>(*code)};
}

const std::array<KeyEntry, kKeyCount>& keyList()
{
    // Built on the first call only, so positions stay fixed for the whole run.
    static const std::array<KeyEntry, kKeyCount> list = buildKeyList();
    return list;
}

std::string_view controlFileKey(int selector)
{
    if (selector < 0 || selector >= kSelectorCount)
        return {};
    return kControlFileKeys[static_cast<std::size_t>(selector)];
}

std::string KeyCode(int position)
{
    if (position < 0 || position >= kKeyCount)
        return "k00";
    const KeyEntry& entry = keyList()[static_cast<std::size_t>(position)];
    if (entry.code != 0) {
        std::array<char, 2> digits{};
        // std::to_chars writes lower-case digits with no leading zero, so after upper-casing
        // Escape (0x01) gives "k1" and Enter (0x1C) gives "k1C". Two characters hold any byte.
        const auto end =
            std::to_chars(digits.data(), digits.data() + digits.size(), entry.code, 16);
        return "k" + toUpperAscii(std::string_view(digits.data(), end.ptr));
    }
    // Only code-0 entries reach here: both "null" entries give "k00", and joystick entries give
    // their own names, such as "j1up".
    if (entry.name == "null")
        return "k00";
    return entry.name;
}

int FindKey(std::string_view text)
{
    // The part after the k must be all hexadecimal. "k1e" reads as 0x1E, the position of "A",
    // while "kana" fails at the n and is then looked up as the name "Kana".
    if (!text.empty() && (text[0] == 'k' || text[0] == 'K')) {
        if (const auto code = hexValue(text.substr(1))) {
            const auto& list = keyList();
            // The first entry with the code wins, so "k00" resolves to kFirstNull (143) and never
            // to the trailing null. A saturated 256 matches no entry.
            for (int i = 0; i < kKeyCount; ++i) {
                if (list[static_cast<std::size_t>(i)].code == *code)
                    return i;
            }
        }
    }
    // Also reached when no entry has the code. "k" alone has an empty hexadecimal part and so
    // finds the entry named K.
    return findKeyByName(text).value_or(0);
}

std::optional<int> findKeyByName(std::string_view name)
{
    const auto& list = keyList();
    // Linear scan that returns the earlier of two equal names, so "null" gives 143.
    for (int i = 0; i < kKeyCount; ++i) {
        if (equalsIgnoreCase(list[static_cast<std::size_t>(i)].name, name))
            return i;
    }
    return std::nullopt;
}

KeySelections FillKeyLists(int player)
{
    KeySelections selections;
    // The trailing null is the starting value, so the combo key selector (21) keeps it.
    selections.fill(kTrailingNull);
    const auto& list = keyList();
    for (int position = 0; position < kKeyCount; ++position) {
        // Marks compare names exactly, with case. A mark whose name matches no entry leaves its
        // selector on the trailing null.
        for (const DefaultMark& mark : kDefaultMarks) {
            if (marksFor(mark.player, player)
                && list[static_cast<std::size_t>(position)].name == mark.name)
                selections[static_cast<std::size_t>(mark.selector)] = position;
        }
    }
    // Overrides run after the marks and find names without regard to case. A name that is not
    // found leaves the earlier value.
    const auto overrides = [&](const auto& table) {
        for (const NamedSelection& pick : table) {
            if (const auto position = findKeyByName(pick.name))
                selections[static_cast<std::size_t>(pick.selector)] = *position;
        }
    };
    if (player == 0)
        overrides(kPlayer1Overrides);
    else
        overrides(kPlayer2Overrides);
    return selections;
}

}  // namespace kolv
