#include "PatternFormat.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace runtime {

namespace {

// A double has at most 309 digits before its point and 1074 after it (the smallest denormal
// number is 2^-1074), so its exact decimal expansion needs no more than these.
constexpr std::size_t exactDecimals = 1074;
constexpr std::size_t exactLength = 309 + 1 + exactDecimals;

// The number of "#" after the point of a pattern "0" or "0.#...#". A pattern asking for more
// decimals than the exact expansion carries is refused: there is nothing to show in them.
std::size_t decimalsOf(std::string_view pattern)
{
    if (pattern == "0")
        return 0;
    if (pattern.size() < 3 || pattern.substr(0, 2) != "0."
        || pattern.find_first_not_of('#', 2) != std::string_view::npos)
        throw std::invalid_argument("unsupported number pattern");
    const std::size_t decimals = pattern.size() - 2;
    if (decimals > exactDecimals)
        throw std::invalid_argument("number pattern with more decimals than a double has");
    return decimals;
}

// The exact decimal expansion of |value|, with exactly `exactDecimals` digits after its point.
std::string exactDecimal(double magnitude)
{
    std::vector<char> buffer(exactLength);
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                            std::chars_format::fixed, exactDecimals);
    if (error != std::errc())
        throw std::invalid_argument("number too long to format");
    return std::string(buffer.data(), end);
}

// Adds one unit in the last place to a string of decimal digits, carrying to the left.
void incrementDigits(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string formatPattern(double value, std::string_view pattern)
{
    const std::size_t decimals = decimalsOf(pattern);
    if (!std::isfinite(value))
        throw std::invalid_argument("cannot format an infinite or undefined number");

    const std::string exact = exactDecimal(std::fabs(value));
    const std::size_t point = exact.find('.');
    const std::string integerPart = exact.substr(0, point);
    const std::string fraction = exact.substr(point + 1);

    // Keep `decimals` digits of the fraction; the first digit dropped decides the rounding.
    // Since the expansion is exact, a dropped part of 5 followed by zeros is a true half, and
    // halves go away from zero: so round up exactly when the first dropped digit is 5 or more.
    // With all the expansion's decimals kept, nothing is dropped.
    std::string digits = integerPart + fraction.substr(0, decimals);
    if (decimals < fraction.size() && fraction[decimals] >= '5')
        incrementDigits(digits);

    const std::size_t integerDigits = digits.size() - decimals;
    std::string integerText = digits.substr(0, integerDigits);
    std::string decimalText = digits.substr(integerDigits);
    decimalText.erase(decimalText.find_last_not_of('0') + 1);

    const bool zero = integerText.find_first_not_of('0') == std::string::npos
                   && decimalText.empty();
    if (zero)
        return "0";
    std::string text = std::signbit(value) ? "-" : "";
    text += integerText;
    if (!decimalText.empty())
        text += "." + decimalText;
    return text;
}

}  // namespace runtime
