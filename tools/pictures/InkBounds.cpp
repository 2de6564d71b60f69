/*
 * Finds the bounding box of the pixels that are not pure white by scanning every pixel of the
 * clipped area after converting to 32-bit RGB; the second overload scans the whole image.
 */
#include "InkBounds.h"

#include <QColor>

namespace pictures {

QRect inkBounds(const QImage& image, const QRect& area)
{
    const QRect clipped = area & image.rect();
    // The bounds start inverted, so an area with no ink leaves right < left and returns an empty
    // QRect.
    int left = clipped.right() + 1, right = clipped.left() - 1;
    int top = clipped.bottom() + 1, bottom = clipped.top() - 1;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            // The alpha byte is masked off, so only the colour channels decide whiteness.
            if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect inkBounds(const QImage& image) { return inkBounds(image, image.rect()); }

}  // namespace pictures
