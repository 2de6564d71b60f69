/*
 * Tests that a forms::ImageBox given a picture file takes the picture's pixel size, keeps its
 * top-left corner and paints the picture unscaled. It also tests that a file that cannot be loaded
 * returns false and leaves the box's geometry unchanged.
 */
#include "ImageBox.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class ImageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIsShownAtItsOwnSize();
    void missingPictureKeepsTheBox();
};

void ImageBoxTest::pictureIsShownAtItsOwnSize()
{
    // A 30 × 20 picture, red with a blue bottom right pixel, in a box of another size.
    QTemporaryDir dir;
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Any scaling, cropping or shift would move this single blue pixel away from (29, 19).
    picture.setPixelColor(29, 19, Qt::blue);
    const QString path = dir.filePath("picture.bmp");
    // The file lives in the temporary directory, which is removed when dir goes out of scope.
    QVERIFY(picture.save(path));

    QWidget window;
    forms::ImageBox image(&window);
    image.setGeometry(5, 6, 200, 100);
    QVERIFY(image.setPictureFile(path));
    QCOMPARE(image.geometry(), QRect(5, 6, 30, 20));
    const QImage shown = image.grab().toImage();
    QCOMPARE(shown.size(), QSize(30, 20));
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(29, 19), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(28, 18), QColor(Qt::red));
}

void ImageBoxTest::missingPictureKeepsTheBox()
{
    QWidget window;
    forms::ImageBox image(&window);
    image.setGeometry(5, 6, 200, 100);
    // No file exists at this resource path, so the load must fail.
    QVERIFY(!image.setPictureFile(":/no/such/picture.bmp"));
    QCOMPARE(image.geometry(), QRect(5, 6, 200, 100));
}

QTEST_MAIN(ImageBoxTest)
#include "ImageBoxTest.moc"
