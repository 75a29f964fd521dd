/*
 * Holds the fixed table of toggle keys and converts between a code and its list position by
 * walking that table. Positions are indexes into kToggleKeys. Code 0 at position 0 is what both
 * lookups give when they find nothing.
 */
#include "input/toggle_keys.h"

namespace kolv {
namespace {

// "BackSpace " ends in a blank and code 89 is a lower-case "y": both are the names the
// dialog has always shown, kept as they are.
constexpr std::array<ToggleKey, kToggleKeyCount> kToggleKeys = {{
    {"none", 0},
    {"BackSpace ", 8},
    {"Tab", 9},
    {"Clear", 12},
    {"Return", 13},
    {"Shift", 16},
    {"Control", 17},
    {"Menu", 18},
    {"Pause", 19},
    {"Capital", 20},
    {"Escape", 27},
    {"SpaceBar", 32},
    {"PageUp", 33},
    {"PageDown", 34},
    {"End", 35},
    {"Home", 36},
    {"LeftArrow", 37},
    {"UpArrow", 38},
    {"RightArrow", 39},
    {"DownArrow", 40},
    {"Select", 41},
    {"Print", 42},
    {"Execute", 43},
    {"PrintScreen", 44},
    {"Insert", 45},
    {"Delete", 46},
    {"Help", 47},
    {"0", 48},
    {"1", 49},
    {"2", 50},
    {"3", 51},
    {"4", 52},
    {"5", 53},
    {"6", 54},
    {"7", 55},
    {"8", 56},
    {"9", 57},
    {"A", 65},
    {"B", 66},
    {"C", 67},
    {"D", 68},
    {"E", 69},
    {"F", 70},
    {"G", 71},
    {"H", 72},
    {"I", 73},
    {"J", 74},
    {"K", 75},
    {"L", 76},
    {"M", 77},
    {"N", 78},
    {"O", 79},
    {"P", 80},
    {"Q", 81},
    {"R", 82},
    {"S", 83},
    {"T", 84},
    {"U", 85},
    {"V", 86},
    {"W", 87},
    {"X", 88},
    {"y", 89},
    {"Z", 90},
    {"LeftWin", 91},
    {"RightWin", 92},
    {"AppsWin", 93},
    {"Sleep", 95},
    {"NUMPAD0", 96},
    {"NUMPAD1", 97},
    {"NUMPAD2", 98},
    {"NUMPAD3", 99},
    {"NUMPAD4", 100},
    {"NUMPAD5", 101},
    {"NUMPAD6", 102},
    {"NUMPAD7", 103},
    {"NUMPAD8", 104},
    {"NUMPAD9", 105},
    {"NP_MULTIPLY", 106},
    {"NP_ADD", 107},
    {"NP_SEPARATOR", 108},
    {"NP_SUBTRACT", 109},
    {"NP_DECIMAL", 110},
    {"NP_DIVIDE", 111},
    {"F1", 112},
    {"F2", 113},
    {"F3", 114},
    {"F4", 115},
    {"F5", 116},
    {"F6", 117},
    {"F7", 118},
    {"F8", 119},
    {"F9", 120},
    {"F10", 121},
    {"F11", 122},
    {"F12", 123},
    {"NumLock", 144},
    {"ScrollLock", 145},
}};

}  // namespace

// Returns the table itself, so callers fill their lists in its order.
const std::array<ToggleKey, kToggleKeyCount>& toggleKeys()
{
    return kToggleKeys;
}

// A linear search that stops at the first match. A code the table lacks, such as 60 between "9"
// (57) and "A" (65), gives 0, the same answer as code 0 itself. Code 65 gives 37, the position of
// "A".
int FindToggleKey(int code)
{
    for (std::size_t position = 0; position < kToggleKeys.size(); ++position) {
        if (kToggleKeys[position].code == code)
            return static_cast<int>(position);
    }
    return 0;
}

int toggleKeyCode(int position)
{
    // A negative position, or one past the end, gives 0, the "none" code, so a stored position out
    // of range reads as no key. toggleKeyCode(37) is 65.
    if (position < 0 || static_cast<std::size_t>(position) >= kToggleKeys.size())
        return 0;
    return kToggleKeys[static_cast<std::size_t>(position)].code;
}

}  // namespace kolv
