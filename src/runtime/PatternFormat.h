#pragma once

#include <string>
#include <string_view>

namespace runtime {

// Formats a number with a pattern of the form "0" or "0.#...#" (as "0.#####"): every digit of
// the integer part (at least one), then at most as many decimals as the pattern has "#",
// rounded half away from zero on the exact value of the double, with trailing zeros dropped.
// "." is always the decimal separator, the one the boxes accept. A value left with no decimals
// shows no separator, and a value that rounds to zero shows "0", without a sign.
//
//   formatPattern(9.3039128, "0.#####") == "9.30391"
//   formatPattern(0.015625, "0.#####")  == "0.01563"    (an exact half, rounded away from zero)
//   formatPattern(-0.000001, "0.#####") == "0"
//
// Throws std::invalid_argument for any other pattern, for a pattern of more than 1074 "#" (the
// most decimals the exact value of a double has), and for an infinite or NaN value.
std::string formatPattern(double value, std::string_view pattern);

}  // namespace runtime
