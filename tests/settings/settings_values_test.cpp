/*
 * Checks how setting texts become typed values. Check states and list positions become 16-bit
 * numbers, intervals become timer values and booleans come from words or numbers. readIsOne is
 * checked separately. Each table pairs an input text with its expected result, where nullopt means
 * the text is rejected.
 */
#include "settings/settings_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kolv {
namespace {

TEST(SettingConversions, CheckStatesAreWholeSixteenBitNumbers)
{
    // Surrounding spaces are allowed and fractions are rounded, with halves going to even: "1.5"
    // gives 2 and "0.5" gives 0. Trailing text such as "1x", or a value outside the 16-bit range
    // such as 70000, gives nullopt.
    const std::pair<std::string, std::optional<std::int16_t>> cases[] = {
        {"0", 0},
        {"1", 1},
        {" 2 ", 2},
        {"1.5", 2},
        {"0.5", 0},
        {"-1", -1},
        {"", std::nullopt},
        {"on", std::nullopt},
        {"1x", std::nullopt},
        {"70000", std::nullopt},
    };
    for (const auto& [text, state] : cases)
        EXPECT_EQ(readCheckState(text), state) << '"' << text << '"';
}

TEST(SettingConversions, ListPositionTakesTheLeadingNumber)
{
    // Unlike check states, only the leading number counts: "12 games" gives 12, and text with no
    // number gives 0. "2.5" gives 2, so the fraction is cut rather than rounded. 40000 does not
    // fit in 16 bits and gives nullopt.
    const std::pair<std::string, std::optional<std::int16_t>> cases[] = {
        {"5", 5}, {"-1", -1}, {"12 games", 12},        {"abc", 0},
        {"", 0},  {"2.5", 2}, {"40000", std::nullopt},
    };
    for (const auto& [text, position] : cases)
        EXPECT_EQ(readListPosition(text), position) << '"' << text << '"';
}

TEST(SettingConversions, IntervalMustFitTheTimer)
{
    // Values from 0 to 65535 are accepted. 65536, negatives, words and empty text give nullopt.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"5000", 5000},       {"0", 0},
        {"65535", 65535},     {"65536", std::nullopt},
        {"-1", std::nullopt}, {"fast", std::nullopt},
        {"", std::nullopt},   {"250.4", 250},
    };
    for (const auto& [text, interval] : cases)
        EXPECT_EQ(readTimerInterval(text), interval) << '"' << text << '"';
}

TEST(SettingConversions, BooleansAcceptWordsInAnyCaseAndNumbers)
{
    // "true" and "false" are matched in any letter case. Any nonzero number counts as true, so
    // "-3" is true. Other words, and words with extra letters, are rejected.
    const std::pair<std::string, std::optional<bool>> cases[] = {
        {"True", true},        {"false", false},   {"TRUE", true},
        {"1", true},           {"-3", true},       {"0", false},
        {"yes", std::nullopt}, {"", std::nullopt}, {"Truex", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(readBoolean(text), value) << '"' << text << '"';
    EXPECT_EQ(booleanText(true), "True");
    EXPECT_EQ(booleanText(false), "False");
}

TEST(SettingConversions, TrainerStartsOnlyForTheNumberOne)
{
    // Only a numeric value of 1 counts, including " 1.0 ". "True" is refused here even though
    // readBoolean accepts it.
    EXPECT_TRUE(readIsOne("1"));
    EXPECT_TRUE(readIsOne(" 1.0 "));
    EXPECT_FALSE(readIsOne("0"));
    EXPECT_FALSE(readIsOne("2"));
    EXPECT_FALSE(readIsOne("True"));
    EXPECT_FALSE(readIsOne(""));
}

}  // namespace
}  // namespace kolv
