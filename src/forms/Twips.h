#pragma once

#include <QLine>
#include <QRect>

#include <cmath>

// Places and sizes of a window description are in twips, 1/1440 inch. The windows are laid out
// for 96 pixels per inch, so 15 twips make one of Qt's logical pixels. Using logical pixels keeps
// the controls and the pictures (whose size is in pixels) in step at any pixel density.

namespace forms {

inline constexpr int twipsPerPixel = 15;

// A control's box: left, top, width and height in twips from the top left of the client area.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The two end points of a line, in twips.
struct TwipsLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

inline int pixelsFromTwips(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

// Rounds the edges rather than the width and height, so boxes that touch in twips touch on screen.
inline QRect pixelsFromTwips(const TwipsRect& box)
{
    const int left = pixelsFromTwips(box.left);
    const int top = pixelsFromTwips(box.top);
    return QRect(left, top, pixelsFromTwips(box.left + box.width) - left,
                 pixelsFromTwips(box.top + box.height) - top);
}

inline QLine pixelsFromTwips(const TwipsLine& line)
{
    return QLine(pixelsFromTwips(line.x1), pixelsFromTwips(line.y1), pixelsFromTwips(line.x2),
                 pixelsFromTwips(line.y2));
}

}  // namespace forms
