#include "standin_options.h"

#include <gtest/gtest.h>

#include <map>

namespace kolv::standin {
namespace {

// Feeds readOptions a lookup over a map instead of the process environment; the returned pointers
// live as long as the map, which outlives the readOptions call.
StandinOptions optionsFrom(const std::map<std::string, std::string>& environment)
{
    return readOptions([&](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
}

TEST(StandinOptions, ReadsTheVariables)
{
    // With nothing set, every optional is empty, the flood is zero bytes and there are no
    // warnings.
    const StandinOptions none = optionsFrom({});
    EXPECT_EQ(none.exitAfterMs, std::nullopt);
    EXPECT_EQ(none.floodBytes, 0u);
    EXPECT_EQ(none.argumentsFile, std::nullopt);
    EXPECT_EQ(none.playsOnError, std::nullopt);
    EXPECT_EQ(none.descriptorsFile, std::nullopt);
    EXPECT_EQ(none.warnings, "");

    const StandinOptions set = optionsFrom({{"KOLV_STANDIN_EXIT_AFTER_MS", "0"},
                                            {"KOLV_STANDIN_FLOOD_BYTES", "100000"},
                                            {"KOLV_STANDIN_ARGUMENTS_FILE", "/tmp/a b/args"},
                                            {"KOLV_STANDIN_DESCRIPTORS_FILE", "/tmp/fds"},
                                            {"KOLV_STANDIN_PLAYS_ON_ERROR", "no sound"}});
    // An exit delay of 0 is a value of its own, not the same as an unset variable.
    EXPECT_EQ(set.exitAfterMs, 0u);
    EXPECT_EQ(set.floodBytes, 100000u);
    EXPECT_EQ(set.argumentsFile, "/tmp/a b/args");
    EXPECT_EQ(set.descriptorsFile, "/tmp/fds");
    EXPECT_EQ(set.playsOnError, "no sound");
    EXPECT_EQ(set.warnings, "");
}

// An unusable value is treated as unset. The warning names the variable, and for counts it also
// quotes the rejected text.
TEST(StandinOptions, UnusableValueIsIgnoredWithAWarning)
{
    const StandinOptions options = optionsFrom({{"KOLV_STANDIN_EXIT_AFTER_MS", "soon"},
                                                {"KOLV_STANDIN_FLOOD_BYTES", "-5"},
                                                {"KOLV_STANDIN_ARGUMENTS_FILE", ""},
                                                {"KOLV_STANDIN_DESCRIPTORS_FILE", ""}});
    EXPECT_EQ(options.exitAfterMs, std::nullopt);
    EXPECT_EQ(options.floodBytes, 0u);
    EXPECT_EQ(options.argumentsFile, std::nullopt);
    EXPECT_EQ(options.descriptorsFile, std::nullopt);
    EXPECT_NE(options.warnings.find("KOLV_STANDIN_ARGUMENTS_FILE ignored"), std::string::npos);
    EXPECT_NE(options.warnings.find("KOLV_STANDIN_DESCRIPTORS_FILE ignored"), std::string::npos);
    EXPECT_NE(options.warnings.find("KOLV_STANDIN_EXIT_AFTER_MS ignored: 'soon'"),
              std::string::npos);
    EXPECT_NE(options.warnings.find("KOLV_STANDIN_FLOOD_BYTES ignored: '-5'"), std::string::npos);
}

TEST(StandinOptions, CountIsDecimalDigitsOnly)
{
    // The whole uint64 range is accepted, up to 18446744073709551615, while one more is rejected.
    // Exponents, blanks and units are rejected too.
    const std::vector<std::pair<std::string, std::optional<std::uint64_t>>> cases = {
        {"0", 0u},
        {"250", 250u},
        {"18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", std::nullopt},
        {"", std::nullopt},
        {"1e3", std::nullopt},
        {" 5", std::nullopt},
        {"5ms", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseCount(text), expected) << "'" << text << "'";
}

// floodText(offset, count) yields exactly count bytes taken from position offset of one endless
// text. That is why two pieces split anywhere join back into the whole.
TEST(StandinOptions, FloodTextHasTheExactLengthAndJoinsAcrossPieces)
{
    for (const std::size_t count : {0u, 1u, 63u, 64u, 65u, 1000u})
        EXPECT_EQ(floodText(0, count).size(), count);

    const std::string whole = floodText(0, 1000);
    for (const std::size_t split : {1u, 63u, 64u, 100u, 999u})
        EXPECT_EQ(floodText(0, split) + floodText(split, 1000 - split), whole) << split;

    // The text is made of 64-byte lines, and each full line holds its only line break at index 63.
    for (std::size_t line = 0; line + 64 <= whole.size(); line += 64) {
        EXPECT_EQ(whole[line + 63], '\n');
        EXPECT_EQ(whole.substr(line, 64).find('\n'), 63u);
    }
}

}  // namespace
}  // namespace kolv::standin
