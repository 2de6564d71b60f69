/*
 * Checks the calculator window's layout against the stored form: positions in twips turned into
 * pixels, texts, fonts and colours, frames, tab and stacking order, and how the result label
 * shrinks or elides long results. Data-driven slots read an unshown Form2 held by the test object,
 * while slots that need painting, focus or keys build a Form2Driver, which shows a window of its
 * own. The helpers turn twip boxes into pixel rectangles, read a widget's place among its
 * siblings, and bound the blue text in a grabbed picture.
 */
#include "Form2Driver.h"

#include "ImageBox.h"
#include "Line.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <cmath>

namespace {

// Rounds to the nearest pixel at 15 twips a pixel: 600 twips give 40 pixels, 735 give 49.
int pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QRect pixelBox(int left, int top, int width, int height)
{
    // Each edge is rounded on its own, so a control's width follows from its rounded edges.
    // Option2 spans 2760 to 3072 twips, rows 184 to 204.8, so the box runs from row 184 to row
    // 204, 21 rows tall.
    return QRect(QPoint(pixels(left), pixels(top)),
                 QPoint(pixels(left + width) - 1, pixels(top + height) - 1));
}

int stackingPlace(const QWidget* control)
{
    // The index among the parent's children; a child later in the list is painted over earlier
    // ones, so a higher index stands nearer the front.
    return static_cast<int>(control->parentWidget()->children().indexOf(control));
}

const QColor blue(0, 0, 255);
const QColor lightGrey(0xC0, 0xC0, 0xC0);

// The smallest rectangle holding every pixel of the picture nearer to blue than to any grey: the
// text of a blue caption, smoothed edges included, and not the grey border around it.
QRect blueInk(const QImage& picture)
{
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Greys have equal red and blue and always fail this test; pure blue passes by 255,
            // and a smoothed edge counts once it leans blue by more than 64. No such pixel leaves
            // a null rectangle.
            if (pixel.blue() - pixel.red() > 64)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

}  // namespace

// QTEST_MAIN runs each private slot in turn on one instance, and the _data slots fill the rows
// their namesakes read.
class Form2LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void window();
    void boxesAtFifteenTwipsAPixel_data();
    void boxesAtFifteenTwipsAPixel();
    void linesBetweenTheirEnds_data();
    void linesBetweenTheirEnds();
    void texts_data();
    void texts();
    void fontsAndColours_data();
    void fontsAndColours();
    void labelsFitTheirText_data();
    void labelsFitTheirText();
    void resultLabelIsAnEmptyBorderedBox();
    void resultShownWholeUpTo16Characters_data();
    void resultShownWholeUpTo16Characters();
    void openingState();
    void tabOrder();
    void stackingOrder();
    void optionButtonsFaceTheirRows_data();
    void optionButtonsFaceTheirRows();
    void nothingMovesWhenRestored();

private:
    // One window, never shown, shared by every slot that only reads stored properties; no slot
    // here changes it.
    Form2 form;
};

void Form2LayoutTest::window()
{
    QCOMPARE(form.objectName(), QString("Form2"));
    QCOMPARE(form.windowTitle(), QString("combo1."));
    QCOMPARE(form.palette().color(QPalette::Window), lightGrey);
    QCOMPARE(form.font().pointSizeF(), 9.75);
    QVERIFY(form.font().bold());
    // 4680 × 3195 twips when restored.
    QCOMPARE(form.size(), QSize(312, 213));
    // The count matches the 23 names in stackingOrder, so a control added or lost shows up here.
    QCOMPARE(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 23);
}

void Form2LayoutTest::boxesAtFifteenTwipsAPixel_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    struct Row {
        const char* name;
        int left, top, width, height;
    };
    // The labels that fit their text are checked by labelsFitTheirText.
    const Row rows[] = {
        {"Option1", 600, 1800, 735, 480},    {"Option2", 600, 2760, 735, 312},
        {"Option3", 600, 3720, 735, 360},    {"Option4", 600, 4560, 735, 360},
        {"Option5", 600, 5520, 735, 360},    {"Option6", 600, 6480, 735, 360},
        {"Option7", 600, 8160, 735, 360},    {"Text4", 1320, 9240, 615, 480},
        {"Text3", 2040, 9240, 855, 495},     {"Text2", 9120, 9120, 855, 495},
        {"Text1", 9120, 9720, 855, 495},     {"Command1", 15840, 7080, 2055, 495},
        {"Image1", 1440, 1080, 10425, 7845}, {"Image2", 12720, 5040, 2655, 2700},
        {"Label5", 15720, 6120, 2175, 420},
    };
    // The row names double as object names, so a failing row names its control.
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.name << pixelBox(row.left, row.top, row.width, row.height);
    // clang-format on
}

void Form2LayoutTest::boxesAtFifteenTwipsAPixel()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    // control<QWidget> looks the control up by object name; Text4, for instance, must sit at 88,
    // 616, 41 x 32 pixels.
    QCOMPARE(form.control<QWidget>(name)->geometry(), box);
}

void Form2LayoutTest::linesBetweenTheirEnds_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLine>("ends");
    QTest::newRow("Line4") << "Line4" << QLine(528, 336, 576, 304);
    QTest::newRow("Line3") << "Line3" << QLine(504, 248, 576, 264);
    QTest::newRow("Line2") << "Line2" << QLine(520, 328, 568, 280);
    // clang-format on
}

void Form2LayoutTest::linesBetweenTheirEnds()
{
    QFETCH(QString, name);
    QFETCH(QLine, ends);
    const auto* line = form.control<forms::Line>(name);
    // The ends are in window pixels, not twips.
    QCOMPARE(line->ends(), ends);
    QCOMPARE(line->lineWidth(), 3);
    // Wholly inside the formula picture.
    QVERIFY(form.control<QWidget>("Image1")->geometry().contains(line->geometry()));
}

void Form2LayoutTest::texts_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    for (int i = 1; i <= 7; ++i)
        QTest::newRow(qPrintable("Option" + QString::number(i)))
            << "Option" + QString::number(i) << QString::number(i);
    QTest::newRow("Text4") << "Text4" << "  n";
    // The three input boxes open empty; only Text4 carries text, with two leading spaces.
    QTest::newRow("Text3") << "Text3" << "";
    QTest::newRow("Text2") << "Text2" << "";
    QTest::newRow("Text1") << "Text1" << "";
    QTest::newRow("Command1") << "Command1" << "Calcolo";
    QTest::newRow("Label10") << "Label10" << "Selezione";
    QTest::newRow("Label2") << "Label2" << "Integrale definito";
    QTest::newRow("Label5") << "Label5" << "";
    QTest::newRow("Label4") << "Label4" << "z1 : estremo inferiore d'integrazione";
    QTest::newRow("Label3") << "Label3" << "z2 : estremo superiore d'integrazione";
    QTest::newRow("Label1")
        << "Label1"
        << "GLI INTEGRALI INDEFINITI E DEFINITI DI 7 TRA LE  FUNZIONI  TRIGONOMETRICHE";
    // clang-format on
}

void Form2LayoutTest::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget* control = form.control<QWidget>(name);
    // Labels are compared by Caption, boxes by Text, and the rest (option buttons and Command1)
    // through QAbstractButton.
    if (auto* label = qobject_cast<forms::Label*>(control))
        QCOMPARE(label->Caption(), text);
    else if (auto* box = qobject_cast<forms::TextBox*>(control))
        QCOMPARE(box->Text(), text);
    else
        QCOMPARE(qobject_cast<QAbstractButton*>(control)->text(), text);
}

void Form2LayoutTest::fontsAndColours_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("text");        // invalid: the platform's default
    QTest::addColumn<QColor>("background");  // invalid: the platform's default
    for (int i = 1; i <= 7; ++i)
        QTest::newRow(qPrintable("Option" + QString::number(i)))
            << "Option" + QString::number(i) << 13.5 << blue << lightGrey;
    for (const char* box : {"Text4", "Text3", "Text2", "Text1"})
        QTest::newRow(box) << box << 13.5 << QColor() << QColor();
    QTest::newRow("Command1") << "Command1" << 13.5 << QColor() << QColor();
    QTest::newRow("Label10") << "Label10" << 9.75 << QColor() << QColor();
    QTest::newRow("Label2") << "Label2" << 13.5 << blue << QColor();
    QTest::newRow("Label5") << "Label5" << 13.5 << blue << QColor();
    QTest::newRow("Label4") << "Label4" << 9.75 << QColor() << lightGrey;
    QTest::newRow("Label3") << "Label3" << 9.75 << QColor() << lightGrey;
    QTest::newRow("Label1") << "Label1" << 13.5 << blue << lightGrey;
    // clang-format on
}

void Form2LayoutTest::fontsAndColours()
{
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    const QWidget* control = form.control<QWidget>(name);
    QCOMPARE(control->font().pointSizeF(), points);
    QVERIFY(control->font().bold());
    // Every control keeps the window's family and only changes size, always bold.
    QCOMPARE(control->font().family(), form.font().family());

    const bool isLabel = qobject_cast<const forms::Label*>(control) != nullptr;
    const bool isTextBox = qobject_cast<const forms::TextBox*>(control) != nullptr;
    const QPalette defaults = QApplication::palette(control);
    // Text boxes paint text on the Base role; every other control uses WindowText on Window.
    const QPalette::ColorRole textRole = isTextBox ? QPalette::Text : QPalette::WindowText;
    const QPalette::ColorRole backRole = isTextBox ? QPalette::Base : QPalette::Window;
    // Labels without colours of their own take those of button faces.
    const QColor defaultText = isLabel ? defaults.color(QPalette::ButtonText)
                                       : defaults.color(textRole);
    const QColor defaultBack = isLabel ? defaults.color(QPalette::Button)
                                       : defaults.color(backRole);
    QCOMPARE(control->palette().color(textRole), text.isValid() ? text : defaultText);
    // Buttons and text boxes with no background of their own are left unchecked, since their
    // default depends on the style.
    if (isLabel || background.isValid())
        QCOMPARE(control->palette().color(backRole),
                 background.isValid() ? background : defaultBack);
}

void Form2LayoutTest::labelsFitTheirText_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    // The caption on one line in DejaVu Sans bold (Debian 12's fonts-dejavu-core): 9.75 points
    // for the window font, 13.5 for the labels with a font of their own.
    QTest::addColumn<QSize>("size");
    // The top-left corner comes from the stored twips, the size from the caption's one-line text.
    QTest::newRow("Label10") << "Label10" << QPoint(pixels(120), pixels(1200)) << QSize(70, 15);
    QTest::newRow("Label2") << "Label2" << QPoint(pixels(15720), pixels(5640)) << QSize(177, 21);
    QTest::newRow("Label4") << "Label4" << QPoint(pixels(4440), pixels(9840)) << QSize(269, 15);
    QTest::newRow("Label3") << "Label3" << QPoint(pixels(4440), pixels(9120)) << QSize(276, 15);
    QTest::newRow("Label1") << "Label1" << QPoint(pixels(120), pixels(240)) << QSize(816, 21);
    // clang-format on
}

void Form2LayoutTest::labelsFitTheirText()
{
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(QSize, size);
    const auto* label = form.control<forms::Label>(name);
    QCOMPARE(label->geometry(), QRect(topLeft, size));
    // Fitted labels have no frame, and their text is the caption in full, never elided.
    QCOMPARE(label->frameWidth(), 0);
    QCOMPARE(label->text(), label->Caption());
}

void Form2LayoutTest::resultLabelIsAnEmptyBorderedBox()
{
    const auto* label = form.control<forms::Label>("Label5");
    QCOMPARE(label->Caption(), QString());
    QCOMPARE(label->frameShape(), QFrame::Box);
    QCOMPARE(label->frameWidth(), 1);
    // The result label keeps its stored size whatever it shows and fills its own background.
    QVERIFY(!label->fitsText());
    QVERIFY(label->autoFillBackground());
}

void Form2LayoutTest::resultShownWholeUpTo16Characters_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("whole");
    // The widths from DejaVu Sans Bold's advances (2048 units an em: 1425 for a digit, 778 for
    // "."), against the 143 pixels inside the border: 13.5 points are 18 pixels, and each step
    // down is a pixel, three quarters of a point.
    QTest::newRow("short") << "9.30391" << 13.5 << true;                   // 81.98 at 18 pixels
    // 11 digits and a point are 16453 units: 144.61 pixels at 18 pixels an em is too wide for 143,
    // 136.57 at 17 fits, so 12.75 points.
    QTest::newRow("12 characters") << "126335.77899" << 12.75 << true;     // 144.61; 136.57 at 17
    // 15 digits and a point are 22153 units, too wide at 14 pixels and fitting at 13, so 9.75
    // points.
    QTest::newRow("16 characters") << "1085784263.27174" << 9.75 << true;  // 151.44 at 14; 140.62
    // Even at 9.75 points this is too wide, and the test expects elision there instead of a
    // smaller font.
    QTest::newRow("40 characters") << "1234567890123456789012345678901234.12345" << 9.75 << false;
}

void Form2LayoutTest::resultShownWholeUpTo16Characters()
{
    QFETCH(QString, caption);
    QFETCH(qreal, points);
    QFETCH(bool, whole);
    // A fresh window for each row, so one row's caption can't leave its font behind for the next.
    Form2 shown;
    auto* label = shown.control<forms::Label>("Label5");
    label->setCaption(caption);

    // Label5's box stays 145 x 28 pixels at 1048, 408 whatever the caption; inside its one-pixel
    // border that leaves 143 x 26.
    QCOMPARE(label->geometry(), pixelBox(15720, 6120, 2175, 420));
    QCOMPARE(label->captionFont().pointSizeF(), points);
    if (whole) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->toolTip(), QString());
    } else {
        // An elided caption ends in a horizontal ellipsis and keeps the full text in its tool tip.
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(label->toolTip(), caption);
    }

    // What is drawn stays inside the border, and its digits stand at least 9 rows tall on the line
    // of a full-size result: below the border's row, DejaVu's ascent of 1901 units is 16.7 rows at
    // 18 pixels, so digits end on row 17, or 18 with a smoothed edge.
    const QImage picture = label->grab().toImage();
    const QRect ink = blueInk(picture);
    QVERIFY2(QRect(1, 1, 143, 26).contains(ink), qPrintable(QString("ink in %1,%2 %3x%4")
                                                                .arg(ink.x())
                                                                .arg(ink.y())
                                                                .arg(ink.width())
                                                                .arg(ink.height())));
    QVERIFY2(ink.height() >= 9, qPrintable(QString::number(ink.height())));
    QVERIFY2(ink.bottom() == 17 || ink.bottom() == 18, qPrintable(QString::number(ink.bottom())));
}

void Form2LayoutTest::openingState()
{
    Form2Driver driver;
    Form2& shown = driver.window();
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    // Form2Driver shows the window, which opens maximized.
    QVERIFY(shown.isMaximized());
    QCOMPARE(QApplication::focusWidget(), shown.control<QWidget>("Command1"));
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(driver.option(i)->Value(), std::int16_t{0});
    QCOMPARE(driver.box(1)->Text(), QString());
    QCOMPARE(driver.box(2)->Text(), QString());
    QCOMPARE(driver.box(3)->Text(), QString());
    QCOMPARE(driver.box(4)->Text(), QString("  n"));
    QCOMPARE(driver.result(), QString());
    for (QWidget* control : shown.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Every direct child is checked, the labels and lines included.
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    }
}

void Form2LayoutTest::tabOrder()
{
    Form2Driver driver;
    Form2& shown = driver.window();
    QVERIFY(QTest::qWaitForWindowActive(&shown));

    // The chain of tab indexes 0 to 17, the labels left out.
    QStringList chain;
    QWidget* first = shown.control<QWidget>("Command1");
    // The walk starts after Command1 and stops on coming back to it, so each widget in the chain
    // is seen once.
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
        // Nested widgets and controls that take no focus, such as the labels, are skipped.
        if (w->parentWidget() == &shown && w->focusPolicy() != Qt::NoFocus)
            chain << w->objectName();
    }
    QCOMPARE(chain, QStringList({"Text1", "Text2", "Text3", "Text4", "Option7", "Option6",
                                 "Option5", "Option4", "Option3", "Option2", "Option1"}));

    // The Tab key: the group of option buttons is one stop, entered at Option7 while no option
    // has been chosen.
    QStringList stops;
    // Six presses from Command1 should pass the four boxes, enter the options once and come back
    // round to Command1.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(stops, QStringList({"Text1", "Text2", "Text3", "Text4", "Option7", "Command1"}));
}

void Form2LayoutTest::stackingOrder()
{
    const QStringList frontToBack{"Option1", "Option2", "Option3", "Option4", "Option5", "Option6",
                                  "Option7", "Text4",   "Text3",   "Text2",   "Text1",   "Command1",
                                  "Image1",  "Label10", "Line4",   "Line3",   "Line2",   "Image2",
                                  "Label2",  "Label5",  "Label4",  "Label3",  "Label1"};
    for (int i = 1; i < frontToBack.size(); ++i) {
        // Each name must stand in front of the next, so the first loop checks the whole list's
        // order pairwise.
        QVERIFY2(stackingPlace(form.control<QWidget>(frontToBack[i - 1]))
                     > stackingPlace(form.control<QWidget>(frontToBack[i])),
                 qPrintable(frontToBack[i - 1] + " before " + frontToBack[i]));
    }

    // The overlaps: the formula picture covers the lines, and Label4 covers the bottom of
    // Label3's stored box.
    Form2Driver driver;
    Form2& shown = driver.window();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    const QImage window = shown.grab().toImage();
    QWidget* image = shown.control<QWidget>("Image1");
    const QImage picture = image->grab().toImage();
    for (const char* name : {"Line2", "Line3", "Line4"}) {
        const QLine ends = shown.control<forms::Line>(name)->ends();
        const QPoint middle = (ends.p1() + ends.p2()) / 2;
        // At each line's middle the window shows the picture's own pixel, so the line is hidden
        // under Image1.
        QCOMPARE(window.pixelColor(middle), picture.pixelColor(middle - image->pos()));
        // And the pixel differs from the window's text colour, in case the picture had the same
        // colour as a line there.
        QVERIFY(window.pixelColor(middle) != shown.palette().color(QPalette::WindowText));
    }
    // Label3's stored box is 4470 x 780 twips, pixels 296 to 593 across and 608 to 659 down.
    const QRect label3Stored = pixelBox(4440, 9120, 4470, 780);
    // The point (301, 658) falls inside both that box and Label4's (296, 656, 269 x 15), and the
    // topmost child there must be Label4.
    const QPoint overlap(pixels(4440) + 5, label3Stored.bottom() - 1);
    QVERIFY(label3Stored.contains(overlap));
    QCOMPARE(shown.childAt(overlap), shown.control<QWidget>("Label4"));
}

void Form2LayoutTest::optionButtonsFaceTheirRows_data()
{
    // clang-format off
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("bandTop");     // the row label's text line, pixels from the
    QTest::addColumn<double>("bandBottom");  // top of the formula picture
    QTest::newRow("1") << 1 << 60.0 << 76.0;
    QTest::newRow("2") << 2 << 113.0 << 133.0;
    QTest::newRow("3") << 3 << 177.0 << 195.0;
    QTest::newRow("4") << 4 << 234.0 << 257.0;
    QTest::newRow("5") << 5 << 298.0 << 318.0;
    QTest::newRow("6") << 6 << 359.0 << 379.0;
    QTest::newRow("7") << 7 << 469.0 << 492.0;
    // clang-format on
}

void Form2LayoutTest::optionButtonsFaceTheirRows()
{
    QFETCH(int, number);
    QFETCH(double, bandTop);
    QFETCH(double, bandBottom);
    const QRect picture = form.control<QWidget>("Image1")->geometry();
    const QRect option = form.control<QWidget>("Option" + QString::number(number))->geometry();
    // The button's vertical middle, measured from the picture's top: Option1 spans rows 120 to
    // 151, so 136 - 72 = 64, inside 60 to 76.
    const double middle = option.top() + option.height() / 2.0 - picture.top();
    QVERIFY2(middle >= bandTop && middle <= bandBottom, qPrintable(QString::number(middle)));
    // Every button stays left of the picture; Option1 ends at column 88, before the picture's 96.
    QVERIFY(option.right() < picture.left());
}

void Form2LayoutTest::nothingMovesWhenRestored()
{
    Form2Driver driver;
    Form2& shown = driver.window();
    // The window is maximized here, so Command1's geometry is taken at full size.
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    const QRect command = shown.control<QWidget>("Command1")->geometry();
    shown.showNormal();
    // The window manager resizes in its own time, so the size is polled until it reaches the
    // restored 312 x 213.
    QTRY_COMPARE(shown.size(), QSize(312, 213));
    // Controls keep fixed pixel positions: restoring neither moves nor scales them, even those
    // that end up beyond the restored window's edge.
    QCOMPARE(shown.control<QWidget>("Command1")->geometry(), command);
    QCOMPARE(shown.control<QWidget>("Option1")->geometry(), pixelBox(600, 1800, 735, 480));
}

// The test class is declared in this file, so its moc output has to be included here.
QTEST_MAIN(Form2LayoutTest)
#include "Form2LayoutTest.moc"
