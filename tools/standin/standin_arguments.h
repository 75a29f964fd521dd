#pragma once
// The stand-in emulator's command line: the game number followed by the two file options, in
// any order, as the front end passes them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolv::standin {

inline constexpr std::string_view kConfigOption = "--use-config-file=";
inline constexpr std::string_view kRendererOption = "--use-renderer-cfg-file=";

struct StandinArguments {
    // The first argument that is not an option, exactly as given; empty when there is none.
    std::optional<std::string> gameText;
    std::optional<std::string> coreFile;
    std::optional<std::string> rendererFile;
    // One text per argument that could not be used: unknown options, options without a file,
    // further game numbers.
    std::vector<std::string> problems;
};

// Reads the arguments after the program name. A file option may hold its path in double
// quotes; a later option of the same kind replaces an earlier one.
StandinArguments parseArguments(const std::vector<std::string>& arguments);

// One start's whole argument vector (the program name first) as an unambiguous record: the
// number of arguments in decimal, then each argument, each of them ended by a NUL byte. Records
// appended one after another can be told apart, whatever bytes the arguments hold.
std::string argumentsRecord(const std::vector<std::string>& arguments);

// text without one pair of surrounding double quotes; unchanged when it has none.
std::string_view withoutQuotes(std::string_view text);

// The game number of a decimal text made of digits only; nothing for any other text or a
// number too large to be a game.
std::optional<int> parseGameNumber(std::string_view text);

}  // namespace kolv::standin
