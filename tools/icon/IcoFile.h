#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

// Writes Windows icon files with true palette images. Qt's own ICO writer stores every image as
// 32-bit colour, but the program's icon carries 1-bit and 4-bit images, so the bytes are laid out
// here.
namespace icon {

// One image of an icon: its picture (any format with alpha; pixels with alpha below 128 are
// transparent) and the bits per pixel it is stored with, 1 (2 colours) or 4 (16 colours).
struct IcoImage {
    QImage picture;
    int bitCount = 4;
};

// The fixed palette of each depth: black and white for 1 bit, the 16 standard Windows colours for 4
// bits.
QList<QRgb> standardPalette(int bitCount);

// The image as an icon stores it: a BITMAPINFOHEADER of twice the image's height, the palette, the
// colour rows and then the transparency mask rows, each bottom-up and padded to 4 bytes. This is
// both the image's data in an ICO file and the data of an icon image resource in a Windows
// executable.
QByteArray iconImageBytes(const IcoImage& image);

// The whole ICO file: the directory with one entry per image, followed by the images in order.
QByteArray icoFileBytes(const QList<IcoImage>& images);

}  // namespace icon
