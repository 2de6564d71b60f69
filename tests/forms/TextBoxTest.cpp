/*
 * Tests the forms::TextBox keystroke filter. Each typed character, including control codes such as
 * backspace 8, Enter 13 and Ctrl plus a letter, reaches KeyPress as a code the handler may change
 * in place: 0 drops it, and another code types that character instead. Keys that carry no
 * character, such as arrows, Delete and Tab, never reach the handler. The tests also check that
 * Change follows each real change of text and that text longer than 32,767 characters survives
 * being set, typed or pasted. Each test swaps the fixture's answer to choose the handler's reply.
 */
#include "TypedKeys.h"

#include "TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

// A text box in a shown window, with a KeyPress handler that records the codes it sees and
// answers with what the test wants.
struct BoxFixture {
    QWidget window;
    forms::TextBox* box = new forms::TextBox(&window);
    // The second box gives Tab a widget to move the focus to.
    QWidget* neighbour = new forms::TextBox(&window);
    // The codes the handler saw, in order, one per character.
    std::vector<int> codes;
    // By default every code is returned unchanged, so keys edit as usual.
    std::function<std::int16_t(std::int16_t)> answer = [](std::int16_t code) { return code; };

    explicit BoxFixture(const QString& text = {})
    {
        box->setText(text);
        neighbour->move(0, 40);
        // The handler receives the code by reference; writing answer's result back into it is how
        // a character gets replaced or dropped.
        QObject::connect(box, &forms::TextBox::KeyPress, box, [this](std::int16_t& code) {
            codes.push_back(code);
            code = answer(code);
        });
        window.show();
        // The focus is set after show so that keys sent to the box go to it.
        box->setFocus();
    }
};

}  // namespace

class TextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyTypedCharactersReachKeyPress_data();
    void onlyTypedCharactersReachKeyPress();
    void droppedKeyChangesNothing_data();
    void droppedKeyChangesNothing();
    void keptKeysEditAsUsual_data();
    void keptKeysEditAsUsual();
    void keysWithoutCharacterStillEdit();
    void handlerMayTypeAnotherCharacter_data();
    void handlerMayTypeAnotherCharacter();
    void eachCharacterOfAKeyIsFilteredAlone();
    void changeFollowsEveryChangeOfText();
    void textOfAnyLengthIsKept();
};

// The clipboard is set once for the whole run, so Ctrl+V pastes "99": "12" becomes "1299".
void TextBoxTest::initTestCase() { QApplication::clipboard()->setText("99"); }

void TextBoxTest::onlyTypedCharactersReachKeyPress_data()
{
    QTest::addColumn<TypedKey>("key");
    QTest::addColumn<int>("code");  // -1: no KeyPress
    QTest::newRow("letter") << characterKey('a') << int('a');
    QTest::newRow("digit") << characterKey('7') << int('7');
    QTest::newRow("comma") << characterKey(',') << int(',');
    QTest::newRow("backspace") << backspaceKey << 8;
    QTest::newRow("Enter") << enterKey << 13;
    QTest::newRow("Escape") << escapeKey << 27;
    // Ctrl with a letter gives the letter's place in the alphabet: a 1, c 3, v 22, x 24, z 26, and
    // h 8, the same as backspace.
    QTest::newRow("Ctrl+A") << ctrlKey('a') << 1;
    QTest::newRow("Ctrl+C") << ctrlKey('c') << 3;
    QTest::newRow("Ctrl+V") << ctrlKey('v') << 22;
    QTest::newRow("Ctrl+X") << ctrlKey('x') << 24;
    QTest::newRow("Ctrl+Z") << ctrlKey('z') << 26;
    QTest::newRow("Ctrl+H") << ctrlKey('h') << 8;
    // Delete reaches no handler, with or without text in the event.
    QTest::newRow("Delete as X11 sends it") << deleteKey << -1;
    QTest::newRow("Delete without text") << TypedKey{Qt::Key_Delete, Qt::NoModifier, {}} << -1;
    QTest::newRow("left arrow") << leftKey << -1;
    QTest::newRow("Home") << TypedKey{Qt::Key_Home, Qt::NoModifier, {}} << -1;
    QTest::newRow("Tab") << TypedKey{Qt::Key_Tab, Qt::NoModifier, "\t"} << -1;
}

void TextBoxTest::onlyTypedCharactersReachKeyPress()
{
    QFETCH(TypedKey, key);
    QFETCH(int, code);
    BoxFixture fixture("12");
    pressKey(fixture.box, key);
    // A code of -1 in the table means KeyPress must not fire at all.
    if (code < 0)
        QVERIFY(fixture.codes.empty());
    else
        QCOMPARE(fixture.codes, std::vector<int>{code});
}

void TextBoxTest::droppedKeyChangesNothing_data()
{
    QTest::addColumn<TypedKey>("key");
    QTest::newRow("letter") << characterKey('e');
    QTest::newRow("backspace") << backspaceKey;
    QTest::newRow("Ctrl+H") << ctrlKey('h');
    QTest::newRow("Ctrl+V, clipboard full") << ctrlKey('v');
    QTest::newRow("Ctrl+X") << ctrlKey('x');
}

void TextBoxTest::droppedKeyChangesNothing()
{
    QFETCH(TypedKey, key);
    BoxFixture fixture("12");
    // With the whole text selected, a kept letter, cut or paste would replace everything; with
    // every code answered 0 the text stays "12".
    fixture.box->selectAll();
    fixture.answer = [](std::int16_t) { return std::int16_t{0}; };
    QSignalSpy changes(fixture.box, &forms::TextBox::Change);
    pressKey(fixture.box, key);
    QCOMPARE(fixture.box->Text(), QString("12"));
    QCOMPARE(changes.count(), 0);
    // The handler still saw the key once before dropping it.
    QCOMPARE(fixture.codes.size(), std::size_t{1});
}

void TextBoxTest::keptKeysEditAsUsual_data()
{
    QTest::addColumn<TypedKey>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("digit") << characterKey('5') << "125";
    // setText leaves the cursor at the end, so backspace removes the "2".
    QTest::newRow("backspace") << backspaceKey << "1";
    QTest::newRow("Ctrl+H deletes as backspace") << ctrlKey('h') << "1";
    QTest::newRow("Ctrl+V pastes") << ctrlKey('v') << "1299";
}

void TextBoxTest::keptKeysEditAsUsual()
{
    QFETCH(TypedKey, key);
    QFETCH(QString, text);
    BoxFixture fixture("12");
    QSignalSpy changes(fixture.box, &forms::TextBox::Change);
    pressKey(fixture.box, key);
    QCOMPARE(fixture.box->Text(), text);
    // Each kept key changes the text exactly once.
    QCOMPARE(changes.count(), 1);
}

void TextBoxTest::keysWithoutCharacterStillEdit()
{
    BoxFixture fixture("123");
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    fixture.answer = [](std::int16_t) { return std::int16_t{0}; };  // drops every character
    // Left puts the cursor before "3" and Delete removes it, even though the handler would drop
    // every character.
    pressKey(fixture.box, leftKey);
    pressKey(fixture.box, deleteKey);
    QCOMPARE(fixture.box->Text(), QString("12"));
    pressKey(fixture.box, TypedKey{Qt::Key_Tab, Qt::NoModifier, "\t"});
    QCOMPARE(QApplication::focusWidget(), fixture.neighbour);
    // None of Left, Delete or Tab reached the handler.
    QVERIFY(fixture.codes.empty());
}

void TextBoxTest::handlerMayTypeAnotherCharacter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");
    // Typing ",5" after "1" gives "1.5". In the second row, "2x3" gives "12", then x becomes
    // backspace and removes the 2, then "3" gives "13".
    QTest::newRow("comma as point") << ",5" << int(',') << int('.') << "1.5";
    QTest::newRow("letter as backspace") << "2x3" << int('x') << 8 << "13";
}

void TextBoxTest::handlerMayTypeAnotherCharacter()
{
    QFETCH(QString, typed);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    BoxFixture fixture("1");
    fixture.answer = [from, to](std::int16_t code) {
        return code == from ? static_cast<std::int16_t>(to) : code;
    };
    typeText(fixture.box, typed);
    QCOMPARE(fixture.box->Text(), text);
}

// An input method may type several characters with one key.
void TextBoxTest::eachCharacterOfAKeyIsFilteredAlone()
{
    BoxFixture fixture("1");
    fixture.answer = [](std::int16_t code) { return code == 'x' ? std::int16_t{0} : code; };
    // A single key event carrying three characters: the handler sees each one separately and drops
    // only the x.
    pressKey(fixture.box, TypedKey{Qt::Key_unknown, Qt::NoModifier, "2x3"});
    QCOMPARE(fixture.codes, std::vector<int>({'2', 'x', '3'}));
    QCOMPARE(fixture.box->Text(), QString("123"));
}

void TextBoxTest::changeFollowsEveryChangeOfText()
{
    BoxFixture fixture;
    QSignalSpy changes(fixture.box, &forms::TextBox::Change);
    typeText(fixture.box, "12");
    fixture.box->setText("7");
    fixture.box->insert("8");    // as a paste from the box's menu does
    fixture.box->setText("78");  // no change, no Change
    // Four changes: the two typed characters, setText("7") and insert("8"). The final setText to
    // the same text adds none.
    QCOMPARE(changes.count(), 4);
    QCOMPARE(fixture.box->Text(), QString("78"));
}

// QLineEdit on its own cuts a text at 32,767 characters, set, typed or pasted alike.
void TextBoxTest::textOfAnyLengthIsKept()
{
    // 40000 is past the 32,767 limit.
    const QString longText(40000, QChar('1'));
    BoxFixture fixture;
    fixture.box->setText(longText);
    QCOMPARE(fixture.box->Text(), longText);

    fixture.box->setText(QString(32767, QChar('1')));
    // The box is already at 32,767 characters, so this key tests typing past the limit.
    pressKey(fixture.box, characterKey('2'));
    QCOMPARE(fixture.box->Text(), QString(32767, QChar('1')) + '2');

    QClipboard* clipboard = QApplication::clipboard();
    // The guard puts the earlier clipboard text back when the test ends, even when a QCOMPARE
    // returns early.
    const auto restoreClipboard = qScopeGuard(
        [clipboard, kept = clipboard->text()] { clipboard->setText(kept); });
    clipboard->setText(longText);
    // The box is cleared first, so the result must be exactly the pasted text.
    fixture.box->clear();
    pressKey(fixture.box, ctrlKey('v'));
    QCOMPARE(fixture.box->Text(), longText);
}

QTEST_MAIN(TextBoxTest)
#include "TextBoxTest.moc"
