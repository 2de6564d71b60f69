#include "TextBox.h"

#include <QKeyEvent>

namespace forms {
namespace {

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

    // Kept as typed: the box handles the key as usual, so backspace deletes and Ctrl+V pastes.
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (kept.isEmpty())
        return;  // dropped: the box neither sees nor passes on the key
    // The handler typed other characters in place of these.
    QKeyEvent replacement(event->type(), Qt::Key_unknown, Qt::NoModifier, kept,
                          event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&replacement);
}

}  // namespace forms
