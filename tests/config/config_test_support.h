#pragma once
// What the configuration files' tests share: the emulator folder's path, the game whose own
// copies they make, the moment their files are written at, and long texts.

#include "common/clock.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <string_view>

namespace kolv::test {

inline constexpr const char* kAppPath = "/emu/";
inline constexpr const char* kGame = "12 Kikaioh (JP)";
inline const std::tm kNow = makeLocalTime(2026, 12, 12, 22, 8, 50);
inline const FixedClock kClock(kNow);

// length bytes of any value, the same for the same seed.
inline std::string binaryJunk(std::size_t length, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::string junk(length, '\0');
    for (char& c : junk)
        c = static_cast<char>(random() & 0xFF);
    return junk;
}

// piece, times times over.
inline std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text.append(piece);
    return text;
}

}  // namespace kolv::test
