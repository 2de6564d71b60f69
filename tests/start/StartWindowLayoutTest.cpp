// The start window as it opens: its caption and size, its six controls with their places, texts,
// fonts and colours, their stacking and the one focus stop; and the program's name and icon.

#include "CommandButton.h"
#include "Form1.h"
#include "Form2Instance.h"
#include "Label.h"
#include "ProgramIdentity.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

class StartWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void windowIsForm1AtItsRestoredSize();
    void controlsStandWhereDescribed_data();
    void controlsStandWhereDescribed();
    void buttonStandsInFrontAndTheMarkOverTheTitle();
    void onlyTheButtonTakesTheFocus();
    void programCarriesItsNameVersionAndIcon();
};

void StartWindowLayoutTest::windowIsForm1AtItsRestoredSize()
{
    // Each test builds its own Form2Instance and Form1, so no state carries over between tests.
    Form2Instance form2;
    const Form1 form1(form2);
    QCOMPARE(form1.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form1.windowTitle(), QStringLiteral("Form1"));
    // At 15 twips per pixel, 4680 / 15 = 312 and 3195 / 15 = 213.
    QCOMPARE(form1.size(), QSize(312, 213));  // 4680 x 3195 twips
}

void StartWindowLayoutTest::controlsStandWhereDescribed_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box"); // in pixels; a label that fits its text keeps only its left and top
    // When true, the label's size is not compared, since it follows its text.
    QTest::addColumn<bool>("fitsText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    // True when the text colour must be exactly (0, 0, 255); false rows only require that it
    // differs from that.
    QTest::addColumn<bool>("blue");

    QTest::newRow("title") << "Label1" << QRect(0, 0, 897, 116) << true << "ARCOLIMA " << 72.0 << true;
    QTest::newRow("subtitle") << "Label2" << QRect(16, 128, 879, 29) << true
                              << "Per il calcolo rapido degli integrali delle  funzioni trigonometriche"
                              << 18.0 << false;
    QTest::newRow("maker's mark") << "Label3" << QRect(872, 536, 68, 16) << true
                                  << QStringLiteral("\u00A9 QOR 2026") << 9.75 << false;
    QTest::newRow("mark -qor-") << "Label4" << QRect(864, 80, 73, 33) << false << "-qor-" << 13.5 << true;
    QTest::newRow("button") << "Command1" << QRect(704, 184, 217, 49) << false << "Selezione e calcoli"
                            << 13.5 << false;
    // clang-format on
}

void StartWindowLayoutTest::controlsStandWhereDescribed()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(bool, fitsText);
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, blue);
    Form2Instance form2;
    const Form1 form1(form2);
    // Only direct children are searched, so every control must belong to the form itself.
    auto* control = form1.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    // The accessible name must equal the object name.
    QCOMPARE(control->accessibleName(), name);

    QCOMPARE(control->pos(), box.topLeft());
    // Labels and command buttons are the only control kinds expected; any other widget fails the
    // QVERIFY in the else branch.
    if (auto* label = qobject_cast<forms::Label*>(control)) {
        QCOMPARE(label->Caption(), text);
        QCOMPARE(label->fitsText(), fitsText);
        if (!fitsText)
            QCOMPARE(label->size(), box.size());
    } else {
        auto* button = qobject_cast<forms::CommandButton*>(control);
        QVERIFY(button);
        QCOMPARE(button->Caption(), text);
        QCOMPARE(button->size(), box.size());
    }
    // Point sizes are compared exactly, and every control's font must be bold, upright and not
    // underlined.
    QCOMPARE(control->font().pointSizeF(), points);
    QVERIFY(control->font().bold());
    QVERIFY(!control->font().italic());
    QVERIFY(!control->font().underline());
    // The colour is read through the widget's own foreground role rather than a fixed role.
    const QColor textColour = control->palette().color(control->foregroundRole());
    QCOMPARE(textColour == QColor(0, 0, 255), blue);
}

// The picture and the labels lie behind the button, each over those described before it.
void StartWindowLayoutTest::buttonStandsInFrontAndTheMarkOverTheTitle()
{
    Form2Instance form2;
    const Form1 form1(form2);
    QStringList backToFront;
    // QWidget keeps its children in stacking order, last on top, so this list reads back to front.
    for (QObject* child : form1.children())
        if (child->isWidgetType())
            backToFront << child->objectName();
    const QStringList expected{"Label1", "Label2", "Label3", "Label4", "Image1", "Command1"};
    QCOMPARE(backToFront, expected);

    auto* image = form1.findChild<QWidget*>(QStringLiteral("Image1"), Qt::FindDirectChildrenOnly);
    QVERIFY(image);
    // Image1 is checked here because the data table covers only labels and the button.
    QCOMPARE(image->geometry(), QRect(16, 176, 678, 525));  // the picture at its own size
}

void StartWindowLayoutTest::onlyTheButtonTakesTheFocus()
{
    Form2Instance form2;
    Form1 form1(form2);
    QStringList focusStops;
    // Any policy other than Qt::NoFocus counts as a focus stop, including click-only focus.
    for (QWidget* control : form1.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->focusPolicy() != Qt::NoFocus)
            focusStops << control->objectName();
    QCOMPARE(focusStops, QStringList{"Command1"});
    // The form is never shown, so this checks the widget the form will focus, not live keyboard
    // focus.
    QCOMPARE(form1.focusWidget()->objectName(), QStringLiteral("Command1"));

    auto* button = form1.findChild<forms::CommandButton*>(QStringLiteral("Command1"));
    // Neither default flag may be set on the button.
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
}

void StartWindowLayoutTest::programCarriesItsNameVersionAndIcon()
{
    // setProgramIdentity sets application-wide values that the checks below read back.
    setProgramIdentity();
    QCOMPARE(QApplication::applicationName(), QStringLiteral("QOR"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.00"));
    QCOMPARE(QApplication::organizationName(), QStringLiteral("Q"));
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    QVERIFY2(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16)),
             "icon images not loaded");

    Form2Instance form2;
    const Form1 form1(form2);
    // The form's icon must offer exactly the sizes of the application icon.
    QCOMPARE(form1.windowIcon().availableSizes(), sizes);
}

QTEST_MAIN(StartWindowLayoutTest)
#include "StartWindowLayoutTest.moc"
