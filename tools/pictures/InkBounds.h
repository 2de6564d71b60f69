#pragma once

#include <QImage>
#include <QRect>

namespace pictures {

// The smallest rectangle holding every pixel of `area` that is not pure white;
// a null rectangle when the area is blank.
QRect inkBounds(const QImage& image, const QRect& area);
QRect inkBounds(const QImage& image);

}  // namespace pictures
