#include "Form1.h"

#include "CommandButton.h"
#include "Form1Description.h"
#include "Form2.h"
#include "Form2Instance.h"

Form1::Form1(Form2Instance& calculatorWindow)
    : forms::Window(form1Description())
    , form2(calculatorWindow)
    , Command1(control<forms::CommandButton>("Command1"))
{
    connect(Command1, &forms::CommandButton::Click, this, &Form1::Command1_Click);
}

// The first press creates the calculator window; every press shows it, in front of this window,
// which stays open. A window already open keeps what the user typed, chose and computed.
void Form1::Command1_Click() { form2.get().Show(); }
