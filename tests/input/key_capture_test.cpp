/*
 * Checks how a captured key press, a symbol and an X key code, is turned into a key list position
 * and an emulator key code. Main-block keys are found by their key code whatever symbol the layout
 * gives, extended keys by their symbol, and keys with no entry give neither a position nor a code.
 * expectRows runs each table row through both functions.
 */
#include "input/key_capture.h"
#include "input/key_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kolv {
namespace {

// X key codes are the kernel's key codes + 8.
constexpr std::uint32_t x(std::uint32_t evdev)
{
    // For example x(1) is 9, the X key code of the row named Escape.
    return evdev + 8;
}

struct Row {
    const char* what;
    // Built in the rows as the symbol first and the X key code second.
    KeyPress press;
    const char* entry;  // the list entry's name; nullptr: no entry
};

void expectRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        const auto position = pressedKeyPosition(row.press);
        // A row without an entry must give no position and no emulator code; a row with one only
        // checks the name at the position.
        if (row.entry == nullptr) {
            EXPECT_FALSE(position) << row.what;
            EXPECT_FALSE(emulatorKeyCode(row.press)) << row.what;
            continue;
        }
        // ASSERT_TRUE returns from expectRows, so the rows after a missing position go unchecked.
        ASSERT_TRUE(position) << row.what;
        EXPECT_EQ(keyList()[static_cast<std::size_t>(*position)].name, row.entry) << row.what;
    }
}

// The keypad rows show the same place naming one entry whether Num Lock gives a digit symbol or a
// cursor symbol.
TEST(KeyCapture, MainBlockKeysGoByPosition)
{
    // Character keys: the symbol does not matter, the key's place does, so a German Z (the
    // US Y key) is "Y", and shifted symbols name the same key.
    expectRows({
        {"Escape", {0xFF1B, x(1)}, "Escape"},
        {"1", {0x31, x(2)}, "1"},
        {"! (shifted 1)", {0x21, x(2)}, "1"},
        {"5", {0x35, x(6)}, "5"},
        {"=", {0x3D, x(13)}, "="},
        {"BackSpace", {0xFF08, x(14)}, "BackSpace"},
        {"Tab", {0xFF09, x(15)}, "Tab"},
        {"Q", {0x71, x(16)}, "Q"},
        {"A on AZERTY (the Q key)", {0x61, x(16)}, "Q"},
        {"German z (the Y key)", {0x7A, x(21)}, "Y"},
        {"Return", {0xFF0D, x(28)}, "Enter"},
        {"Left Ctrl", {0xFFE3, x(29)}, "Left Ctrl"},
        {"A", {0x61, x(30)}, "A"},
        {"grave", {0x60, x(41)}, "`"},
        {"German dead circumflex (the grave key)", {0xFE52, x(41)}, "`"},
        {"Left Shift", {0xFFE1, x(42)}, "Left Shift"},
        {"backslash", {0x5C, x(43)}, "\\"},
        {"Z", {0x7A, x(44)}, "Z"},
        {"/", {0x2F, x(53)}, "/"},
        {"Left Alt", {0xFFE9, x(56)}, "Left Alt"},
        {"Space", {0x20, x(57)}, "Space"},
        {"Caps Lock", {0xFFE5, x(58)}, "Capital"},
        {"F1", {0xFFBE, x(59)}, "F1"},
        {"F10", {0xFFC7, x(68)}, "F10"},
        {"Scroll Lock", {0xFF14, x(70)}, "Scroll Lock"},
        {"keypad 7, Num Lock on", {0xFFB7, x(71)}, "Numpad 7"},
        {"keypad 7, Num Lock off", {0xFF95, x(71)}, "Numpad 7"},
        {"keypad 2, Num Lock off", {0xFF99, x(80)}, "Numpad 2"},
        {"keypad 5, Num Lock off", {0xFF9D, x(76)}, "Numpad 5"},
        {"keypad *", {0xFFAA, x(55)}, "Gray *"},
        {"keypad +", {0xFFAB, x(78)}, "Gray +"},
        {"keypad 0", {0xFFB0, x(82)}, "Numpad 0"},
        {"keypad . as Delete", {0xFF9F, x(83)}, "Numpad ."},
        {"keypad . as comma (German)", {0xFFAE, x(83)}, "Numpad ."},
    });
}

// The kernel codes of these keys, 96 and up, do not follow the list codes, so the symbol picks the
// entry; Right Ctrl at kernel code 97 names "Rcontrol".
TEST(KeyCapture, ExtendedKeysGoByTheirSymbol)
{
    expectRows({
        {"Right Ctrl", {0xFFE4, x(97)}, "Rcontrol"},
        {"keypad Enter", {0xFF8D, x(96)}, "Gray Enter"},
        {"keypad /", {0xFFAF, x(98)}, "Gray /"},
        {"Print Screen", {0xFF61, x(99)}, "Sysrq"},
        {"Right Alt", {0xFFEA, x(100)}, "Right Alt"},
        {"Home", {0xFF50, x(102)}, "Home"},
        {"Up", {0xFF52, x(103)}, "Up"},
        {"Page Up", {0xFF55, x(104)}, "Page Up"},
        {"Left", {0xFF51, x(105)}, "Left"},
        {"Right", {0xFF53, x(106)}, "Right"},
        {"End", {0xFF57, x(107)}, "End"},
        {"Down", {0xFF54, x(108)}, "Down"},
        {"Page Down", {0xFF56, x(109)}, "Page Down"},
        {"Insert", {0xFF63, x(110)}, "Insert"},
        {"Delete", {0xFFFF, x(111)}, "Delete"},
        {"Pause", {0xFF13, x(119)}, "Pause"},
        {"Left Windows", {0xFFEB, x(125)}, "Left Windows"},
        {"Right Windows", {0xFFEC, x(126)}, "Right Windows"},
        {"Menu", {0xFF67, x(127)}, "AppMenu"},
    });
}

TEST(KeyCapture, SpecialKeys)
{
    // Keys whose scan codes are not their place in the kernel's numbering, or that share a
    // place with another key.
    expectRows({
        {"Right Shift", {0xFFE2, x(54)}, "Right Shift"},
        {"Num Lock", {0xFF7F, x(69)}, "Numlock"},
        {"keypad -", {0xFFAD, x(74)}, "Gray -"},
        {"102nd key", {0x3C, x(86)}, "< > Or \\ |"},
        {"F11", {0xFFC8, x(87)}, "F11"},
        {"F12", {0xFFC9, x(88)}, "F12"},
        {"F11 key giving no symbol", {0, x(87)}, "F11"},
        {"F12 key giving no symbol", {0, x(88)}, "F12"},
    });
}

TEST(KeyCapture, JapaneseKeys)
{
    // Each key is found from its key code alone as well, as the rows with symbol 0 show.
    expectRows({
        {"Henkan", {0xFF23, x(92)}, "Convert"},
        {"Muhenkan", {0xFF22, x(94)}, "No Convert"},
        {"Hiragana/Katakana", {0xFF27, x(93)}, "Kana"},
        {"Henkan key giving no symbol", {0, x(92)}, "Convert"},
        {"Muhenkan key giving no symbol", {0, x(94)}, "No Convert"},
        {"Hiragana/Katakana key giving no symbol", {0, x(93)}, "Kana"},
    });
}

TEST(KeyCapture, KeysWithoutAnEntryAreNotGuessed)
{
    // AltGr on the Left Alt key gives nothing, so a symbol with no entry outweighs a place that
    // has one; X code 8 is kernel code 0, and X code 0 is no key at all.
    expectRows({
        {"AltGr", {0xFE03, x(100)}, nullptr},
        {"AltGr on the Left Alt key", {0xFE03, x(56)}, nullptr},
        {"Level 5 shift on the 102nd key", {0xFE11, x(86)}, nullptr},
        {"Multi_key (Compose)", {0xFF20, x(127)}, nullptr},
        {"keypad =", {0xFFBD, x(117)}, nullptr},
        {"volume up (a media key)", {0x1008FF13, x(115)}, nullptr},
        {"a character key beyond the keypad", {0x7C, x(124)}, nullptr},
        {"key code 84, unused", {0, x(84)}, nullptr},
        {"key code below the kernel's", {0, 8}, nullptr},
        {"no key code at all", {0x61, 0}, nullptr},
    });
}

TEST(KeyCapture, EveryListedCodeNamesItsEntry)
{
    // Each code the conversion can give has an entry, so nothing is found by accident at 0.
    for (std::uint32_t evdev = 1; evdev <= 83; ++evdev) {
        const auto code = emulatorKeyCode({0x61, x(evdev)});
        ASSERT_TRUE(code) << evdev;
        EXPECT_EQ(*code, evdev);
        const auto position = pressedKeyPosition({0x61, x(evdev)});
        ASSERT_TRUE(position) << evdev;
        EXPECT_EQ(keyList()[static_cast<std::size_t>(*position)].code, evdev);
    }
}

}  // namespace
}  // namespace kolv
