/*
 * Checks toNumber, which reads the number at the start of a text: one optional sign, digits, and
 * an optional point with decimals. It reads no exponent, no comma and no leading space. When no
 * digit comes first after the sign and point, it reads 0. It rounds to the nearest double with
 * ties to even, keeps the sign of -0, throws Overflow with no point beyond the largest double, and
 * reads tiny values as zero or denormal.
 */
#include "NumberConversion.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using runtime::toNumber;

TEST(NumberConversion, ReadsTheNumberAtTheStartOfTheText)
{
    struct Case {
        const char* text;
        double expected;
    };
    // Reading stops at the first character that cannot continue the number: "1-2.3.4" stops at the
    // '-', and "1e5" at the 'e'. A second sign, as in "--1", leaves no number, so it reads 0.
    const Case cases[] = {
        {"", 0},
        {"-", 0},
        {".", 0},
        {"+", 0},
        {"-.", 0},
        {"abc", 0},
        {" 5", 0},
        {"e5", 0},
        {"0", 0},
        {"1", 1},
        {"-1", -1},
        {"+1.2", 1.2},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"1-2.3.4", 1},
        {"12 34", 12},
        {"1e5", 1},
        {"1,5", 1},
        {"3.0", 3},
        {"--1", 0},
        {"+-1", 0},
        {"0.0001", 0.0001},
        {"1000000001", 1000000001},
        {"-0.0001", -0.0001},
        {"10000000000.0000001", 10000000000.0000001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(toNumber(c.text), c.expected);
    }
}

TEST(NumberConversion, RoundsCorrectlyToTheNearestDouble)
{
    // Long texts decided only by their last digits: the midpoint between 0.3 and the next
    // double is ...6533453693773481063544750213623046875.
    const std::string midpoint = "0.3000000000000000166533453693773481063544750213623046875";
    EXPECT_EQ(toNumber(midpoint), 0.30000000000000004);  // a tie, to the even neighbour
    // Lowering the final digit from 5 to 4 puts the text just below the midpoint, so it rounds
    // down to 0.3.
    EXPECT_EQ(toNumber(midpoint.substr(0, midpoint.size() - 1) + "4"), 0.3);
    EXPECT_EQ(toNumber(midpoint + "1"), 0.30000000000000004);
    // 9007199254740993 is 2^53 + 1, halfway between 2^53 and 2^53 + 2, where doubles are 2 apart.
    // The tie goes to 2^53, whose last mantissa bit is even. Likewise 2^53 + 3 goes to 2^53 + 4.
    EXPECT_EQ(toNumber("9007199254740993"), 9007199254740992.0);  // a tie, to even
    EXPECT_EQ(toNumber("9007199254740995"), 9007199254740996.0);
}

TEST(NumberConversion, KeepsTheSignOfZero)
{
    EXPECT_TRUE(std::signbit(toNumber("-0")));
    EXPECT_FALSE(std::signbit(toNumber("0")));
}

TEST(NumberConversion, RefusesANumberBeyondTheRangeOfADouble)
{
    const std::string fourHundredDigits(400, '9');
    for (const std::string& text :
         {fourHundredDigits, "-" + fourHundredDigits, "1" + std::string(309, '0') + ".5"}) {
        SCOPED_TRACE(text.substr(0, 12));
        try {
            toNumber(text);
            ADD_FAILURE() << "no error";
        } catch (const runtime::RuntimeError& error) {
            EXPECT_EQ(error.kind(), runtime::ErrorKind::Overflow);
            EXPECT_FALSE(error.point());
        }
    }
    // The largest double itself is in range.
    EXPECT_EQ(toNumber("179769313486231570" + std::string(291, '0')), 1.7976931348623157e308);
}

TEST(NumberConversion, ReadsANumberTooSmallForADoubleAsZeroOrDenormal)
{
    EXPECT_EQ(toNumber("0." + std::string(400, '0') + "1"), 0.0);
    // -0.0 equals 0.0 here, so this line checks only the value, not the sign.
    EXPECT_EQ(toNumber("-0." + std::string(400, '0') + "1"), 0.0);
    // 5e-324 rounds to the smallest denormal, 2^-1074, about 4.94e-324.
    EXPECT_EQ(toNumber("0." + std::string(323, '0') + "5"), 4.9406564584124654e-324);
}
