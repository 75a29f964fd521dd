#pragma once
// Combos: the help message with the definition syntax and the rule by which "&Add" gives a
// combo number a key in a player's combo keys text ("c" + number + "=" + key text lines).

#include "common/shown_text.h"
#include "emulator/emulator_facts.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kolv {

inline constexpr int kComboCount = 32;  // combo numbers 1 to 32

inline constexpr const char* kComboHelpTitle = KOLV_TEXT("Combo Definition");
// The lines that explain are texts a person reads; the syntax and its examples are not.
inline constexpr std::array<const char*, 18> kComboHelpLines = {
    KOLV_TEXT("You can define up to 32 combos"),
    KOLV_TEXT("combos are available for every player"),
    KOLV_TEXT("Syntax is :"),
    KOLV_TEXT(" d   down"),
    KOLV_TEXT(" u   up"),
    KOLV_TEXT(" r   right"),
    KOLV_TEXT(" l   left"),
    KOLV_TEXT(" s   start"),
    KOLV_TEXT(" b1  button 1"),
    " ....",
    KOLV_TEXT(" bn  button n"),
    KOLV_TEXT(" , is the separator for each frame"),
    "",
    KOLV_TEXT("see below for examples:"),
    KOLV_TEXT(";hadoken from left"),
    "1=d,,dr,,rb3",
    KOLV_TEXT(";hadoken from right"),
    "2=d,,dl,,lb3",
};

// The help lines joined by a single line feed each.
std::string comboHelpText();

// Title of the message that asks for a key.
inline constexpr std::string_view kMissingKeyTitle = kApplicationTitle;

struct ComboAddOutcome {
    bool added = false;
    std::string text;       // the combo keys text afterwards (unchanged when nothing was added)
    std::size_t caret = 0;  // where the text caret goes, a byte offset into text
    std::string message;    // the message to show when no key was chosen, in English
};

// The message when no key was chosen: %1 the combo number.
inline constexpr const char* kMissingComboKey = KOLV_TEXT("Please assign a key to the combo %1");

// Gives combo comboId the key keyText in a player's combo keys text (lines ending in CR LF).
// "k00" (no key) adds nothing and asks for a key. Otherwise the first "c<id>=" found without
// regard to case is overwritten up to its line end; when there is none the line is appended.
ComboAddOutcome addComboKey(std::string_view comboKeys, std::string_view comboId,
                            std::string_view keyText);

}  // namespace kolv
