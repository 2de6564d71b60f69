#pragma once

#include <QImage>

// The program's icon picture: a window drawn at a slant, with a black outline, a cyan title bar, a
// white face shaded light grey and a grey shadow at its lower right, on a transparent ground.
namespace icon {

enum class Palette {
    Colour,  // black, cyan, white, light grey and grey, all among the 16 standard Windows colours
    BlackWhite,  // for 2-colour images: a black title bar, a plain white face, a checkerboard
                 // shadow
};

// Draws the picture on a square of `size` pixels, 16 or 32, pixel by pixel without antialiasing, so
// that every pixel is one of the palette's colours or fully transparent.
QImage drawWindowIcon(int size, Palette palette);

}  // namespace icon
