/*
 * Sets up a frameless label that takes no focus, shows a picture unscaled from its top-left corner
 * and sizes itself to that picture.
 */
#include "ImageBox.h"

#include <QPixmap>

namespace forms {

ImageBox::ImageBox(QWidget* parent)
    : QLabel(parent)
{
    setScaledContents(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameStyle(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
}

bool ImageBox::setPictureFile(const QString& path)
{
    QPixmap picture(path);
    // A file that cannot be read leaves the current picture and size unchanged.
    if (picture.isNull())
        return false;
    // Shown pixel for pixel whatever the screen's scale.
    picture.setDevicePixelRatio(1.0);
    setPixmap(picture);
    resize(picture.size());
    return true;
}

}  // namespace forms
