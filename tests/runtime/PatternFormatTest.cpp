#include "PatternFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

using runtime::formatPattern;

TEST(PatternFormat, FormatsWithAtMostFiveDecimals)
{
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {9.3039128, "9.30391"},
        {0.4597, "0.4597"},  // trailing zeros dropped
        {0.01, "0.01"},
        {2.0, "2"},  // no lone separator
        {126335.7789912, "126335.77899"},
        {-0.17103, "-0.17103"},
        {0.015625, "0.01563"},  // an exact half: away from zero
        {-0.015625, "-0.01563"},
        {0.000005, "0.00001"},  // the double just above the half
        {0.0000049999, "0"},
        {0.999996, "1"},  // carries into the integer part
        {-9.999996, "-10"},
        {99999.999995, "100000"},
        {0.0, "0"},
        {-0.0, "0"},       // no sign on zero
        {-0.000001, "0"},  // rounds to zero: no sign either
        {-0.000004, "0"},
        {1e-320, "0"},
        {1234567890123456789.0, "1234567890123456768"},  // every digit of the integer part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatPattern(c.value, "0.#####"), c.expected);
    }
}

TEST(PatternFormat, WritesAllTheDigitsOfAHugeValue)
{
    const std::string text = formatPattern(1.8793066549812712e302, "0.#####");
    EXPECT_EQ(text.size(), 303u);
    EXPECT_EQ(text.substr(0, 6), "187930");
    EXPECT_EQ(formatPattern(std::numeric_limits<double>::max(), "0.#####").size(), 309u);
}

TEST(PatternFormat, HonoursTheNumberOfDecimalsOfThePattern)
{
    EXPECT_EQ(formatPattern(2.5, "0"), "3");
    EXPECT_EQ(formatPattern(3.14159, "0.##"), "3.14");
    EXPECT_EQ(formatPattern(3.14159, "0.#"), "3.1");
}

TEST(PatternFormat, RefusesWhatItCannotFormat)
{
    EXPECT_THROW(formatPattern(1.0, "#,##0.00"), std::invalid_argument);
    EXPECT_THROW(formatPattern(1.0, "0."), std::invalid_argument);
    EXPECT_THROW(formatPattern(std::numeric_limits<double>::infinity(), "0.#####"),
                 std::invalid_argument);
    EXPECT_THROW(formatPattern(std::nan(""), "0.#####"), std::invalid_argument);
}
