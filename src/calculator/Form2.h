#pragma once

#include "ErrorBox.h"
#include "Integrand.h"
#include "SumFields.h"
#include "Window.h"

#include <cstdint>

namespace forms {
class CommandButton;
class Label;
class OptionButton;
class TextBox;
}  // namespace forms

// The calculator window: the user picks one of the seven integrands with the option buttons,
// types z1, z2 and n, and "Calcolo" shows the definite integral in the result label Label5.
//
// A run-time error of a computation is shown by the error reporter; the computation stops with
// the result label empty, and the window carries on.
class Form2 : public forms::Window {
    Q_OBJECT

public:
    explicit Form2(forms::ErrorReporter reportError = forms::showErrorBox);

    // Event handlers.
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Text1_Change();
    void Text2_Change();
    void Text1_KeyPress(std::int16_t& keyCode);
    void Text2_KeyPress(std::int16_t& keyCode);
    void Text3_KeyPress(std::int16_t& keyCode);
    void Text4_KeyPress(std::int16_t& keyCode);
    void Command1_Click();

    // The integrand procedures, one for each option button: each clears the result, reads the
    // boxes, runs the sum and shows its result. A run-time error of the run is thrown on as
    // runtime::RuntimeError, for Command1_Click to report.
    virtual void prima();
    virtual void seconda();
    virtual void terza();
    virtual void quarta();
    virtual void quinta();
    virtual void sesta();
    virtual void settima();

    // passo, integrale, termine and valore, as the last run left them.
    const integration::SumFields& sumFields() const { return fields; }

private:
    void keyFilter(std::int16_t& keyCode);
    // The course that every integrand procedure runs, for its integrand.
    void showIntegral(integration::Integrand integrand);

    forms::ErrorReporter reportError;
    integration::SumFields fields;

    forms::OptionButton* Option1;
    forms::OptionButton* Option2;
    forms::OptionButton* Option3;
    forms::OptionButton* Option4;
    forms::OptionButton* Option5;
    forms::OptionButton* Option6;
    forms::OptionButton* Option7;
    forms::TextBox* Text1;
    forms::TextBox* Text2;
    forms::TextBox* Text3;
    forms::TextBox* Text4;
    forms::CommandButton* Command1;
    forms::Label* Label5;
};
