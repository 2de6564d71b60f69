#include "Label.h"
#include "Fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>

namespace {

// The leftmost column of the label's picture holding a pixel of its text colour, past the border.
int firstInkColumn(forms::Label& label)
{
    const QImage picture = label.grab().toImage();
    const QColor ink = label.palette().color(QPalette::WindowText);
    const int frame = label.frameWidth();
    for (int x = frame; x < picture.width(); ++x) {
        for (int y = frame; y < picture.height() - frame; ++y) {
            if (picture.pixelColor(x, y) == ink)
                return x;
        }
    }
    return -1;
}

// A bordered label with the caption "1" in the given colours, in a shown window.
struct BorderedLabel {
    QWidget window;
    forms::Label* label = new forms::Label(&window);

    BorderedLabel(const QColor& back, const QColor& ink)
    {
        label->setFont(forms::fontFor("MS Sans Serif", 13.5));
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::WindowText, ink);
        label->setPalette(palette);
        label->setBorder(true);
        label->setGeometry(0, 0, 145, 28);
        label->setCaption("1");
        window.show();
    }
};

}  // namespace

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void fittingLabelTakesTheSizeOfItsCaption_data();
    void fittingLabelTakesTheSizeOfItsCaption();
    void fittingLabelFollowsItsFont();
    void boxKeepingLabelShrinksThenCuts_data();
    void boxKeepingLabelShrinksThenCuts();
    void borderedCaptionStartsRightInsideTheBorder();
    void borderIsDarkWhateverTheTextColour_data();
    void borderIsDarkWhateverTheTextColour();
    void labelIsOpaqueAndPlain();
};

// The sizes are worked out from DejaVu Sans Bold's own tables (Debian 12's fonts-dejavu-core,
// 2048 units an em): advances of 1425 units for each digit, 713 for the blank and 1786 for "&";
// ascent 1901 and descent 483. At 13.5 points, 18 pixels: a digit is 12.52 pixels wide, a blank
// 6.27, "&" 15.70, and a line 16.71 + 4.25, taken as 17 + 4 = 21 rows; the width is the sum of the
// advances, rounded. A border adds a pixel on each side.
void LabelTest::fittingLabelTakesTheSizeOfItsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("doubledWidth");  // of the caption written twice
    QTest::newRow("short") << "2026" << false << QSize(50, 21) << 100;           // 50.10, 100.20
    QTest::newRow("blanks kept") << "1  2" << false << QSize(38, 21) << 75;      // 37.58, 75.16
    QTest::newRow("no access key") << "1 & 2" << false << QSize(53, 21) << 107;  // 53.28, 106.56
    QTest::newRow("bordered") << "12345" << true << QSize(65, 23) << 127;        // 62.62, 125.24
}

void LabelTest::fittingLabelTakesTheSizeOfItsCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, border);
    QFETCH(QSize, size);
    QFETCH(int, doubledWidth);
    QWidget window;
    forms::Label label(&window);
    label.setFont(forms::fontFor("MS Sans Serif", 13.5));
    label.setGeometry(30, 40, 7, 5);
    label.setBorder(border);
    label.setFitsText(true);
    label.setCaption(caption);

    QCOMPARE(label.geometry(), QRect(QPoint(30, 40), size));
    QCOMPARE(label.text(), caption);
    QCOMPARE(label.Caption(), caption);

    // A new caption refits, keeping left and top.
    label.setCaption(caption + caption);
    QCOMPARE(label.pos(), QPoint(30, 40));
    QCOMPARE(label.width(), doubledWidth);
}

void LabelTest::fittingLabelFollowsItsFont()
{
    QWidget window;
    window.setFont(forms::fontFor("MS Sans Serif", 9.75));
    forms::Label label(&window);
    label.move(8, 16);
    label.setFitsText(true);
    label.setCaption("2026");
    // 9.75 points, 13 pixels: 4 digits of 9.05 pixels; a line of 12.07 + 3.07, taken as 12 + 3.
    QCOMPARE(label.size(), QSize(36, 15));

    label.setFont(forms::fontFor("MS Sans Serif", 13.5));
    QCOMPARE(label.size(), QSize(50, 21));
    QCOMPARE(label.pos(), QPoint(8, 16));
}

// A label that keeps its box draws a caption too wide for it in a smaller size of its font, and
// cuts only what does not fit even at the smallest. Widths from the font's advances, as above,
// against the 143 pixels inside a border 145 pixels wide.
void LabelTest::boxKeepingLabelShrinksThenCuts_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits") << "0.01" << 13.5 << false;  // 44.41 at 18 px
    QTest::newRow("empty") << "" << 13.5 << false;
    QTest::newRow("a pixel smaller") << "126335.77899" << 12.75 << false;  // 144.61; 136.57 at 17
    QTest::newRow("too wide") << "-123456789012345678901234567.12345" << 9.75 << true;
}

void LabelTest::boxKeepingLabelShrinksThenCuts()
{
    QFETCH(QString, caption);
    QFETCH(qreal, points);
    QFETCH(bool, cut);
    QWidget window;
    forms::Label label(&window);
    label.setFont(forms::fontFor("MS Sans Serif", 13.5));
    label.setBorder(true);
    label.setGeometry(10, 10, 145, 28);
    label.setCaption(caption);

    QCOMPARE(label.geometry(), QRect(10, 10, 145, 28));
    QCOMPARE(label.Caption(), caption);
    QCOMPARE(label.captionFont().pointSizeF(), points);
    QCOMPARE(label.font().pointSizeF(), 13.5);  // the label's own font stays as it was set
    if (cut) {
        QVERIFY(label.text().endsWith(QChar(0x2026)));
        QVERIFY(caption.startsWith(label.text().chopped(1)));
        QVERIFY(QFontMetrics(label.captionFont()).horizontalAdvance(label.text())
                <= label.contentsRect().width());
        QCOMPARE(label.toolTip(), caption);
    } else {
        QCOMPARE(label.text(), caption);
        QCOMPARE(label.toolTip(), QString());
    }

    // A caption that fits, and the cleared label, take the full size back, without cut or tooltip.
    for (const QString& next : {QString("1"), QString()}) {
        label.setCaption(next);
        QCOMPARE(label.text(), next);
        QCOMPARE(label.toolTip(), QString());
        QCOMPARE(label.captionFont().pointSizeF(), 13.5);
    }
}

void LabelTest::borderedCaptionStartsRightInsideTheBorder()
{
    BorderedLabel fixture(Qt::white, Qt::black);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    // A framed QLabel would indent its text by half an "x".
    const int halfX = QFontMetrics(fixture.label->font()).horizontalAdvance('x') / 2;
    const int ink = firstInkColumn(*fixture.label);
    QVERIFY(ink >= 1);
    QVERIFY2(ink < 1 + halfX, qPrintable(QString("text starts at x = %1").arg(ink)));
}

void LabelTest::borderIsDarkWhateverTheTextColour_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::newRow("blue text") << QColor(Qt::blue);
    QTest::newRow("white text") << QColor(Qt::white);
}

void LabelTest::borderIsDarkWhateverTheTextColour()
{
    QFETCH(QColor, ink);
    BorderedLabel fixture(Qt::yellow, ink);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));

    const QImage picture = fixture.label->grab().toImage();
    const QColor border = picture.pixelColor(0, 0);
    for (int x = 0; x < picture.width(); ++x) {
        for (int y : {0, picture.height() - 1})
            QCOMPARE(picture.pixelColor(x, y), border);
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x : {0, picture.width() - 1})
            QCOMPARE(picture.pixelColor(x, y), border);
    }
    // A dark grey, one pixel wide.
    QVERIFY(border != ink);
    QCOMPARE(border.red(), border.green());
    QCOMPARE(border.green(), border.blue());
    QVERIFY2(border.lightness() < 128, qPrintable(border.name()));
    QCOMPARE(picture.pixelColor(picture.width() - 2, picture.height() - 2), QColor(Qt::yellow));
}

void LabelTest::labelIsOpaqueAndPlain()
{
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette windowPalette = window.palette();
    windowPalette.setColor(QPalette::Window, Qt::green);
    window.setPalette(windowPalette);
    forms::Label label(&window);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::red);
    label.setPalette(palette);
    label.setGeometry(0, 0, 60, 20);
    label.setCaption("<b>x</b>");
    window.resize(100, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage picture = window.grab().toImage();
    QCOMPARE(picture.pixelColor(58, 18), QColor(Qt::red));
    QCOMPARE(picture.pixelColor(80, 40), QColor(Qt::green));
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(LabelTest)
#include "LabelTest.moc"
