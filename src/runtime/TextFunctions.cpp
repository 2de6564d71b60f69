/*
 * Implements the key filter's text operations directly on std::u16string, using 1-based positions
 * where 0 means not found.
 */
#include "TextFunctions.h"

namespace runtime {

std::u16string characterFromCode(std::int16_t code)
{
    // A negative code converts modulo 2^16, so -1 gives the character 0xFFFF.
    return std::u16string(1, static_cast<char16_t>(code));
}

std::u16string concatenate(const std::u16string& first, const std::u16string& second)
{
    return first + second;
}

int search(int start, const std::u16string& searched, const std::u16string& sought)
{
    // A start of size + 1 is allowed, so that an empty sought text is found at the end. search(4,
    // u"abcabc", u"c") gives 6.
    if (start < 1 || static_cast<std::size_t>(start) > searched.size() + 1)
        return 0;
    const std::size_t found = searched.find(sought, static_cast<std::size_t>(start - 1));
    return found == std::u16string::npos ? 0 : static_cast<int>(found) + 1;
}

}  // namespace runtime
