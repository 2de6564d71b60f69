// The program's icon: the bytes of the ICO file that the Windows loader and Qt read, the images as
// Qt reads them back, the copy compiled into the program, and the committed files against their
// writer.

#include "IcoFile.h"
#include "QorIcon.h"
#include "TestFiles.h"

#include <QImageReader>
#include <QSet>
#include <QTest>

namespace {

using testfiles::le16;
using testfiles::le32;
using testfiles::readAll;

const QString iconDirectory = QStringLiteral(QOR_ICON_DIR);

QSet<QRgb> opaqueColours(const QImage& image)
{
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) == 255)
                colours.insert(argb.pixel(x, y) | 0xff000000u);
    return colours;
}

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb lightGrey = qRgb(192, 192, 192);
const QRgb grey = qRgb(128, 128, 128);
const QRgb cyan = qRgb(0, 255, 255);

}  // namespace

class IconFileTest : public QObject {
    Q_OBJECT

private slots:
    void directoryListsTheThreeImages_data();
    void directoryListsTheThreeImages();
    void directoryPointsAtEachImageInTurn();
    void qtReadsEachImage_data();
    void qtReadsEachImage();
    void programCarriesTheCommittedIcon();
    void committedFilesAreTheWritersOutput();
    void writerLaysOutPixelsAndMaskAsBitmapsDo_data();
    void writerLaysOutPixelsAndMaskAsBitmapsDo();
};

void IconFileTest::directoryListsTheThreeImages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colourCount");
    QTest::addColumn<int>("bitCount");
    QTest::newRow("32 x 32, 2 colours") << 0 << 32 << 2 << 1;
    QTest::newRow("32 x 32, 16 colours") << 1 << 32 << 16 << 4;
    QTest::newRow("16 x 16, 16 colours") << 2 << 16 << 16 << 4;
}

void IconFileTest::directoryListsTheThreeImages()
{
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, colourCount);
    QFETCH(int, bitCount);
    const QByteArray ico = readAll(iconDirectory + QStringLiteral("/qor.ico"));
    QVERIFY(ico.size() > 6 + 3 * 16);
    QCOMPARE(le16(ico, 0), 0);
    QCOMPARE(le16(ico, 2), 1);  // an icon
    QCOMPARE(le16(ico, 4), 3);

    const qsizetype entry = 6 + 16 * index;
    QCOMPARE(quint8(ico[entry]), size);
    QCOMPARE(quint8(ico[entry + 1]), size);
    QCOMPARE(quint8(ico[entry + 2]), colourCount);
    QCOMPARE(quint8(ico[entry + 3]), 0);
    QCOMPARE(le16(ico, entry + 4), 1);  // planes
    QCOMPARE(le16(ico, entry + 6), bitCount);

    // The image's own header agrees: colour rows and mask rows together, and a full palette.
    const qsizetype image = le32(ico, entry + 12);
    QCOMPARE(le32(ico, image), 40u);
    QCOMPARE(le32(ico, image + 4), quint32(size));
    QCOMPARE(le32(ico, image + 8), quint32(2 * size));
    QCOMPARE(le16(ico, image + 14), bitCount);
    QCOMPARE(le32(ico, image + 16), 0u);  // uncompressed
    const int stride = (size * bitCount + 31) / 32 * 4;
    const int maskStride = (size + 31) / 32 * 4;
    QCOMPARE(le32(ico, entry + 8), quint32(40 + 4 * colourCount + (stride + maskStride) * size));
}

void IconFileTest::directoryPointsAtEachImageInTurn()
{
    const QByteArray ico = readAll(iconDirectory + QStringLiteral("/qor.ico"));
    QVERIFY(ico.size() > 6 + 3 * 16);
    quint32 expectedOffset = 6 + 3 * 16;
    for (int index = 0; index < 3; ++index) {
        const qsizetype entry = 6 + 16 * index;
        QCOMPARE(le32(ico, entry + 12), expectedOffset);
        expectedOffset += le32(ico, entry + 8);
    }
    QCOMPARE(qsizetype(expectedOffset), ico.size());
}

void IconFileTest::qtReadsEachImage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRgb>>("colours");
    QTest::newRow("32 x 32, 2 colours") << 0 << QSize(32, 32) << QList<QRgb>{black, white};
    const QList<QRgb> sixteenColourPicture{black, white, lightGrey, grey, cyan};
    QTest::newRow("32 x 32, 16 colours") << 1 << QSize(32, 32) << sixteenColourPicture;
    QTest::newRow("16 x 16, 16 colours") << 2 << QSize(16, 16) << sixteenColourPicture;
}

// Each image shows the drawing in exactly its colours, on a transparent ground that shows at the
// corners.
void IconFileTest::qtReadsEachImage()
{
    QFETCH(int, index);
    QFETCH(QSize, size);
    QFETCH(QList<QRgb>, colours);
    QImageReader reader(iconDirectory + QStringLiteral("/qor.ico"));
    QCOMPARE(reader.format(), QByteArray("ico"));
    QCOMPARE(reader.imageCount(), 3);
    QVERIFY(reader.jumpToImage(index));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());

    const int last = size.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    QCOMPARE(opaqueColours(image), QSet<QRgb>(colours.cbegin(), colours.cend()));
}

void IconFileTest::programCarriesTheCommittedIcon()
{
    QCOMPARE(readAll(QStringLiteral(":/icon/qor.ico")),
             readAll(iconDirectory + QStringLiteral("/qor.ico")));
}

// The committed files are what qor_icon_writer writes today, so neither was changed without the
// other.
void IconFileTest::committedFilesAreTheWritersOutput()
{
    const QList<icon::IcoImage> images = icon::qorIconImages();
    QCOMPARE(readAll(iconDirectory + QStringLiteral("/qor.ico")), icon::icoFileBytes(images));
    for (const icon::IcoImage& image : images) {
        const QString name = icon::resourceImageFileName(image);
        QVERIFY2(readAll(iconDirectory + u'/' + name) == icon::iconImageBytes(image),
                 qPrintable(name));
    }
    const QImage desktop(iconDirectory + QStringLiteral("/qor.png"));
    QCOMPARE(desktop.convertToFormat(QImage::Format_ARGB32), icon::desktopPicture());
}

void IconFileTest::writerLaysOutPixelsAndMaskAsBitmapsDo_data()
{
    // A 3 x 2 picture: top row white, transparent, cyan; bottom row black, grey, light grey.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.setPixel(0, 0, white);
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(2, 0, cyan);
    picture.setPixel(0, 1, black);
    picture.setPixel(1, 1, grey);
    picture.setPixel(2, 1, lightGrey);

    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<QByteArray>("rows");
    // Bottom row first, each padded to 4 bytes; then the mask rows, where the transparent pixel is
    // set. In 4 bits the palette indexes are black 0, grey 8, light grey 7, white 15, cyan 14, the
    // first pixel in the high nibble; the transparent pixel has index 0.
    QTest::newRow("16 colours") << picture << 4
                                << QByteArray::fromHex("08700000"
                                                       "f0e00000"
                                                       "00000000"
                                                       "40000000");
    // In 1 bit every grey is nearer white than black, and cyan is white.
    QTest::newRow("2 colours") << picture << 1
                               << QByteArray::fromHex("60000000"
                                                      "a0000000"
                                                      "00000000"
                                                      "40000000");
}

void IconFileTest::writerLaysOutPixelsAndMaskAsBitmapsDo()
{
    QFETCH(QImage, picture);
    QFETCH(int, bitCount);
    QFETCH(QByteArray, rows);
    const QByteArray bytes = icon::iconImageBytes({picture, bitCount});
    const int paletteSize = 4 << bitCount;
    QCOMPARE(bytes.size(), 40 + paletteSize + rows.size());
    QCOMPARE(le32(bytes, 20), quint32(rows.size()));  // image size in the header
    QCOMPARE(bytes.mid(40 + paletteSize).toHex(), rows.toHex());
}

QTEST_MAIN(IconFileTest)
#include "IconFileTest.moc"
