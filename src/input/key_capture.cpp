#include "input/key_capture.h"

#include "input/key_list.h"

#include <algorithm>
#include <array>

namespace kolv {
namespace {

struct CodeOf {
    std::uint32_t from;  // a keysym, or an evdev key code
    std::uint8_t code;
};

// Keys whose symbols are no characters (0xFFxx) are known by their symbol, whatever key of the
// keyboard carries it; extended keys at 0x80 + their scan code.
constexpr std::array<CodeOf, 70> kNonCharacterKeys = {{
    {0xFF08, 0x0E},  // BackSpace
    {0xFF09, 0x0F},  // Tab
    {0xFF0D, 0x1C},  // Return
    {0xFF13, 0xC5},  // Pause
    {0xFF14, 0x46},  // Scroll_Lock
    {0xFF1B, 0x01},  // Escape
    {0xFF22, 0x7B},  // Muhenkan
    {0xFF23, 0x79},  // Henkan_Mode
    {0xFF27, 0x70},  // Hiragana_Katakana
    {0xFF50, 0xC7},  // Home
    {0xFF51, 0xCB},  // Left
    {0xFF52, 0xC8},  // Up
    {0xFF53, 0xCD},  // Right
    {0xFF54, 0xD0},  // Down
    {0xFF55, 0xC9},  // Prior (Page Up)
    {0xFF56, 0xD1},  // Next (Page Down)
    {0xFF57, 0xCF},  // End
    {0xFF61, 0xB7},  // Print
    {0xFF63, 0xD2},  // Insert
    {0xFF67, 0xDD},  // Menu
    {0xFF7F, 0x45},  // Num_Lock
    {0xFF8D, 0x9C},  // KP_Enter
    {0xFF95, 0x47},  // KP_Home
    {0xFF96, 0x4B},  // KP_Left
    {0xFF97, 0x48},  // KP_Up
    {0xFF98, 0x4D},  // KP_Right
    {0xFF99, 0x50},  // KP_Down
    {0xFF9A, 0x49},  // KP_Prior
    {0xFF9B, 0x51},  // KP_Next
    {0xFF9C, 0x4F},  // KP_End
    {0xFF9D, 0x4C},  // KP_Begin
    {0xFF9E, 0x52},  // KP_Insert
    {0xFF9F, 0x53},  // KP_Delete
    {0xFFAA, 0x37},  // KP_Multiply
    {0xFFAB, 0x4E},  // KP_Add
    {0xFFAD, 0x4A},  // KP_Subtract
    {0xFFAE, 0x53},  // KP_Decimal
    {0xFFAF, 0xB5},  // KP_Divide
    {0xFFB0, 0x52},  // KP_0
    {0xFFB1, 0x4F},  // KP_1
    {0xFFB2, 0x50},  // KP_2
    {0xFFB3, 0x51},  // KP_3
    {0xFFB4, 0x4B},  // KP_4
    {0xFFB5, 0x4C},  // KP_5
    {0xFFB6, 0x4D},  // KP_6
    {0xFFB7, 0x47},  // KP_7
    {0xFFB8, 0x48},  // KP_8
    {0xFFB9, 0x49},  // KP_9
    {0xFFBE, 0x3B},  // F1
    {0xFFBF, 0x3C},  // F2
    {0xFFC0, 0x3D},  // F3
    {0xFFC1, 0x3E},  // F4
    {0xFFC2, 0x3F},  // F5
    {0xFFC3, 0x40},  // F6
    {0xFFC4, 0x41},  // F7
    {0xFFC5, 0x42},  // F8
    {0xFFC6, 0x43},  // F9
    {0xFFC7, 0x44},  // F10
    {0xFFC8, 0x57},  // F11
    {0xFFC9, 0x58},  // F12
    {0xFFE1, 0x2A},  // Shift_L
    {0xFFE2, 0x36},  // Shift_R
    {0xFFE3, 0x1D},  // Control_L
    {0xFFE4, 0x9D},  // Control_R
    {0xFFE5, 0x3A},  // Caps_Lock
    {0xFFE9, 0x38},  // Alt_L
    {0xFFEA, 0xB8},  // Alt_R
    {0xFFEB, 0xDB},  // Super_L
    {0xFFEC, 0xDC},  // Super_R
    {0xFFFF, 0xD3},  // Delete
}};

// Character keys are known by where they sit: up to the keypad's "." the kernel's key code is
// the scan code itself; beyond it only these.
constexpr std::uint32_t kLastScanCodeKey = 83;
constexpr std::array<CodeOf, 6> kKeysBeyondTheKeypad = {{
    {86, 0x56},  // the key left of Z on ISO keyboards (102nd key)
    {87, 0x57},  // F11
    {88, 0x58},  // F12
    {92, 0x79},  // Henkan
    {93, 0x70},  // Hiragana/Katakana
    {94, 0x7B},  // Muhenkan
}};

constexpr std::uint32_t kEvdevOffset = 8;  // X key codes are the kernel's plus 8
constexpr std::uint32_t kNonCharacterFirst = 0xFF00;
constexpr std::uint32_t kNonCharacterLast = 0xFFFF;
// The ISO shift, latch and lock keys (AltGr and the level 5 shift among them) choose
// characters: the emulator has no key of theirs.
constexpr std::uint32_t kIsoLocksFirst = 0xFE01;
constexpr std::uint32_t kIsoLocksLast = 0xFE13;

std::optional<std::uint8_t> lookUp(const auto& table, std::uint32_t from)
{
    const auto row = std::find_if(table.begin(), table.end(),
                                  [from](const CodeOf& r) { return r.from == from; });
    if (row == table.end())
        return std::nullopt;
    return row->code;
}

std::optional<std::uint8_t> codeByPosition(std::uint32_t keycode)
{
    if (keycode <= kEvdevOffset)
        return std::nullopt;
    const std::uint32_t evdev = keycode - kEvdevOffset;
    if (evdev <= kLastScanCodeKey)
        return static_cast<std::uint8_t>(evdev);
    return lookUp(kKeysBeyondTheKeypad, evdev);
}

}  // namespace

std::optional<std::uint8_t> emulatorKeyCode(KeyPress press)
{
    if (press.keysym >= kNonCharacterFirst && press.keysym <= kNonCharacterLast)
        return lookUp(kNonCharacterKeys, press.keysym);
    if (press.keysym >= kIsoLocksFirst && press.keysym <= kIsoLocksLast)
        return std::nullopt;
    return codeByPosition(press.keycode);
}

std::optional<int> pressedKeyPosition(KeyPress press)
{
    const auto code = emulatorKeyCode(press);
    if (!code)
        return std::nullopt;
    const auto& list = keyList();
    const auto entry =
        std::find_if(list.begin(), list.end(), [&](const KeyEntry& e) { return e.code == *code; });
    if (entry == list.end())
        return std::nullopt;
    return static_cast<int>(entry - list.begin());
}

}  // namespace kolv
