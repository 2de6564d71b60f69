#pragma once

#include "Window.h"

class Form2Instance;

namespace forms {
class CommandButton;
}  // namespace forms

// The start window: the program's title, its subtitle, the table of the seven functions and their
// integrals, and the button "Selezione e calcoli" that opens the calculator window.
//
// The window handles no event but the Click of its button, which shows the calculator window and
// leaves the start window open behind it.
class Form1 : public forms::Window {
    Q_OBJECT

public:
    // `calculatorWindow` is the program's reference to the calculator window; it must outlive the
    // start window.
    explicit Form1(Form2Instance& calculatorWindow);

    void Command1_Click();

private:
    Form2Instance& form2;
    forms::CommandButton* Command1;
};
