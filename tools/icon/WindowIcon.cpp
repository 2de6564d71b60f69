#include "WindowIcon.h"

#include <cmath>

namespace icon {

namespace {

// The drawing's measures in pixels for one image size. Each size has its own, rather than a scaled
// copy, so that every line is exactly one pixel wide. The window is a parallelogram: its outline
// spans width + 1 columns and height + 1 rows, its top row stands `lean` pixels right of its bottom
// row, and `left` is the column of its bottom left corner.
struct Measures {
    int left;
    int top;
    int width;
    int height;
    int lean;
    int titleBarHeight;  // rows from the top outline to the line under the title bar
    int shadeWidth;      // light grey band inside the face's right and bottom edges
    int shadowOffset;    // the shadow is the window's shape moved this far right and down
};

Measures measuresFor(int size)
{
    if (size < 32)
        return {1, 1, 9, 11, 3, 3, 2, 2};
    return {3, 3, 19, 22, 5, 5, 3, 3};
}

enum class Part { Ground, Shadow, Outline, TitleBar, Face, Shade };

// A pixel's place in a slanted window: its row counted down from the window's top outline, and its
// column counted right from the left outline at that row. The window covers rows 0 to height and
// columns 0 to width.
struct SlantedPosition {
    int column;
    int row;
    bool inside(const Measures& m) const
    {
        return row >= 0 && row <= m.height && column >= 0 && column <= m.width;
    }
};

// The place of pixel (x, y) in the window whose outline starts at row `top` and whose bottom left
// corner stands in column `left`.

SlantedPosition positionIn(const Measures& m, int left, int top, int x, int y)
{
    const int row = y - top;
    const int shift = static_cast<int>(std::lround(double(m.lean) * (m.height - row) / m.height));
    return {x - left - shift, row};
}

Part partAt(const Measures& m, int x, int y)
{
    const SlantedPosition window = positionIn(m, m.left, m.top, x, y);
    if (window.inside(m)) {
        const int column = window.column;
        const int row = window.row;
        if (column == 0 || column == m.width || row == 0 || row == m.height
            || row == m.titleBarHeight)
            return Part::Outline;
        if (row < m.titleBarHeight)
            return Part::TitleBar;
        if (column > m.width - 1 - m.shadeWidth || row > m.height - 1 - m.shadeWidth)
            return Part::Shade;
        return Part::Face;
    }
    if (positionIn(m, m.left + m.shadowOffset, m.top + m.shadowOffset, x, y).inside(m))
        return Part::Shadow;
    return Part::Ground;
}

QRgb colourOf(Part part, Palette palette, int x, int y)
{
    const bool colour = palette == Palette::Colour;
    switch (part) {
    case Part::Ground: return qRgba(0, 0, 0, 0);
    case Part::Shadow:
        if (colour)
            return qRgb(128, 128, 128);
        // Half the pixels black in a checkerboard, the others left transparent: grey in two
        // colours.
        return (x + y) % 2 == 0 ? qRgb(0, 0, 0) : qRgba(0, 0, 0, 0);
    case Part::Outline: return qRgb(0, 0, 0);
    case Part::TitleBar: return colour ? qRgb(0, 255, 255) : qRgb(0, 0, 0);
    case Part::Face: return qRgb(255, 255, 255);
    case Part::Shade: return colour ? qRgb(192, 192, 192) : qRgb(255, 255, 255);
    }
    return qRgba(0, 0, 0, 0);
}

}  // namespace

QImage drawWindowIcon(int size, Palette palette)
{
    const Measures m = measuresFor(size);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, colourOf(partAt(m, x, y), palette, x, y));
    return image;
}

}  // namespace icon
