/*
 * Tests that forms::fontFor gives a bold font, with no italic, underline or strike-out, at exactly
 * the requested point size, that the font database resolves it to DejaVu Sans, and that 9.75 and
 * 13.5 points come out at different heights and widths for each face. The rows come from the _data
 * methods.
 */
#include "Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void facesBecomeBoldFontsAtTheirSizes_data();
    void facesBecomeBoldFontsAtTheirSizes();
    void theTwoSizesLookDifferent_data();
    void theTwoSizesLookDifferent();
};

void FontsTest::facesBecomeBoldFontsAtTheirSizes_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::newRow("MS Sans Serif, window font") << "MS Sans Serif" << 9.75;
    QTest::newRow("MS Sans Serif, control font") << "MS Sans Serif" << 13.5;
    QTest::newRow("Verdana") << "Verdana" << 12.0;
}

void FontsTest::facesBecomeBoldFontsAtTheirSizes()
{
    QFETCH(QString, face);
    QFETCH(double, points);
    const QFont font = forms::fontFor(face, points);
    QVERIFY(font.bold());
    QVERIFY(!font.italic());
    QVERIFY(!font.underline());
    QVERIFY(!font.strikeOut());
    // This is an exact comparison, so a fractional size such as 9.75 must not be rounded.
    QCOMPARE(font.pointSizeF(), points);
    // What the font database really gives.
    const QFontInfo real(font);
    // Passes only where the database resolves every requested face to DejaVu Sans.
    QCOMPARE(real.family(), QString("DejaVu Sans"));
    QVERIFY(real.bold());
}

void FontsTest::theTwoSizesLookDifferent_data()
{
    QTest::addColumn<QString>("face");
    QTest::newRow("MS Sans Serif") << "MS Sans Serif";
    QTest::newRow("Verdana") << "Verdana";
}

// The window font and the larger control font must not come out alike, as the one strike of a
// bitmap font would show them.
void FontsTest::theTwoSizesLookDifferent()
{
    QFETCH(QString, face);
    const QFontMetrics small(forms::fontFor(face, 9.75));
    const QFontMetrics large(forms::fontFor(face, 13.5));
    // Both the line height and the width of the same word must grow with the size.
    QVERIFY(large.height() > small.height());
    QVERIFY(large.horizontalAdvance("Calcolo") > small.horizontalAdvance("Calcolo"));
}

QTEST_MAIN(FontsTest)
#include "FontsTest.moc"
