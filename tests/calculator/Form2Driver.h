#pragma once

#include "TypedKeys.h"

#include "CommandButton.h"
#include "Form2.h"
#include "Label.h"
#include "OptionButton.h"
#include "TextBox.h"

#include <QTest>

#include <memory>

// Drives a shown calculator window as a user would: clicks and keys as X11 delivers them.
class Form2Driver {
public:
    explicit Form2Driver(forms::ErrorReporter reporter = forms::showErrorBox)
        : form(std::make_unique<Form2>(std::move(reporter)))
    {
        form->Show();
    }

    explicit Form2Driver(std::unique_ptr<Form2> shown)
        : form(std::move(shown))
    {
        form->Show();
    }

    Form2& window() { return *form; }

    // The offscreen screen is smaller than the layout, and controls beyond the window's edge are
    // never painted: this gives the window room for all of them (1224 x 681 pixels and more).
    bool showWholeLayout()
    {
        form->showNormal();
        form->resize(1300, 720);
        return QTest::qWaitForWindowExposed(form.get());
    }

    forms::TextBox* box(int number) const
    {
        return form->control<forms::TextBox>("Text" + QString::number(number));
    }
    forms::OptionButton* option(int number) const
    {
        return form->control<forms::OptionButton>("Option" + QString::number(number));
    }
    forms::Label* resultLabel() const { return form->control<forms::Label>("Label5"); }
    QString result() const { return resultLabel()->Caption(); }

    void clickOption(int number)
    {
        forms::OptionButton* button = option(number);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    void clickCalcolo()
    {
        QTest::mouseClick(form->control<forms::CommandButton>("Command1"), Qt::LeftButton);
    }

    // Empties the box with backspace and types the text key by key.
    void typeInto(int number, const QString& text)
    {
        forms::TextBox* target = box(number);
        target->setFocus();
        target->end(false);
        while (!target->Text().isEmpty())
            pressKey(target, backspaceKey);
        typeText(target, text);
    }

    // Selects an integrand, types the bounds and n, and presses "Calcolo".
    QString compute(int integrand, const QString& z1, const QString& z2, const QString& n = {})
    {
        clickOption(integrand);
        typeInto(1, z1);
        typeInto(2, z2);
        typeInto(3, n);
        clickCalcolo();
        return result();
    }

private:
    std::unique_ptr<Form2> form;
};
