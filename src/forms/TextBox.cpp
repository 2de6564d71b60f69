#include "TextBox.h"

#include <QKeyEvent>

#include <limits>

namespace forms {
namespace {

const QChar backspaceCode(0x08);

// The characters a key event types, empty for a key that types none. X11 gives Delete the text
// DEL (127), which is a key of its own rather than a typed character, and Tab moves the focus.
QString typedCharacters(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return {};
    QString text = event.text();
    text.remove(QChar(0x7F));
    text.remove(QChar(0));
    return text;
}

}  // namespace

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // QLineEdit would silently cut a text at 32,767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = typedCharacters(*event);
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    // Usually one character; an input method may type several with one key.
    QString kept;
    for (QChar character : typed) {
        auto keyCode = static_cast<std::int16_t>(character.unicode());
        emit KeyPress(keyCode);
        if (keyCode != 0)
            kept += QChar(static_cast<char16_t>(keyCode));
    }

    // Kept as typed: the box handles the key as usual, so Backspace deletes and Ctrl+V pastes.
    // Code 8 from another key (Ctrl+H) is left to the replacement below, as QLineEdit ignores it.
    if (kept == typed && (event->key() == Qt::Key_Backspace || !kept.contains(backspaceCode))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A dropped key goes no further; otherwise the box gets the kept characters in place of the
    // key: code 8 deletes as Backspace does, and the others are typed.
    event->accept();
    const auto edit = [this, event](Qt::Key key, const QString& text) {
        QKeyEvent replacement(event->type(), key, Qt::NoModifier, text, event->isAutoRepeat(),
                              static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&replacement);
    };
    QString characters;
    for (QChar character : kept) {
        if (character != backspaceCode) {
            characters += character;
            continue;
        }
        if (!characters.isEmpty())
            edit(Qt::Key_unknown, characters);
        characters.clear();
        edit(Qt::Key_Backspace, QString(backspaceCode));
    }
    if (!characters.isEmpty())
        edit(Qt::Key_unknown, characters);
}

}  // namespace forms
