#pragma once

#include <QLineEdit>

#include <cstdint>

namespace forms {

// A single-line text box, holding a text of any length.
//
// Change follows every change of its text, typed, pasted or set by code. KeyPress comes before
// each typed character with the character's code; a handler may replace the code, and 0 drops
// the character. Only keys that type a character reach KeyPress: Enter (13), Escape (27),
// backspace (8) and the characters typed with Ctrl (1 to 26) do; Delete, the arrow keys, Tab
// and other keys without a character do not, and go straight to the box. A kept code 8 deletes
// as Backspace does, whether Backspace, Ctrl+H or the handler gave it.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }

signals:
    void Change();
    void KeyPress(std::int16_t& keyCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace forms
