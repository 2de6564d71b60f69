#include "BmpFile.h"

#include <QFile>

#include <cstdint>

namespace qor::pictures {
namespace {

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::uint32_t pixelDataOffset = fileHeaderSize + infoHeaderSize;

void appendLittleEndian(QByteArray& bytes, std::uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

} // namespace

QByteArray encodeBmp24(const QImage& image)
{
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelDataSize = rowBytes * height;
    const std::uint32_t fileSize = pixelDataOffset + pixelDataSize;

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(fileSize));

    bytes.append("BM", 2);
    appendLittleEndian(bytes, fileSize, 4);
    appendLittleEndian(bytes, 0, 4); // two reserved words
    appendLittleEndian(bytes, pixelDataOffset, 4);

    appendLittleEndian(bytes, infoHeaderSize, 4);
    appendLittleEndian(bytes, width, 4);
    appendLittleEndian(bytes, height, 4); // positive: the bottom row comes first
    appendLittleEndian(bytes, 1, 2);      // colour planes
    appendLittleEndian(bytes, 24, 2);     // bits per pixel
    appendLittleEndian(bytes, 0, 4);      // no compression
    appendLittleEndian(bytes, pixelDataSize, 4);
    appendLittleEndian(bytes, 0, 4); // horizontal resolution
    appendLittleEndian(bytes, 0, 4); // vertical resolution
    appendLittleEndian(bytes, 0, 4); // colours used: no colour table
    appendLittleEndian(bytes, 0, 4); // important colours

    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const qsizetype padding = rowBytes - width * 3;
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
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
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace qor::pictures
