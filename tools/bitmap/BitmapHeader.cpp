/*
 * Writes the pieces common to bitmaps and icon images by appending to a caller's byte array:
 * little-endian fields, row strides and the 40-byte information header, whose fields are written
 * in their file order so callers only add palette and pixels after it.
 */
#include "BitmapHeader.h"

#include <QtEndian>

namespace bitmap {

void appendLittleEndian16(QByteArray& bytes, std::uint16_t value)
{
    char field[2];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof field);
}

void appendLittleEndian32(QByteArray& bytes, std::uint32_t value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof field);
}

std::uint32_t rowStride(int width, int bitsPerPixel)
{
    // Rounds bits up to whole 32-bit words: 32 pixels at 4 bits give 128 bits, 16 bytes; 16 pixels
    // at 1 bit give 16 bits, padded to 4 bytes.
    return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

void appendInfoHeader(QByteArray& bytes, int width, int height, int bitsPerPixel,
                      std::uint32_t pixelDataSize)
{
    appendLittleEndian32(bytes, infoHeaderSize);
    appendLittleEndian32(bytes, static_cast<std::uint32_t>(width));
    appendLittleEndian32(bytes, static_cast<std::uint32_t>(height));
    appendLittleEndian16(bytes, 1);  // colour planes
    appendLittleEndian16(bytes, static_cast<std::uint16_t>(bitsPerPixel));
    appendLittleEndian32(bytes, 0);  // no compression
    appendLittleEndian32(bytes, pixelDataSize);
    appendLittleEndian32(bytes, 0);  // horizontal resolution
    appendLittleEndian32(bytes, 0);  // vertical resolution
    appendLittleEndian32(bytes, 0);  // colours used: all of the palette, or no palette
    appendLittleEndian32(bytes, 0);  // important colours: all
}

}  // namespace bitmap
