#pragma once
// The gamepads, read through SDL while a press capture runs. SDL is loaded when a reader is
// made and let go when it ends; without the library, or without pads, there is simply
// nothing to read.

#include "input/pad_capture.h"

#include <memory>
#include <vector>

namespace kolv {

// SDL's name on every distribution.
inline constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";

class PadReader {
public:
    // Loads the library of that name and starts its joystick support.
    explicit PadReader(const char* library = kSdlLibrary);
    ~PadReader();
    PadReader(const PadReader&) = delete;
    PadReader& operator=(const PadReader&) = delete;

    // Whether SDL could be loaded and its joystick support started.
    bool available() const;

    // Every pad's inputs now, in SDL's device order (the first pad is joystick 1).
    std::vector<PadState> read();

private:
    struct Sdl;
    std::unique_ptr<Sdl> m_sdl;
};

}  // namespace kolv
