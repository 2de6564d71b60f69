#pragma once

#include <QColor>

#include <cstdint>

namespace forms {

// Colours of a window description are written 0x00BBGGRR: red in the lowest byte.
inline QColor colourFromBgr(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

}  // namespace forms
