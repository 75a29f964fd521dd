#pragma once
// Test options of the stand-in, taken from the environment: KOLV_STANDIN_EXIT_AFTER_MS quits
// after that many milliseconds (0: right after the report, without a window),
// KOLV_STANDIN_FLOOD_BYTES prints that many bytes of filler before the report,
// KOLV_STANDIN_ARGUMENTS_FILE names a file that each start appends its argument vector to,
// KOLV_STANDIN_DESCRIPTORS_FILE one that it writes its inherited open descriptors to, and
// KOLV_STANDIN_PLAYS_ON_ERROR adds an "ERROR: " line with its text to the report of a start that
// goes on all the same, as an emulator does with an error it can play on with.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kolv::standin {

inline constexpr std::string_view kExitAfterVariable = "KOLV_STANDIN_EXIT_AFTER_MS";
inline constexpr std::string_view kFloodVariable = "KOLV_STANDIN_FLOOD_BYTES";
inline constexpr std::string_view kArgumentsFileVariable = "KOLV_STANDIN_ARGUMENTS_FILE";
inline constexpr std::string_view kPlaysOnErrorVariable = "KOLV_STANDIN_PLAYS_ON_ERROR";
inline constexpr std::string_view kDescriptorsFileVariable = "KOLV_STANDIN_DESCRIPTORS_FILE";

struct StandinOptions {
    std::optional<std::uint64_t> exitAfterMs;
    std::uint64_t floodBytes = 0;
    std::optional<std::string> argumentsFile;
    std::optional<std::string> playsOnError;
    std::optional<std::string> descriptorsFile;
    std::string warnings;  // one line per variable that could not be used, for standard error
};

// The text of the variable name, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

StandinOptions readOptions(const EnvironmentLookup& lookup);

// A count made of decimal digits only; nothing for any other text or an overflow.
std::optional<std::uint64_t> parseCount(std::string_view text);

// Bytes offset to offset + count of an endless filler text made of one 64-byte line repeated
// (dots ended by '\n'), so that it can be written in pieces. Never holds "ERROR".
std::string floodText(std::uint64_t offset, std::size_t count);

}  // namespace kolv::standin
