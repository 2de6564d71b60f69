#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pictures {

// A 24-bit Windows bitmap with the 40-byte information header: pixel data at offset 54,
// bottom row first, each row padded with zero bytes to a multiple of four bytes,
// no compression, no colour table and no resolution.
QByteArray encodeBmp24(const QImage& image);

// Writes encodeBmp24(image) to path; false when the file cannot be written whole.
bool writeBmp24(const QImage& image, const QString& path);

}  // namespace pictures
