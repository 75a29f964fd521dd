#pragma once
// The state of a check box that a configuration file may set: 0 off, 1 on, 2 grey. Only a file
// brings the grey state; a box in it is written back unchanged until the user changes it.

#include <cstdint>

namespace kolv {

enum class TriState : std::uint8_t { Off = 0, On = 1, Grey = 2 };

}  // namespace kolv
