#pragma once

#include <cstdint>
#include <string>

// The text operations of the key filter, on UTF-16 texts as the windows hold them.

namespace runtime {

// The one-character text of a character code: characterFromCode(8) is the backspace.
std::u16string characterFromCode(std::int16_t code);

// The first text followed by the second.
std::u16string concatenate(const std::u16string& first, const std::u16string& second);

// The 1-based position of the first occurrence of `sought` in `searched` at or after position
// `start` (1-based), comparing character codes exactly; 0 when there is none.
int search(int start, const std::u16string& searched, const std::u16string& sought);

}  // namespace runtime
