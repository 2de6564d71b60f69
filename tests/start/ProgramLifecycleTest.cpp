// The program's states by its two windows: the start window alone at start, the button creating the
// one calculator window and showing it at every press, either window closed first, and the end of
// the program when its last window closes.

#include "CommandButton.h"
#include "Form1.h"
#include "Form2.h"
#include "Form2Instance.h"
#include "Label.h"
#include "OptionButton.h"
#include "TextBox.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

// How the user presses the start window's button: with the mouse, or Space or Enter while it has
// the focus.
using Press = std::function<void(forms::CommandButton*)>;

void clickWithMouse(forms::CommandButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void pressSpace(forms::CommandButton* button) { QTest::keyClick(button, Qt::Key_Space); }

void pressReturn(forms::CommandButton* button) { QTest::keyClick(button, Qt::Key_Return); }

void pressKeypadEnter(forms::CommandButton* button)
{
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
}

QList<QWidget*> visibleWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            windows << widget;
    return windows;
}

// The calculator windows that exist, found among the application's windows rather than through the
// reference under test.
QList<Form2*> calculatorWindows()
{
    QList<Form2*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* calculator = qobject_cast<Form2*>(widget))
            windows << calculator;
    return windows;
}

// Runs `action` inside the application's event loop and tells whether the program then quit by
// itself. When nothing else ends the loop, a call queued twice over does: it runs only after the
// events that the action posted were handled and the loop had its chance to end, so the answer
// never depends on time.
bool quitsAfter(const std::function<void()>& action)
{
    constexpr int notQuit = 1;
    QObject context;  // drops the queued calls that the loop did not run
    const auto queue = [&context](const std::function<void()>& call) {
        QMetaObject::invokeMethod(&context, call, Qt::QueuedConnection);
    };
    queue([&] {
        action();
        queue([&] { queue([] { QCoreApplication::exit(notQuit); }); });
    });
    return QCoreApplication::exec() != notQuit;
}

// Window activation reaches the application as an event of the window system.
QWidget* activeWindowNow()
{
    QCoreApplication::processEvents();
    return QApplication::activeWindow();
}

// The start window with its reference to the calculator window, shown as the program shows it at
// start.
struct Program {
    Form2Instance form2;
    Form1 form1{form2};
    forms::CommandButton* button = form1.control<forms::CommandButton>(QStringLiteral("Command1"));

    Program() { form1.Show(); }
};

}  // namespace

class ProgramLifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnTheStartWindowAlone();
    void tabKeepsTheFocusOnTheButton();
    void firstPressShowsTheCalculatorInFront_data();
    void firstPressShowsTheCalculatorInFront();
    void laterPressKeepsTheOneCalculatorAsItIs();
    void pressAfterClosingShowsTheSameCalculator();
    void pressBringsBackAMinimizedCalculator();
    void calculatorWorksAfterTheStartWindowCloses();
    void programEndsWhenItsLastWindowCloses_data();
    void programEndsWhenItsLastWindowCloses();
};

void ProgramLifecycleTest::startsOnTheStartWindowAlone()
{
    Program program;
    QCOMPARE(visibleWindows(), QList<QWidget*>{&program.form1});
    QVERIFY(program.form1.isMaximized());
    QCOMPARE(program.form1.focusWidget(), program.button);
    QVERIFY(!program.form2.isCreated());
    QVERIFY(calculatorWindows().isEmpty());
}

void ProgramLifecycleTest::tabKeepsTheFocusOnTheButton()
{
    Program program;
    QTest::keyClick(program.button, Qt::Key_Tab);
    QCOMPARE(program.form1.focusWidget(), program.button);
    QVERIFY(!program.form2.isCreated());
}

void ProgramLifecycleTest::firstPressShowsTheCalculatorInFront_data()
{
    QTest::addColumn<Press>("press");
    QTest::newRow("mouse") << Press(clickWithMouse);
    QTest::newRow("Space") << Press(pressSpace);
    QTest::newRow("Return") << Press(pressReturn);
    QTest::newRow("keypad Enter") << Press(pressKeypadEnter);
}

void ProgramLifecycleTest::firstPressShowsTheCalculatorInFront()
{
    QFETCH(Press, press);
    Program program;
    press(program.button);

    QVERIFY(program.form2.isCreated());
    QCOMPARE(calculatorWindows().size(), 1);
    Form2& calculator = *calculatorWindows().first();
    QVERIFY(calculator.isVisible());
    QVERIFY(calculator.isMaximized());
    QVERIFY(calculator.parentWidget() == nullptr);  // no owner
    QVERIFY(!calculator.isModal());
    QCOMPARE(activeWindowNow(), &calculator);
    QVERIFY(program.form1.isVisible());
}

// A press while the calculator window is open keeps its inputs, its chosen option and its result.
void ProgramLifecycleTest::laterPressKeepsTheOneCalculatorAsItIs()
{
    Program program;
    clickWithMouse(program.button);
    QCOMPARE(calculatorWindows().size(), 1);
    const QPointer<Form2> first = calculatorWindows().first();
    Form2& calculator = *first;
    auto* option = calculator.control<forms::OptionButton>(QStringLiteral("Option5"));
    QTest::mouseClick(option, Qt::LeftButton);
    const QStringList boxes{"Text1", "Text2", "Text3"};
    for (const QString& name : boxes)
        calculator.control<forms::TextBox>(name)->setText(name.right(1));
    auto* result = calculator.control<forms::Label>(QStringLiteral("Label5"));
    result->setCaption(QStringLiteral("0.5"));

    clickWithMouse(program.button);
    pressSpace(program.button);

    QVERIFY2(first, "the first calculator window is gone");
    QCOMPARE(calculatorWindows(), QList<Form2*>{first});
    QVERIFY(calculator.isVisible());
    QCOMPARE(option->Value(), -1);
    for (const QString& name : boxes)
        QCOMPARE(calculator.control<forms::TextBox>(name)->Text(), name.right(1));
    QCOMPARE(result->Caption(), QStringLiteral("0.5"));
}

void ProgramLifecycleTest::pressAfterClosingShowsTheSameCalculator()
{
    Program program;
    clickWithMouse(program.button);
    QCOMPARE(calculatorWindows().size(), 1);
    const QPointer<Form2> calculator = calculatorWindows().first();
    QVERIFY(calculator->close());
    QVERIFY(!calculator->isVisible());
    QVERIFY(program.form1.isVisible());

    clickWithMouse(program.button);
    QVERIFY2(calculator, "the calculator window is gone");
    QCOMPARE(calculatorWindows(), QList<Form2*>{calculator});
    QVERIFY(calculator->isVisible());
    QVERIFY(calculator->isMaximized());
    QCOMPARE(activeWindowNow(), calculator);
}

// A minimized calculator window comes back maximized and in front: a press never looks dead.
void ProgramLifecycleTest::pressBringsBackAMinimizedCalculator()
{
    Program program;
    clickWithMouse(program.button);
    const QPointer<Form2> calculator = calculatorWindows().first();
    calculator->showMinimized();
    QVERIFY(calculator->isMinimized());

    pressReturn(program.button);
    QCOMPARE(calculatorWindows(), QList<Form2*>{calculator});
    QVERIFY(!calculator->isMinimized());
    QVERIFY(calculator->isMaximized());
    QCOMPARE(activeWindowNow(), calculator);
}

void ProgramLifecycleTest::calculatorWorksAfterTheStartWindowCloses()
{
    Program program;
    clickWithMouse(program.button);
    QVERIFY(program.form1.close());
    QCOMPARE(calculatorWindows().size(), 1);
    Form2& calculator = *calculatorWindows().first();
    QCOMPARE(visibleWindows(), QList<QWidget*>{&calculator});

    // z / cos² z from 0 to 0.0011: the sum runs over 1001 points.
    QTest::mouseClick(calculator.control<forms::OptionButton>(QStringLiteral("Option4")),
                      Qt::LeftButton);
    QTest::keyClicks(calculator.control<forms::TextBox>(QStringLiteral("Text1")),
                     QStringLiteral("0"));
    QTest::keyClicks(calculator.control<forms::TextBox>(QStringLiteral("Text2")),
                     QStringLiteral("0.0011"));
    QTest::mouseClick(calculator.control<forms::CommandButton>(QStringLiteral("Command1")),
                      Qt::LeftButton);
    QVERIFY(!calculator.control<forms::Label>(QStringLiteral("Label5"))->Caption().isEmpty());
    QVERIFY(!program.form1.isVisible());
}

void ProgramLifecycleTest::programEndsWhenItsLastWindowCloses_data()
{
    QTest::addColumn<bool>("openCalculator");
    QTest::addColumn<bool>("startWindowFirst");
    QTest::newRow("start window alone") << false << true;
    QTest::newRow("calculator closed first") << true << false;
    QTest::newRow("start window closed first") << true << true;
}

void ProgramLifecycleTest::programEndsWhenItsLastWindowCloses()
{
    QFETCH(bool, openCalculator);
    QFETCH(bool, startWindowFirst);
    Program program;
    QList<QWidget*> closingOrder{&program.form1};
    if (openCalculator) {
        clickWithMouse(program.button);
        QCOMPARE(calculatorWindows().size(), 1);
        closingOrder.insert(startWindowFirst ? 1 : 0, calculatorWindows().first());
    }
    while (closingOrder.size() > 1) {
        QWidget* window = closingOrder.takeFirst();
        QVERIFY2(!quitsAfter([window] { window->close(); }), "quit with a window still open");
        QCOMPARE(visibleWindows(), closingOrder);
    }
    QVERIFY2(quitsAfter([&closingOrder] { closingOrder.first()->close(); }), "did not quit");
    QVERIFY(visibleWindows().isEmpty());
}

QTEST_MAIN(ProgramLifecycleTest)
#include "ProgramLifecycleTest.moc"
