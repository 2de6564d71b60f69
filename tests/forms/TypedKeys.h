#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Key events carrying the text that the X11 platform really gives them: Ctrl+letter types the
// control character (Ctrl+V is 0x16), Backspace types 0x08, Return and the keypad's Enter 0x0D,
// Escape 0x1B, Delete types DEL (0x7F), and the arrow keys type nothing. QTest's own key clicks
// differ (Ctrl+V carries "v"), so the windows are driven with these.

struct TypedKey {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
};

inline TypedKey characterKey(QChar character)
{
    const QChar upper = character.toUpper();
    return {static_cast<Qt::Key>(upper.unicode()), Qt::NoModifier, QString(character)};
}

inline TypedKey ctrlKey(char letter)
{
    return {static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), Qt::ControlModifier,
            QString(QChar(letter - 'a' + 1))};
}

inline const TypedKey backspaceKey{Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\x08")};
inline const TypedKey enterKey{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\x0d")};
inline const TypedKey keypadEnterKey{Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\x0d")};
inline const TypedKey escapeKey{Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")};
inline const TypedKey deleteKey{Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")};
inline const TypedKey leftKey{Qt::Key_Left, Qt::NoModifier, QString()};

inline void pressKey(QWidget* widget, const TypedKey& typed)
{
    QTest::sendKeyEvent(QTest::Press, widget, typed.key, typed.text, typed.modifiers);
    QTest::sendKeyEvent(QTest::Release, widget, typed.key, typed.text, typed.modifiers);
}

inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar character : text)
        pressKey(widget, characterKey(character));
}

Q_DECLARE_METATYPE(TypedKey)
