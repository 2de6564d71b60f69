/*
 * Supplies the program's three icon images in a fixed order, names each image's separate data file
 * from its size and depth, and gives the 32-pixel colour picture for desktops.
 */
#include "QorIcon.h"

#include "WindowIcon.h"

namespace icon {

QList<IcoImage> qorIconImages()
{
    return {{drawWindowIcon(32, Palette::BlackWhite), 1},
            {drawWindowIcon(32, Palette::Colour), 4},
            {drawWindowIcon(16, Palette::Colour), 4}};
}

QString resourceImageFileName(const IcoImage& image)
{
    // For a 16 × 16 image at 4 bits this gives "qor-16x16-4bit.dib".
    return QStringLiteral("qor-%1x%2-%3bit.dib")
        .arg(image.picture.width())
        .arg(image.picture.height())
        .arg(image.bitCount);
}

QImage desktopPicture() { return drawWindowIcon(32, Palette::Colour); }

}  // namespace icon
