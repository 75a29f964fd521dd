/*
 * Checks the combo help text and addComboKey, which writes a "c<id>=<key>" line into combo text
 * and returns the new text, a caret offset and, when no key is given, a message instead of a
 * change. Each AddCase row gives the text before, the combo id and key text, and the text and
 * caret expected after.
 */
#include "input/combos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kolv {
namespace {

TEST(ComboHelp, EighteenLinesJoinedByLineFeeds)
{
    const std::string text = comboHelpText();
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // Eighteen lines joined give seventeen line feeds, because the text ends on "2=d,,dl,,lb3"
    // with no line end after it.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);
    EXPECT_TRUE(text.starts_with("You can define up to 32 combos\ncombos are available for every "
                                 "player\nSyntax is :\n d   down\n"));
    EXPECT_NE(text.find("\n b1  button 1\n ....\n bn  button n\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with(" , is the separator for each frame\n\nsee below for examples:\n"
                               ";hadoken from left\n1=d,,dr,,rb3\n;hadoken from right\n"
                               "2=d,,dl,,lb3"));
    EXPECT_EQ(std::string_view(kComboHelpTitle), "Combo Definition");
}

struct AddCase {
    const char* what;
    std::string before;
    std::string id;
    std::string key;
    std::string after;
    // The caret is one past the start of a replaced line, or the end of the text when a line is
    // appended: "c1=k2\r\n" is 7 characters, so replacing the c3 line after it gives 8, while
    // appending to empty text gives 8 as the length of "c3=k2F\r\n".
    std::size_t caret;
};

TEST(AddComboKey, AssignsOrReplacesTheComboLine)
{
    const AddCase cases[] = {
        {"empty text", "", "3", "k2F", "c3=k2F\r\n", 8},
        {"replaces the combo's line", "c3=k2F\r\n", "3", "k30", "c3=k30\r\n", 1},
        {"keeps the lines around it", "c1=k2\r\nc3=k2f\r\nc4=j1b2\r\n", "3", "k30",
         "c1=k2\r\nc3=k30\r\nc4=j1b2\r\n", 8},
        {"c11= is no c1=", "c11=k2\r\n", "1", "k3", "c11=k2\r\nc1=k3\r\n", 15},
        {"found without regard to case", "C3=K2F\r\n", "3", "j1b1", "c3=j1b1\r\n", 1},
        {"replaces up to the first line end", "c2=k5 old text\r\nc7=k3\r\n", "2", "k6",
         "c2=k6\r\nc7=k3\r\n", 1},
        {"an unended last line is ended first", "c1=k2", "2", "k3", "c1=k2\r\nc2=k3\r\n", 14},
        {"an unended assignment is replaced", "c1=k2\r\nc2=k4", "2", "k3", "c1=k2\r\nc2=k3\r\n", 8},
        {"combo 32", "", "32", "j2b16", "c32=j2b16\r\n", 11},
    };
    for (const AddCase& c : cases) {
        const ComboAddOutcome outcome = addComboKey(c.before, c.id, c.key);
        EXPECT_TRUE(outcome.added) << c.what;
        EXPECT_EQ(outcome.text, c.after) << c.what;
        EXPECT_EQ(outcome.caret, c.caret) << c.what;
        EXPECT_TRUE(outcome.message.empty()) << c.what;
    }
}

TEST(AddComboKey, NoKeyAsksForOneAndChangesNothing)
{
    // "k00" counts as no key: added is false, the text comes back exactly as passed, unended last
    // line included, and the message names the combo id.
    const ComboAddOutcome outcome = addComboKey("c1=k2\r\nc5", "5", "k00");
    EXPECT_FALSE(outcome.added);
    EXPECT_EQ(outcome.text, "c1=k2\r\nc5");
    EXPECT_EQ(outcome.message, "Please assign a key to the combo 5");
    EXPECT_EQ(kMissingKeyTitle, "KoLv Front End");
}

}  // namespace
}  // namespace kolv
