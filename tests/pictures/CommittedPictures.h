#pragma once

// The three pictures as the program carries them: the bitmap files in the source tree and
// the copies compiled in as resources.

#include <QImage>
#include <QString>

namespace pictures::testing {

struct PictureFile {
    const char* name;  // file name without ".bmp"
    int width;
    int height;
    int fileLength;
};

inline constexpr PictureFile formulaStart{"formula-start", 678, 525, 1068954};
inline constexpr PictureFile formulaCalculator{"formula-calculator", 695, 523, 1092078};
inline constexpr PictureFile integralSign{"integral-sign", 177, 180, 95814};
inline constexpr PictureFile allPictures[] = {formulaStart, formulaCalculator, integralSign};

QString sourcePath(const PictureFile& picture);
QString resourcePath(const PictureFile& picture);
// The picture loaded from its resource, as the windows load it.
QImage loadResource(const PictureFile& picture);

// The pictures are grey only: a pixel's grey level, 0 for black to 255 for white.
inline int grey(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }

}  // namespace pictures::testing
