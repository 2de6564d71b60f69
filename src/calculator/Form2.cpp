#include "Form2.h"

#include "CommandButton.h"
#include "Form2Description.h"
#include "Integral.h"
#include "Label.h"
#include "OptionButton.h"
#include "RuntimeError.h"
#include "TextBox.h"
#include "TextFunctions.h"

#include <QGuiApplication>

#include <string>
#include <utility>

using integration::Integrand;

namespace {

// The wait cursor over the program's windows for as long as it lives: the window does not answer
// while a sum runs.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

Form2::Form2(forms::ErrorReporter reporter)
    : forms::Window(form2Description())
    , reportError(std::move(reporter))
    , Option1(control<forms::OptionButton>("Option1"))
    , Option2(control<forms::OptionButton>("Option2"))
    , Option3(control<forms::OptionButton>("Option3"))
    , Option4(control<forms::OptionButton>("Option4"))
    , Option5(control<forms::OptionButton>("Option5"))
    , Option6(control<forms::OptionButton>("Option6"))
    , Option7(control<forms::OptionButton>("Option7"))
    , Text1(control<forms::TextBox>("Text1"))
    , Text2(control<forms::TextBox>("Text2"))
    , Text3(control<forms::TextBox>("Text3"))
    , Text4(control<forms::TextBox>("Text4"))
    , Command1(control<forms::CommandButton>("Command1"))
    , Label5(control<forms::Label>("Label5"))
{
    const std::pair<forms::OptionButton*, void (Form2::*)()> optionClicks[] = {
        {Option1, &Form2::Option1_Click}, {Option2, &Form2::Option2_Click},
        {Option3, &Form2::Option3_Click}, {Option4, &Form2::Option4_Click},
        {Option5, &Form2::Option5_Click}, {Option6, &Form2::Option6_Click},
        {Option7, &Form2::Option7_Click},
    };
    for (const auto& [option, handler] : optionClicks)
        connect(option, &forms::OptionButton::Click, this, handler);

    connect(Text1, &forms::TextBox::Change, this, &Form2::Text1_Change);
    connect(Text2, &forms::TextBox::Change, this, &Form2::Text2_Change);

    const std::pair<forms::TextBox*, void (Form2::*)(std::int16_t&)> keyPresses[] = {
        {Text1, &Form2::Text1_KeyPress},
        {Text2, &Form2::Text2_KeyPress},
        {Text3, &Form2::Text3_KeyPress},
        {Text4, &Form2::Text4_KeyPress},
    };
    for (const auto& [box, handler] : keyPresses)
        connect(box, &forms::TextBox::KeyPress, this, handler);

    connect(Command1, &forms::CommandButton::Click, this, &Form2::Command1_Click);
}

// A new choice of integrand, or new bounds, make a shown result stale. Text3 (n) and Text4 have
// no such handler: editing n leaves the result shown.
void Form2::Option1_Click() { Label5->setCaption({}); }
void Form2::Option2_Click() { Label5->setCaption({}); }
void Form2::Option3_Click() { Label5->setCaption({}); }
void Form2::Option4_Click() { Label5->setCaption({}); }
void Form2::Option5_Click() { Label5->setCaption({}); }
void Form2::Option6_Click() { Label5->setCaption({}); }
void Form2::Option7_Click() { Label5->setCaption({}); }
void Form2::Text1_Change() { Label5->setCaption({}); }
void Form2::Text2_Change() { Label5->setCaption({}); }

void Form2::Text1_KeyPress(std::int16_t& keyCode) { keyFilter(keyCode); }
void Form2::Text2_KeyPress(std::int16_t& keyCode) { keyFilter(keyCode); }
void Form2::Text3_KeyPress(std::int16_t& keyCode) { keyFilter(keyCode); }
void Form2::Text4_KeyPress(std::int16_t& keyCode) { keyFilter(keyCode); }

// Lets through only the characters a number is typed with, and backspace; every other typed
// character (letters, so no exponent, the blank, the comma, Enter, Escape, Ctrl+C/V/X) is
// dropped. One character at a time: where signs and points stand is the number conversion's
// business.
void Form2::keyFilter(std::int16_t& keyCode)
{
    const std::u16string backspace = runtime::characterFromCode(8);
    const std::u16string typed = runtime::characterFromCode(keyCode);
    const std::u16string allowed = runtime::concatenate(u"-+.0123456789", backspace);
    if (runtime::search(1, allowed, typed) == 0)
        keyCode = 0;
}

// Runs the procedure of the selected option, if any. Each option is tested on its own, after
// the procedure of the one before has returned.
void Form2::Command1_Click()
{
    try {
        if (Option1->Value() == -1)
            prima();
        if (Option2->Value() == -1)
            seconda();
        if (Option3->Value() == -1)
            terza();
        if (Option4->Value() == -1)
            quarta();
        if (Option5->Value() == -1)
            quinta();
        if (Option6->Value() == -1)
            sesta();
        if (Option7->Value() == -1)
            settima();
    } catch (const runtime::RuntimeError& error) {
        // The run stops here with the result label empty; the boxes keep their texts.
        reportError(this, QString::fromStdString(runtime::errorText(error)));
    }
}

void Form2::prima() { showIntegral(Integrand::Cosecant); }
void Form2::seconda() { showIntegral(Integrand::PowerTimesSine); }
void Form2::terza() { showIntegral(Integrand::SineOverPower); }
void Form2::quarta() { showIntegral(Integrand::OverCosineSquared); }
void Form2::quinta() { showIntegral(Integrand::TangentPower); }
void Form2::sesta() { showIntegral(Integrand::CosineOverPower); }
void Form2::settima() { showIntegral(Integrand::SineSquared); }

void Form2::showIntegral(Integrand integrand)
{
    Label5->setCaption({});
    // The sum holds this thread until it ends, so the cleared label is painted now: an old result
    // must not stay on screen beside the new inputs while the sum runs.
    Label5->repaint();
    const WaitCursor waiting;

    // Each box is read once: z1, z2, then n where the integrand has it.
    const std::string z1 = Text1->Text().toStdString();
    const std::string z2 = Text2->Text().toStdString();
    const std::string n = integration::readsParameter(integrand) ? Text3->Text().toStdString()
                                                                 : std::string();
    // The computation clears the fault flags just before it converts the last of these texts, and
    // from there on runs nothing but that conversion and the sum: a flag that the painting or the
    // cursor raised is no fault of the sum.
    const integration::IntegralResult result = integration::computeIntegral(integrand, {z1, z2, n},
                                                                            fields);
    if (result.error)
        throw *result.error;
    Label5->setCaption(QString::fromStdString(result.text));
}
