#pragma once

#include <QPushButton>

namespace forms {

// A command button. It is never the window's default or cancel button: Enter and Escape
// pressed elsewhere do not press it.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CommandButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }

signals:
    void Click();
};

}  // namespace forms
