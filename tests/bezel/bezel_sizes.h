#pragma once
// The emulator's three window sizes, as the bezel tests name them.

#include "bezel/bezel_layout.h"

namespace kolv::test {

inline constexpr BezelSize k640{640, 480};
inline constexpr BezelSize k800{800, 600};
inline constexpr BezelSize k1024{1024, 768};

}  // namespace kolv::test
