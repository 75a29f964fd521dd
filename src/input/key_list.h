#pragma once
// The one list of key entries that every key selector of the controller dialog holds, the
// selectors' default entries per player, and the conversions between a list position and the
// key text that stands for it in controller.cfg.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolv {

struct KeyEntry {
    std::string name;       // what a selector shows; joystick names also go into the file
    std::uint8_t code = 0;  // keyboard scan code; 0 for "null" and every joystick input
};

inline constexpr int kKeyCount = 185;
inline constexpr int kFirstNull = 143;               // "null" as found by name or by "k00"
inline constexpr int kTrailingNull = kKeyCount - 1;  // "null" again, the last position
inline constexpr int kSelectorCount = 22;            // cmbKey(0) to cmbKey(21)
inline constexpr int kControlCount = 21;             // selectors 0 to 20 stand for controls
inline constexpr int kComboKeySelector = 21;         // picks the key of a combo
// The selectors of the controls, in the order of the dialog's control array.
inline constexpr int kCoinSelector = 0;
inline constexpr int kTestSelector = 1;
inline constexpr int kServiceSelector = 2;
inline constexpr int kStartSelector = 3;
inline constexpr int kRightSelector = 4;
inline constexpr int kLeftSelector = 5;
inline constexpr int kDownSelector = 6;
inline constexpr int kUpSelector = 7;
inline constexpr int kFirstButtonSelector = 8;  // btn1; btn2 to btn13 follow

// The selector of button 1 to 13.
constexpr int buttonSelector(int button)
{
    return kFirstButtonSelector + button - 1;
}

// Selections of the 22 selectors, as list positions.
using KeySelections = std::array<int, kSelectorCount>;

// An entry from its 18-character source form: the name padded with blanks to 16 characters,
// then the code as two hexadecimal digits. Nothing when the text has another form.
std::optional<KeyEntry> parseKeySource(std::string_view source);

// The 185 entries in list order.
const std::array<KeyEntry, kKeyCount>& keyList();

// The name a control has in controller.cfg ("coin", "start", "btn1" ...); "" for test,
// service and the combo key selector, which have none of their own.
std::string_view controlFileKey(int selector);

// The key text of the entry at a position: "k" + upper-case hexadecimal code for a keyboard
// key, "k00" for either "null", the name for a joystick input. "k00" for a position outside
// the list, which stands for no key at all.
std::string KeyCode(int position);

// The position a key text names ("k1e", "K2F", "j1up", "kana"); 0 ("Escape") when it names
// none. Every selector holds the same list, so the answer does not depend on the selector.
int FindKey(std::string_view text);

// The first position whose name equals the text without regard to case.
std::optional<int> findKeyByName(std::string_view name);

// The selections after filling the selectors for player 0 or 1: the player's Keyboard
// layout, the combo key selector on the trailing null.
KeySelections FillKeyLists(int player);

}  // namespace kolv
