// The bitmap files: the writer's byte layout, and the three committed files as they are
// stored and as the program loads them from its resources.

#include "BmpFile.h"
#include "CommittedPictures.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pictures::testing {
namespace {

using testfiles::le16;
using testfiles::le32;
using testfiles::readAll;

// Three columns make 9 bytes a row, so each row needs 3 fill bytes; distinct channels show
// the byte order and the row order.
TEST(BmpWriter, WritesHeadersBottomRowFirstInBlueGreenRedOrderWithZeroFill)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(4, 5, 6));
    image.setPixel(2, 0, qRgb(7, 8, 9));
    image.setPixel(0, 1, qRgb(10, 11, 12));
    image.setPixel(1, 1, qRgb(13, 14, 15));
    image.setPixel(2, 1, qRgb(16, 17, 18));

    // Worked layout: each row is 3 × 3 = 9 pixel bytes, padded to 12. The two rows make the pixel
    // data size of 24 at offset 34. The headers take 14 + 40 = 54 bytes, which is the pixel data
    // offset at 10, so the file length at offset 2 is 54 + 24 = 78. The height of 2 is positive,
    // so row y = 1 is stored first, and its first pixel qRgb(10, 11, 12) appears as 12, 11, 10.
    const std::vector<std::uint8_t> expected = {
        'B', 'M', 78, 0,  0,  0,  0,  0,  0,  0, 54, 0, 0, 0,  // file header
        40,  0,   0,  0,  3,  0,  0,  0,  2,  0, 0,  0, 1, 0,
        24,  0,  // size, width, height, planes, bits
        0,   0,   0,  0,  24, 0,  0,  0,  0,  0, 0,  0, 0, 0,
        0,   0,                                          // compression, data size, resolution
        0,   0,   0,  0,  0,  0,  0,  0,                 // no colour table
        12,  11,  10, 15, 14, 13, 18, 17, 16, 0, 0,  0,  // bottom row
        3,   2,   1,  6,  5,  4,  9,  8,  7,  0, 0,  0,  // top row
    };
    const QByteArray bytes = encodeBmp24(image);
    // Checking the size first means the loop, which runs to expected's length, stays inside bytes.
    ASSERT_EQ(bytes.size(), static_cast<qsizetype>(expected.size()));
    // Comparing byte by byte lets a failure name the exact offset that differs.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(static_cast<std::uint8_t>(bytes.at(static_cast<qsizetype>(i))), expected[i])
            << "byte " << i;
}

// Each instance of this fixture receives one PictureFile from allPictures as its parameter.
class CommittedPicture : public ::testing::TestWithParam<PictureFile> { };

TEST_P(CommittedPicture, HasTheHeadersOfAPlain24BitBitmap)
{
    const PictureFile picture = GetParam();
    const QByteArray bytes = readAll(sourcePath(picture));
    // Asserting the length first keeps every header offset read below inside the file.
    ASSERT_EQ(bytes.size(), picture.fileLength);
    // Rows are padded to a multiple of 4 bytes. For width 678, 2034 becomes 2036, and 2036 × 525 +
    // 54 = 1,068,954, which is formulaStart's fileLength. For width 177, 531 becomes 532, and 532
    // × 180 + 54 = 95,814.
    const auto rowBytes = static_cast<std::uint32_t>((picture.width * 3 + 3) / 4 * 4);

    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // Each entry gives a header field's offset, its width in bytes and its expected little-endian
    // value.
    const struct {
        const char* field;
        qsizetype offset;
        int byteCount;
        std::uint32_t value;
    } fields[] = {
        {"file length", 2, 4, static_cast<std::uint32_t>(picture.fileLength)},
        {"reserved", 6, 4, 0},
        {"pixel data offset", 10, 4, 54},
        {"information header size", 14, 4, 40},
        {"width", 18, 4, static_cast<std::uint32_t>(picture.width)},
        {"height, positive for bottom row first", 22, 4,
         static_cast<std::uint32_t>(picture.height)},
        {"planes", 26, 2, 1},
        {"bits per pixel", 28, 2, 24},
        {"compression", 30, 4, 0},
        {"pixel data size", 34, 4, rowBytes * static_cast<std::uint32_t>(picture.height)},
        {"horizontal resolution", 38, 4, 0},
        {"vertical resolution", 42, 4, 0},
        {"colours used", 46, 4, 0},
        {"important colours", 50, 4, 0},
    };
    for (const auto& field : fields) {
        // Only planes and bits per pixel are two-byte fields; every other field is read as four
        // bytes.
        const std::uint32_t value = field.byteCount == 2 ? le16(bytes, field.offset)
                                                         : le32(bytes, field.offset);
        EXPECT_EQ(value, field.value) << field.field;
    }
}

TEST_P(CommittedPicture, IsGreyOnlyWithZeroFillBytes)
{
    const PictureFile picture = GetParam();
    const QByteArray bytes = readAll(sourcePath(picture));
    ASSERT_EQ(bytes.size(), picture.fileLength);
    const qsizetype rowBytes = (picture.width * 3 + 3) / 4 * 4;
    int colouredPixels = 0, nonZeroFill = 0;
    for (int row = 0; row < picture.height; ++row) {
        // The pixel rows follow the 54 header bytes directly, with no colour table between them.
        const qsizetype start = 54 + row * rowBytes;
        for (int x = 0; x < picture.width; ++x) {
            // Each pixel is three bytes in blue, green, red order, and it counts as grey only when
            // all three are equal.
            const char blue = bytes.at(start + 3 * x), green = bytes.at(start + 3 * x + 1),
                       red = bytes.at(start + 3 * x + 2);
            // Pixels are counted rather than asserted one by one, so a failing picture gives one
            // message instead of thousands.
            colouredPixels += (blue != green || green != red) ? 1 : 0;
        }
        // The fill runs from the end of the pixel bytes to the padded row end; width 678 leaves 2
        // fill bytes per row.
        for (qsizetype fill = start + 3 * picture.width; fill < start + rowBytes; ++fill)
            nonZeroFill += bytes.at(fill) != 0 ? 1 : 0;
    }
    EXPECT_EQ(colouredPixels, 0);
    EXPECT_EQ(nonZeroFill, 0);
}

TEST_P(CommittedPicture, IsCompiledInUnchangedAndLoadsAtItsSize)
{
    const PictureFile picture = GetParam();
    // The resource must match the source file byte for byte, so the program carries exactly the
    // committed file.
    EXPECT_EQ(readAll(resourcePath(picture)), readAll(sourcePath(picture)));
    const QImage image = loadResource(picture);
    ASSERT_FALSE(image.isNull()) << qPrintable(resourcePath(picture));
    EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
}

// Hyphens are removed from the names because gtest parameter names may hold only letters, digits
// and underscores, so "formula-start" becomes "formulastart".
INSTANTIATE_TEST_SUITE_P(Pictures, CommittedPicture, ::testing::ValuesIn(allPictures),
                         [](const ::testing::TestParamInfo<PictureFile>& parameter) {
                             std::string name = parameter.param.name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace pictures::testing
