#pragma once

#include <QPushButton>

namespace forms {

// A command button. Click follows a mouse click and, while the button has the focus, Space,
// Return or the keypad's Enter. It is never the window's default or cancel button: Enter and
// Escape pressed elsewhere do not press it.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CommandButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace forms
