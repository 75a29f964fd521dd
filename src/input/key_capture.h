#pragma once
// Which key list entry a key pressed on this desktop is, as the emulator sees that key through
// Wine's X11 keyboard driver: the same key code, so what the player presses is what the
// emulator reads.

#include <cstdint>
#include <optional>

namespace kolv {

// A key press as the X server reports it.
struct KeyPress {
    std::uint32_t keysym = 0;   // the key's symbol with the modifiers in force
    std::uint32_t keycode = 0;  // the X key code: the kernel's (evdev) key code + 8
};

// The keyboard code (DirectInput's: scan code set 1, extended keys at 0x80 + code) the
// emulator gets for the key; nothing for a key the list has no entry for, which is never
// guessed.
std::optional<std::uint8_t> emulatorKeyCode(KeyPress press);

// The key list position of that code; nothing when there is none.
std::optional<int> pressedKeyPosition(KeyPress press);

}  // namespace kolv
