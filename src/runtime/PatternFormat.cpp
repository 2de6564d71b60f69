#include "PatternFormat.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace runtime {

namespace {

// The number of "#" after the point of a pattern "0" or "0.#...#".
int decimalsOf(std::string_view pattern)
{
    if (pattern == "0")
        return 0;
    if (pattern.size() < 3 || pattern.substr(0, 2) != "0."
        || pattern.find_first_not_of('#', 2) != std::string_view::npos)
        throw std::invalid_argument("unsupported number pattern");
    return static_cast<int>(pattern.size() - 2);
}

// The exact decimal expansion of |value|: a double has at most 309 digits before its point and
// 1074 after it, so this precision loses nothing.
std::string exactDecimal(double magnitude)
{
    std::vector<char> buffer(1500);
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                            std::chars_format::fixed, 1074);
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
    const int decimals = decimalsOf(pattern);
    if (!std::isfinite(value))
        throw std::invalid_argument("cannot format an infinite or undefined number");

    const std::string exact = exactDecimal(std::fabs(value));
    const std::size_t point = exact.find('.');
    const std::string integerPart = exact.substr(0, point);
    const std::string fraction = exact.substr(point + 1);

    // Keep `decimals` digits of the fraction; the first digit dropped decides the rounding.
    // Since the expansion is exact, a dropped part of 5 followed by zeros is a true half, and
    // halves go away from zero: so round up exactly when the first dropped digit is 5 or more.
    std::string digits = integerPart + fraction.substr(0, static_cast<std::size_t>(decimals));
    if (fraction[static_cast<std::size_t>(decimals)] >= '5')
        incrementDigits(digits);

    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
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
