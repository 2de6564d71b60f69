#pragma once

#include <string_view>

namespace runtime {

// Reads the number at the start of a text, the way the boxes for z1, z2 and n are read:
// an optional sign ("+" or "-"), digits, at most one "." as the decimal point (whatever the
// locale), more digits. The result is the double nearest to that decimal number.
//
//   ""  -> 0        "1-2.3.4" -> 1     "-" -> 0      "." -> 0
//   ".5" -> 0.5     "-.5" -> -0.5      "+1.2" -> 1.2
//
// The number must begin at the first character, and the first character that cannot continue it
// ends it. So a pasted text with characters the key filter would have dropped is read up to the
// first of them: " 5" gives 0 (a blank first), "12 34" gives 12, "1e5" gives 1, "1,5" gives 1.
// A text that does not begin with a number gives 0.
//
// Throws RuntimeError(Overflow) for a number beyond the range of a double (a text of 400 digits)
// rather than reading it as infinity; the caller, which knows the box, names it in the error. A
// number too small for a double reads as 0 or as a denormal number, as rounding gives it.
double toNumber(std::string_view text);

}  // namespace runtime
