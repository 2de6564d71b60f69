/*
 * Checks search, which gives the one-based position of a piece within a text, looking from a given
 * start, or 0 when the piece is not found. concatenate and characterFromCode build the texts it
 * searches.
 */
#include "TextFunctions.h"

#include <gtest/gtest.h>

using namespace runtime;

TEST(TextFunctions, SearchGivesTheOneBasedPositionOrZero)
{
    // 13 characters plus the one with code 8 make 14, so code 8 is found at position 14.
    const std::u16string allowed = concatenate(u"-+.0123456789", characterFromCode(8));
    ASSERT_EQ(allowed.size(), 14u);
    struct Case {
        std::int16_t code;
        int expected;
    };
    const Case cases[] = {
        {'-', 1}, {'+', 2}, {'.', 3}, {'0', 4}, {'9', 13}, {8, 14}, {'e', 0},
        {'E', 0}, {' ', 0}, {',', 0}, {13, 0},  {27, 0},   {22, 0}, {0x00B2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(search(1, allowed, characterFromCode(c.code)), c.expected);
    }
}

TEST(TextFunctions, SearchStartsWhereItIsTold)
{
    EXPECT_EQ(search(1, u"abcabc", u"b"), 2);
    EXPECT_EQ(search(3, u"abcabc", u"b"), 5);
    EXPECT_EQ(search(7, u"abcabc", u"b"), 0);
    // A start of 0 gives 0, just as a start past the end does.
    EXPECT_EQ(search(0, u"abcabc", u"b"), 0);
}
