/*
 * Encodes icon images by hand: each image is converted to ARGB, matched pixel by pixel to a fixed
 * palette, and packed into bottom-up colour rows plus a 1-bit transparency mask behind a bitmap
 * information header. icoFileBytes encodes every image first, because the directory entries need
 * each image's byte size and the running offset before the image data can follow. iconImageBytes
 * alone produces the data of one image, and the same bytes appear inside the ICO file.
 */
#include "IcoFile.h"

#include "BitmapHeader.h"

#include <limits>

namespace icon {

namespace {

constexpr int directorySize = 6;
constexpr int directoryEntrySize = 16;

void appendLe16(QByteArray& bytes, int value)
{
    bitmap::appendLittleEndian16(bytes, static_cast<std::uint16_t>(value));
}

void appendLe32(QByteArray& bytes, qsizetype value)
{
    bitmap::appendLittleEndian32(bytes, static_cast<std::uint32_t>(value));
}

bool isTransparent(QRgb pixel) { return qAlpha(pixel) < 128; }

// Picks the palette entry closest in squared RGB distance, ignoring alpha; on a tie the lower
// index wins, and an empty palette yields 0.
int nearestIndex(const QList<QRgb>& palette, QRgb pixel)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(pixel) - qRed(palette[i]);
        const int dg = qGreen(pixel) - qGreen(palette[i]);
        const int db = qBlue(pixel) - qBlue(palette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Sets the pixel's bits, most significant first within each byte, as bitmaps pack them.
void setPixelBits(QByteArray& row, int x, int bitsPerPixel, int value)
{
    // Bits are ORed in, so the row must start zeroed and `value` must fit in `bitsPerPixel` bits;
    // at 4 bits x = 2 sets the high nibble of byte 1, x = 3 its low nibble.
    const int bit = x * bitsPerPixel;
    const int shift = 8 - bitsPerPixel - bit % 8;
    row[bit / 8] = static_cast<char>(static_cast<uchar>(row[bit / 8]) | (value << shift));
}

}  // namespace

QList<QRgb> standardPalette(int bitCount)
{
    // Any depth other than 1 gets the 16-colour palette.
    if (bitCount == 1)
        return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QByteArray iconImageBytes(const IcoImage& image)
{
    const QImage picture = image.picture.convertToFormat(QImage::Format_ARGB32);
    const int width = picture.width();
    const int height = picture.height();
    const QList<QRgb> palette = standardPalette(image.bitCount);
    const auto colourStride = static_cast<int>(bitmap::rowStride(width, image.bitCount));
    // A 16 × 16 image at 4 bits has 8-byte colour rows and 4-byte mask rows, 192 bytes of pixel
    // data after the 40-byte header and 64-byte palette.
    const auto maskStride = static_cast<int>(bitmap::rowStride(width, 1));

    QByteArray bytes;
    // The height counts the colour rows and the mask rows together.
    bitmap::appendInfoHeader(bytes, width, 2 * height, image.bitCount,
                             static_cast<std::uint32_t>((colourStride + maskStride) * height));
    // Palette entries are stored blue, green, red and a zero byte.
    for (QRgb colour : palette) {
        bytes.append(static_cast<char>(qBlue(colour)));
        bytes.append(static_cast<char>(qGreen(colour)));
        bytes.append(static_cast<char>(qRed(colour)));
        bytes.append('\0');
    }

    // A transparent pixel has its mask bit set and colour index 0 (black), so drawing it changes
    // nothing.
    QByteArray colourRows;
    QByteArray maskRows;
    // Rows run from the bottom of the picture up, as the positive header height requires.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray colourRow(colourStride, '\0');
        QByteArray maskRow(maskStride, '\0');
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (isTransparent(line[x]))
                setPixelBits(maskRow, x, 1, 1);
            else
                setPixelBits(colourRow, x, image.bitCount, nearestIndex(palette, line[x]));
        }
        colourRows += colourRow;
        maskRows += maskRow;
    }
    return bytes + colourRows + maskRows;
}

QByteArray icoFileBytes(const QList<IcoImage>& images)
{
    QList<QByteArray> data;
    for (const IcoImage& image : images)
        data.append(iconImageBytes(image));

    QByteArray bytes;
    appendLe16(bytes, 0);  // reserved
    appendLe16(bytes, 1);  // an icon, not a cursor
    appendLe16(bytes, static_cast<int>(images.size()));
    // Image data starts after the directory: with three images at 6 + 16 × 3 = 54.
    qsizetype offset = directorySize + directoryEntrySize * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const IcoImage& image = images[i];
        // Width and height 256 would be written as 0; the icons here are far smaller.
        bytes.append(static_cast<char>(image.picture.width()));
        bytes.append(static_cast<char>(image.picture.height()));
        // 1 bit gives 2 colours, 4 bits 16.
        bytes.append(static_cast<char>(1 << image.bitCount));  // colour count
        bytes.append('\0');                                    // reserved
        appendLe16(bytes, 1);                                  // planes
        appendLe16(bytes, image.bitCount);
        // The size and offset come from the encoded data, so the directory and the data that
        // follows always agree.
        appendLe32(bytes, data[i].size());
        appendLe32(bytes, offset);
        offset += data[i].size();
    }
    for (const QByteArray& imageData : data)
        bytes += imageData;
    return bytes;
}

}  // namespace icon
