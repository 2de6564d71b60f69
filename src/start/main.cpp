// The program starts on the start window and ends when its last open window is closed.

#include "Form1.h"
#include "Form2Instance.h"
#include "ProgramIdentity.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    setProgramIdentity();

    Form2Instance calculatorWindow;
    Form1 startWindow(calculatorWindow);
    startWindow.Show();
    return QApplication::exec();
}
