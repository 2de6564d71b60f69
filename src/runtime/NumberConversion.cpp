#include "NumberConversion.h"

#include "RuntimeError.h"

#include <charconv>
#include <string>

namespace runtime {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double toNumber(std::string_view text)
{
    std::size_t end = 0;
    bool negative = false;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
        negative = text[end] == '-';
        ++end;
    }
    const std::size_t unsignedStart = end;
    std::size_t digits = 0;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
        ++digits;
    }
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && isDigit(text[end])) {
            ++end;
            ++digits;
        }
    }
    if (digits == 0)  // "", "-", ".", "-." and texts that begin with no number
        return 0;

    // from_chars takes neither a "+" nor a "-" here: the sign is applied afterwards, which is
    // exact, and it reads ".5" and "5." as 0.5 and 5.
    const std::string_view number = text.substr(unsignedStart, end - unsignedStart);
    double magnitude = 0;
    const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(),
                                               magnitude, std::chars_format::fixed);
    (void)last;
    if (error == std::errc::result_out_of_range) {
        // Out of range is either too large for a double or too small to differ from 0; a
        // number below 1 has nothing but zeros before its point.
        const std::string_view integerPart = number.substr(0, number.find('.'));
        const bool belowOne = integerPart.find_first_not_of('0') == std::string_view::npos;
        if (!belowOne)
            throw RuntimeError(ErrorKind::Overflow);
        magnitude = 0;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace runtime
