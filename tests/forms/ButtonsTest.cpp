/*
 * Tests, with Qt Test, that the option buttons on one window act as one exclusive group whose
 * Value is -1 for the selected button and 0 for the rest, that each selection by the user emits
 * Click, and that a command button emits Click for Space, Return and keypad Enter only while it
 * holds the focus itself. Each test builds a fresh ButtonsFixture. Tests that use focus or keys
 * first wait for the window to become active. Each _data method supplies the rows that the test of
 * the same name reads with QFETCH.
 */
#include "TypedKeys.h"

#include "CommandButton.h"
#include "OptionButton.h"
#include "TextBox.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <array>

namespace {

// Three option buttons on one window, a text box and a command button.
struct ButtonsFixture {
    // Every widget below is a child of this window, so it is deleted along with the fixture.
    QWidget window;
    // Null until the constructor fills it.
    std::array<forms::OptionButton*, 3> options{};
    forms::TextBox* box = new forms::TextBox(&window);
    forms::CommandButton* button = new forms::CommandButton(&window);

    ButtonsFixture()
    {
        // The options are stacked 30 pixels apart (y = 10, 40, 70) and are 24 high, so a click in
        // the middle of one never lands on another.
        for (int i = 0; i < 3; ++i) {
            options[static_cast<std::size_t>(i)] = new forms::OptionButton(&window);
            options[static_cast<std::size_t>(i)]->setText(QString::number(i + 1));
            options[static_cast<std::size_t>(i)]->setGeometry(10, 10 + 30 * i, 50, 24);
        }
        box->setGeometry(100, 10, 80, 30);
        button->setGeometry(100, 60, 80, 30);
        button->setText("Calcolo");
        window.resize(200, 120);
        // The window must be shown for mouse clicks and key events to reach the widgets.
        window.show();
    }

    // One entry per option, in order; {0, -1, 0} means the second option is selected.
    QList<int> values() const
    {
        QList<int> result;
        for (const auto* option : options)
            result << option->Value();
        return result;
    }
};

// A key held down: the first press, the presses the keyboard repeats, and the release.
void holdKey(QWidget* widget, const TypedKey& typed, int repeats)
{
    QTest::sendKeyEvent(QTest::Press, widget, typed.key, typed.text, typed.modifiers);
    for (int i = 0; i < repeats; ++i) {
        // The last argument marks the event as an automatic repeat; the held-down rows expect the
        // same click count as a single press, so repeats must not click again.
        QKeyEvent repeat(QEvent::KeyPress, typed.key, typed.modifiers, typed.text, true);
        QApplication::sendEvent(widget, &repeat);
    }
    // The release is sent last, after all the repeats.
    QTest::sendKeyEvent(QTest::Release, widget, typed.key, typed.text, typed.modifiers);
}

// The other keys used below come ready-made from TypedKeys.h.
const TypedKey spaceKey = characterKey(' ');

}  // namespace

// QTEST_MAIN runs these slots in the order they are declared; each _data slot only supplies rows.
class ButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void optionButtonsOfAWindowAreOneGroup();
    void everySelectionByTheUserIsAClick();
    void focusedCommandButtonIsPressedByItsKeys_data();
    void focusedCommandButtonIsPressedByItsKeys();
    void commandButtonIsPressedOnlyByItself_data();
    void commandButtonIsPressedOnlyByItself();
};

void ButtonsTest::optionButtonsOfAWindowAreOneGroup()
{
    ButtonsFixture fixture;
    // No option is selected at first.
    QCOMPARE(fixture.values(), QList<int>({0, 0, 0}));
    QTest::mouseClick(fixture.options[1], Qt::LeftButton);
    QCOMPARE(fixture.values(), QList<int>({0, -1, 0}));
    QTest::mouseClick(fixture.options[0], Qt::LeftButton);
    QCOMPARE(fixture.values(), QList<int>({-1, 0, 0}));
    // Clicking the selected button keeps it selected.
    QTest::mouseClick(fixture.options[0], Qt::LeftButton);
    QCOMPARE(fixture.values(), QList<int>({-1, 0, 0}));
}

void ButtonsTest::everySelectionByTheUserIsAClick()
{
    ButtonsFixture fixture;
    // Focus takes effect only in an active window, so the setFocus and Down key below would do
    // nothing without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    QSignalSpy first(fixture.options[0], &forms::OptionButton::Click);
    QSignalSpy second(fixture.options[1], &forms::OptionButton::Click);
    QTest::mouseClick(fixture.options[0], Qt::LeftButton);
    QCOMPARE(first.count(), 1);
    QTest::mouseClick(fixture.options[0], Qt::LeftButton);  // already selected
    QCOMPARE(first.count(), 2);
    fixture.options[0]->setFocus();
    // Down moves the selection to the next option, and that counts as a selection by the user: it
    // emits the second option's Click and leaves the first option's count at 2.
    QTest::keyClick(fixture.options[0], Qt::Key_Down);
    QCOMPARE(fixture.values(), QList<int>({0, -1, 0}));
    QCOMPARE(second.count(), 1);
    QCOMPARE(first.count(), 2);
}

void ButtonsTest::focusedCommandButtonIsPressedByItsKeys_data()
{
    QTest::addColumn<TypedKey>("key");
    QTest::addColumn<int>("repeats");  // presses repeated while the key is held down
    QTest::addColumn<int>("clicks");
    // Rows held down with 3 repeats still expect exactly 1 click, and Escape expects none.
    QTest::newRow("Space") << spaceKey << 0 << 1;
    QTest::newRow("Return") << enterKey << 0 << 1;
    QTest::newRow("keypad Enter") << keypadEnterKey << 0 << 1;
    QTest::newRow("Space held down") << spaceKey << 3 << 1;
    QTest::newRow("Return held down") << enterKey << 3 << 1;
    QTest::newRow("Escape") << escapeKey << 0 << 0;
}

void ButtonsTest::focusedCommandButtonIsPressedByItsKeys()
{
    QFETCH(TypedKey, key);
    QFETCH(int, repeats);
    QFETCH(int, clicks);
    ButtonsFixture fixture;
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    fixture.button->setFocus();
    QSignalSpy spy(fixture.button, &forms::CommandButton::Click);
    holdKey(fixture.button, key, repeats);
    QCOMPARE(spy.count(), clicks);
    // Being pressed by a key does not make the button the default one, which Return in another
    // widget would then press.
    QVERIFY(!fixture.button->isDefault());
}

void ButtonsTest::commandButtonIsPressedOnlyByItself_data()
{
    QTest::addColumn<TypedKey>("key");
    QTest::newRow("Return") << enterKey;
    QTest::newRow("keypad Enter") << keypadEnterKey;
    QTest::newRow("Escape") << escapeKey;
}

// Keys pressed in a text box press no button, even one that had the focus before.
void ButtonsTest::commandButtonIsPressedOnlyByItself()
{
    QFETCH(TypedKey, key);
    ButtonsFixture fixture;
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    QSignalSpy clicks(fixture.button, &forms::CommandButton::Click);
    // The button has the focus first, so the test shows that losing it to the text box also ends
    // its response to keys.
    fixture.button->setFocus();
    fixture.box->setFocus();
    pressKey(fixture.box, key);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!fixture.button->isDefault());

    // A mouse click still emits Click, so the zero count above comes from where the key went and
    // not from a dead button.
    QTest::mouseClick(fixture.button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(ButtonsTest)
#include "ButtonsTest.moc"
