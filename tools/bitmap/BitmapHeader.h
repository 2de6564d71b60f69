#pragma once

// The parts that Windows bitmap files (.bmp) and the images inside icon files (.ico) share:
// little-endian fields, the 40-byte information header and rows padded to 4 bytes.

#include <QByteArray>

#include <cstdint>

namespace bitmap {

inline constexpr std::uint32_t infoHeaderSize = 40;

void appendLittleEndian16(QByteArray& bytes, std::uint16_t value);
void appendLittleEndian32(QByteArray& bytes, std::uint32_t value);

// Bytes of one row of `width` pixels at `bitsPerPixel`, padded to a multiple of 4.
std::uint32_t rowStride(int width, int bitsPerPixel);

// Appends the information header of an uncompressed bitmap: one plane, resolution fields 0, and
// 0 colours used and important (a palette, where there is one, is the full one). `height` is
// positive: the bottom row comes first.
void appendInfoHeader(QByteArray& bytes, int width, int height, int bitsPerPixel,
                      std::uint32_t pixelDataSize);

}  // namespace bitmap
