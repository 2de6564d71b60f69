#pragma once

#include "IcoFile.h"

#include <QImage>
#include <QList>
#include <QString>

// The images of the program's icon and the files they are written to.
namespace icon {

// In this order: 32 × 32 in 2 colours, 32 × 32 in 16 colours, 16 × 16 in 16 colours.
QList<IcoImage> qorIconImages();

// The file holding one image's data alone, for the Windows resource script, e.g.
// "qor-32x32-4bit.dib".
QString resourceImageFileName(const IcoImage& image);

// The picture Linux desktops show: the 32 × 32 picture of the 16-colour image.
QImage desktopPicture();

}  // namespace icon
