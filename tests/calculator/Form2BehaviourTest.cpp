/*
 * Drives the calculator window through Form2Driver and checks its behaviour, not its sums: which
 * keys each box takes, which user actions clear a shown result, which procedure "Calcolo" runs,
 * and when Enter presses it. RecordingForm2 replaces the seven integrand procedures so that a
 * press only records a name. The userActions table is shared between resultClearing_data, which
 * names its rows, and resultClearing, which performs them.
 */
#include "Form2Driver.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>

namespace {

// Records which integrand procedures "Calcolo" runs, without computing.
class RecordingForm2 : public Form2 {
public:
    // The names of the procedures run, in call order, compared whole against the expected list.
    QStringList ran;

    // Each override only appends its name, so no sum is computed and no result is shown.
    void prima() override { ran << "prima"; }
    void seconda() override { ran << "seconda"; }
    void terza() override { ran << "terza"; }
    void quarta() override { ran << "quarta"; }
    void quinta() override { ran << "quinta"; }
    void sesta() override { ran << "sesta"; }
    void settima() override { ran << "settima"; }
};

// What the user does after a result is shown.
const std::map<QString, std::function<void(Form2Driver&)>> userActions = {
    {"click the same option", [](Form2Driver& d) { d.clickOption(1); }},
    {"click another option", [](Form2Driver& d) { d.clickOption(4); }},
    {"digit into Text1", [](Form2Driver& d) { typeText(d.box(1), "5"); }},
    {"digit into Text2", [](Form2Driver& d) { typeText(d.box(2), "5"); }},
    {"backspace in Text2", [](Form2Driver& d) { pressKey(d.box(2), backspaceKey); }},
    {"Delete in Text1",
     [](Form2Driver& d) {
         // Moves the cursor to the start without selecting, so Delete removes the box's first
         // character, the "0" typed by compute.
         d.box(1)->home(false);
         pressKey(d.box(1), deleteKey);
     }},
    {"paste into Text2", [](Form2Driver& d) { d.box(2)->insert("7"); }},
    {"digit into Text3", [](Form2Driver& d) { typeText(d.box(3), "5"); }},
    {"backspace in Text3", [](Form2Driver& d) { pressKey(d.box(3), backspaceKey); }},
    {"paste into Text3", [](Form2Driver& d) { d.box(3)->insert("7"); }},
    {"digit into Text4", [](Form2Driver& d) { typeText(d.box(4), "5"); }},
    {"letter into Text1", [](Form2Driver& d) { typeText(d.box(1), "x"); }},
    {"comma into Text2", [](Form2Driver& d) { typeText(d.box(2), ","); }},
    {"Ctrl+V into Text1", [](Form2Driver& d) { pressKey(d.box(1), ctrlKey('v')); }},
    {"Enter in Text2", [](Form2Driver& d) { pressKey(d.box(2), enterKey); }},
};

}  // namespace

class Form2BehaviourTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keyFilter_data();
    void keyFilter();
    void filterLooksAtOneCharacterAtATime();
    void storedTextOfText4IsLeftAlone();
    void resultClearing_data();
    void resultClearing();
    void calcoloRunsTheSelectedOptionOnly_data();
    void calcoloRunsTheSelectedOptionOnly();
    void calcoloWithoutOptionDoesNothing();
    void enterPressesTheFocusedCalcoloOnly_data();
    void enterPressesTheFocusedCalcoloOnly();
};

void Form2BehaviourTest::initTestCase()
{
    // Something to paste, so that a paste let through would show.
    QApplication::clipboard()->setText("99");
}

// Each row is a key and whether a box takes it. The thirteen characters "-+.0123456789" and
// backspace are taken; other printable characters, Enter, Escape and the Ctrl+C, Ctrl+V and Ctrl+X
// control characters are dropped.
void Form2BehaviourTest::keyFilter_data()
{
    QTest::addColumn<TypedKey>("key");
    QTest::addColumn<bool>("taken");
    for (QChar allowed : QString("-+.0123456789"))
        QTest::newRow(qPrintable(QString("taken ") + allowed)) << characterKey(allowed) << true;
    QTest::newRow("taken backspace") << backspaceKey << true;
    for (QChar dropped : QString("aezEZ ,;/*()=_'\"`"))
        QTest::newRow(qPrintable(QString("dropped '") + dropped + "'"))
            << characterKey(dropped) << false;
    QTest::newRow("dropped a letter beyond ASCII") << characterKey(QChar(0x00E8)) << false;
    QTest::newRow("dropped Enter") << enterKey << false;
    QTest::newRow("dropped Escape") << escapeKey << false;
    QTest::newRow("dropped Ctrl+C (3)") << ctrlKey('c') << false;
    QTest::newRow("dropped Ctrl+V (22)") << ctrlKey('v') << false;
    QTest::newRow("dropped Ctrl+X (24)") << ctrlKey('x') << false;
}

void Form2BehaviourTest::keyFilter()
{
    QFETCH(TypedKey, key);
    QFETCH(bool, taken);
    Form2Driver driver;
    // The same key is tried on all four boxes, each holding "12" with the cursor at the end. A
    // taken "." gives "12.", and backspace gives "1". Change fires once for a taken key and never
    // for a dropped one.
    for (int number = 1; number <= 4; ++number) {
        forms::TextBox* box = driver.box(number);
        box->setText("12");
        box->setFocus();
        box->end(false);
        QSignalSpy changes(box, &forms::TextBox::Change);
        pressKey(box, key);
        QString expected = "12";
        if (taken)
            expected = key.key == Qt::Key_Backspace ? "1" : "12" + key.text;
        QCOMPARE(box->Text(), expected);
        QCOMPARE(changes.count(), taken ? 1 : 0);
    }
}

void Form2BehaviourTest::filterLooksAtOneCharacterAtATime()
{
    Form2Driver driver;
    // Only single characters are checked, not the shape of the number: "1-2.3.4" is kept whole,
    // while in "-.+x1e5" only "x" and "e" are dropped, leaving "-.+15".
    typeText(driver.box(1), "1-2.3.4");
    QCOMPARE(driver.box(1)->Text(), QString("1-2.3.4"));
    typeText(driver.box(2), "-.+x1e5");
    QCOMPARE(driver.box(2)->Text(), QString("-.+15"));
}

void Form2BehaviourTest::storedTextOfText4IsLeftAlone()
{
    Form2Driver driver;
    forms::TextBox* text4 = driver.box(4);
    // Text4 starts with its stored text "  n", which the filter never saw. It takes three
    // backspaces to empty it, and typing "n2" then keeps only "2".
    QCOMPARE(text4->Text(), QString("  n"));
    text4->setFocus();
    text4->end(false);
    pressKey(text4, backspaceKey);
    pressKey(text4, backspaceKey);
    pressKey(text4, backspaceKey);
    QCOMPARE(text4->Text(), QString());
    typeText(text4, "n2");
    QCOMPARE(text4->Text(), QString("2"));
}

void Form2BehaviourTest::resultClearing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("clears");
    // Exactly these actions clear the result. Every other entry of userActions leaves it,
    // including the Text3 and Text4 edits, dropped keys and Enter.
    const QStringList clearing{"click the same option", "click another option", "digit into Text1",
                               "digit into Text2",      "backspace in Text2",   "Delete in Text1",
                               "paste into Text2"};
    for (const auto& [action, perform] : userActions) {
        // Only the names are used here; the action itself runs in resultClearing, looked up by
        // name.
        Q_UNUSED(perform);
        const bool clears = clearing.contains(action);
        QTest::newRow(qPrintable(action + (clears ? ": cleared" : ": left"))) << action << clears;
    }
}

void Form2BehaviourTest::resultClearing()
{
    QFETCH(QString, action);
    QFETCH(bool, clears);
    Form2Driver driver;
    // The one-point sum of integrand 1, so there is a shown result to clear.
    const QString shown = driver.compute(1, "0", "0.0001");
    QVERIFY(!shown.isEmpty());
    userActions.at(action)(driver);
    QCOMPARE(driver.result(), clears ? QString() : shown);
}

void Form2BehaviourTest::calcoloRunsTheSelectedOptionOnly_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("procedure");
    const char* procedures[] = {"prima",  "seconda", "terza",  "quarta",
                                "quinta", "sesta",   "settima"};
    for (int i = 0; i < 7; ++i)
        QTest::newRow(procedures[i]) << i + 1 << procedures[i];
}

void Form2BehaviourTest::calcoloRunsTheSelectedOptionOnly()
{
    QFETCH(int, option);
    QFETCH(QString, procedure);
    auto form = std::make_unique<RecordingForm2>();
    RecordingForm2* recorder = form.get();
    Form2Driver driver(std::move(form));
    // Another option is clicked first (7 when testing 1, otherwise 1), so only the last choice
    // decides what runs.
    driver.clickOption(option == 1 ? 7 : 1);  // a choice made before does not count
    driver.clickOption(option);
    driver.clickCalcolo();
    QCOMPARE(recorder->ran, QStringList{procedure});
    // A second press runs the same procedure again.
    driver.clickCalcolo();
    QCOMPARE(recorder->ran, QStringList({procedure, procedure}));
}

void Form2BehaviourTest::calcoloWithoutOptionDoesNothing()
{
    {
        auto form = std::make_unique<RecordingForm2>();
        RecordingForm2* recorder = form.get();
        Form2Driver driver(std::move(form));
        driver.clickCalcolo();
        QVERIFY(recorder->ran.isEmpty());
    }
    // With a real window, the caption is set again after each typeInto, since typing into Text1 or
    // Text2 clears it. Pressing Calcolo with no option chosen must then leave "0.5" and keep passo
    // and integrale at 0, showing that no sum started.
    Form2Driver driver;
    driver.resultLabel()->setCaption("0.5");
    driver.typeInto(1, "0");
    driver.resultLabel()->setCaption("0.5");
    driver.typeInto(2, "1");
    driver.resultLabel()->setCaption("0.5");
    driver.clickCalcolo();
    QCOMPARE(driver.result(), QString("0.5"));
    QCOMPARE(driver.window().sumFields().passo, 0.0);
    QCOMPARE(driver.window().sumFields().integrale, 0.0);
}

void Form2BehaviourTest::enterPressesTheFocusedCalcoloOnly_data()
{
    QTest::addColumn<TypedKey>("enter");
    QTest::newRow("Return") << enterKey;
    // The keypad key is Qt::Key_Enter with the keypad modifier, and it carries the same "\r" text
    // as Return.
    QTest::newRow("keypad Enter") << TypedKey{Qt::Key_Enter, Qt::KeypadModifier, "\r"};
}

// Enter on the focused "Calcolo" presses it, as Space does; Enter in a box presses nothing, since
// "Calcolo" is not the window's default button.
void Form2BehaviourTest::enterPressesTheFocusedCalcoloOnly()
{
    QFETCH(TypedKey, enter);
    auto recording = std::make_unique<RecordingForm2>();
    RecordingForm2& form = *recording;
    Form2Driver driver(std::move(recording));
    // Option 5 is chosen, so any press of Calcolo would record "quinta".
    driver.clickOption(5);

    // Enter pressed in each of the four boxes must run nothing.
    for (int number = 1; number <= 4; ++number) {
        driver.box(number)->setFocus();
        pressKey(driver.box(number), enter);
    }
    QCOMPARE(form.ran, QStringList());

    // "Command1" is the Calcolo button of the calculator window.
    auto* calcolo = form.control<forms::CommandButton>("Command1");
    calcolo->setFocus();
    pressKey(calcolo, enter);
    QCOMPARE(form.ran, QStringList{"quinta"});
}

// Creates the application and runs every private slot in order; the .moc include compiles the
// meta-object code of this file's Q_OBJECT class.
QTEST_MAIN(Form2BehaviourTest)
#include "Form2BehaviourTest.moc"
