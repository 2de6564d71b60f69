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

TEST(PatternFormat, ShowsEveryDecimalADoubleHasAndNoMore)
{
    // The smallest denormal number is 2^-1074 = 5^1074 / 10^1074: exactly 1074 decimals, the
    // digits of 5^1074 (about 4.94e-324), which end in 625 since the exponent is even.
    const double smallest = std::numeric_limits<double>::denorm_min();
    const std::string all = formatPattern(smallest, "0." + std::string(1074, '#'));
    ASSERT_EQ(all.size(), 2u + 1074u);
    EXPECT_EQ(all.substr(0, 2 + 323 + 5), "0." + std::string(323, '0') + "49406");
    EXPECT_EQ(all.substr(all.size() - 3), "625");
    // One decimal fewer drops the final 5, a true half: ...62|5 rounds up to ...63.
    const std::string rounded = formatPattern(smallest, "0." + std::string(1073, '#'));
    EXPECT_EQ(rounded, all.substr(0, all.size() - 3) + "63");
    EXPECT_EQ(formatPattern(0.5, "0." + std::string(1074, '#')), "0.5");

    EXPECT_THROW(formatPattern(0.5, "0." + std::string(1075, '#')), std::invalid_argument);
    EXPECT_THROW(formatPattern(smallest, "0." + std::string(5000, '#')), std::invalid_argument);
}

TEST(PatternFormat, RefusesWhatItCannotFormat)
{
    EXPECT_THROW(formatPattern(1.0, "#,##0.00"), std::invalid_argument);
    EXPECT_THROW(formatPattern(1.0, "0."), std::invalid_argument);
    EXPECT_THROW(formatPattern(std::numeric_limits<double>::infinity(), "0.#####"),
                 std::invalid_argument);
    EXPECT_THROW(formatPattern(std::nan(""), "0.#####"), std::invalid_argument);
}
