/*
 * Encodes a QImage as an uncompressed 24-bit bitmap in memory and writes it to a file. encodeBmp24
 * works out the padded row length and the total size first, writes the file header and the
 * information header, then appends the pixel rows from bottom to top in blue, green, red byte
 * order. writeBmp24 encodes the image, truncates the target file, and reports success only when
 * every byte was written and flushed.
 */
#include "BmpFile.h"

#include "BitmapHeader.h"

#include <QFile>

#include <cstdint>

namespace pictures {
namespace {

constexpr std::uint32_t fileHeaderSize = 14;
// There is no colour table, so the pixels start right after the two headers.
constexpr std::uint32_t pixelDataOffset = fileHeaderSize + bitmap::infoHeaderSize;

}  // namespace

QByteArray encodeBmp24(const QImage& image)
{
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    const std::uint32_t rowBytes = bitmap::rowStride(image.width(), 24);
    const std::uint32_t pixelDataSize = rowBytes * height;
    const std::uint32_t fileSize = pixelDataOffset + pixelDataSize;

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(fileSize));

    bytes.append("BM", 2);
    bitmap::appendLittleEndian32(bytes, fileSize);
    bitmap::appendLittleEndian32(bytes, 0);  // two reserved words
    bitmap::appendLittleEndian32(bytes, pixelDataOffset);
    bitmap::appendInfoHeader(bytes, image.width(), image.height(), 24, pixelDataSize);

    // After this conversion every scanline is an array of QRgb, whatever the input format was, and
    // alpha is dropped.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // For example, a 5-pixel row holds 15 bytes; with a stride of 16 this adds one zero byte.
    const qsizetype padding = rowBytes - width * 3;
    // Rows are stored bottom row first, the order a positive height in the information header
    // implies.
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Each pixel is stored as blue, green, red.
            bytes.append(static_cast<char>(qBlue(line[x])));
            bytes.append(static_cast<char>(qGreen(line[x])));
            bytes.append(static_cast<char>(qRed(line[x])));
        }
        bytes.append(padding, '\0');
    }
    return bytes;
}

bool writeBmp24(const QImage& image, const QString& path)
{
    const QByteArray bytes = encodeBmp24(image);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write or a failed flush both return false.
    return file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace pictures
