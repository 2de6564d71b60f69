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
    void boxKeepingLabelCutsAWideCaptionVisibly_data();
    void boxKeepingLabelCutsAWideCaptionVisibly();
    void borderedCaptionStartsRightInsideTheBorder();
    void borderIsDarkWhateverTheTextColour_data();
    void borderIsDarkWhateverTheTextColour();
    void labelIsOpaqueAndPlain();
};

void LabelTest::fittingLabelTakesTheSizeOfItsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("border");
    QTest::newRow("short") << "Selezione" << false;
    QTest::newRow("blanks kept") << "DI 7 TRA LE  FUNZIONI  TRIGONOMETRICHE" << false;
    QTest::newRow("no access key") << "z1 & z2" << false;
    QTest::newRow("bordered") << "Integrale definito" << true;
}

void LabelTest::fittingLabelTakesTheSizeOfItsCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, border);
    QWidget window;
    forms::Label label(&window);
    label.setFont(forms::fontFor("MS Sans Serif", 13.5));
    label.setGeometry(30, 40, 7, 5);
    label.setBorder(border);
    label.setFitsText(true);
    label.setCaption(caption);

    const QFontMetrics metrics(label.font());
    const int frame = border ? 1 : 0;
    QCOMPARE(label.geometry(), QRect(30, 40, metrics.horizontalAdvance(caption) + 2 * frame,
                                     metrics.height() + 2 * frame));
    QCOMPARE(label.text(), caption);
    QCOMPARE(label.Caption(), caption);

    // A new caption refits, keeping left and top.
    label.setCaption(caption + caption);
    QCOMPARE(label.pos(), QPoint(30, 40));
    QCOMPARE(label.width(), metrics.horizontalAdvance(caption + caption) + 2 * frame);
}

void LabelTest::fittingLabelFollowsItsFont()
{
    QWidget window;
    window.setFont(forms::fontFor("MS Sans Serif", 9.75));
    forms::Label label(&window);
    label.move(8, 16);
    label.setFitsText(true);
    label.setCaption("Selezione");
    const QSize small = label.size();
    QCOMPARE(small.height(), QFontMetrics(window.font()).height());

    label.setFont(forms::fontFor("MS Sans Serif", 13.5));
    QVERIFY(label.width() > small.width());
    QCOMPARE(label.height(), QFontMetrics(label.font()).height());
    QCOMPARE(label.pos(), QPoint(8, 16));
}

void LabelTest::boxKeepingLabelCutsAWideCaptionVisibly_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits") << "0.01" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("too wide") << "-123456789012345678901234567.12345" << true;
}

void LabelTest::boxKeepingLabelCutsAWideCaptionVisibly()
{
    QFETCH(QString, caption);
    QFETCH(bool, cut);
    QWidget window;
    forms::Label label(&window);
    label.setFont(forms::fontFor("MS Sans Serif", 13.5));
    label.setBorder(true);
    label.setGeometry(10, 10, 145, 28);
    label.setCaption(caption);

    QCOMPARE(label.geometry(), QRect(10, 10, 145, 28));
    QCOMPARE(label.Caption(), caption);
    if (cut) {
        QVERIFY(label.text().endsWith(QChar(0x2026)));
        QVERIFY(caption.startsWith(label.text().chopped(1)));
        QVERIFY(QFontMetrics(label.font()).horizontalAdvance(label.text())
                <= label.contentsRect().width());
        QCOMPARE(label.toolTip(), caption);
    } else {
        QCOMPARE(label.text(), caption);
        QCOMPARE(label.toolTip(), QString());
    }

    // Clearing takes the cut and its tooltip away.
    label.setCaption({});
    QCOMPARE(label.text(), QString());
    QCOMPARE(label.toolTip(), QString());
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
