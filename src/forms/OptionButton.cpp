/*
 * Joins the button to its parent's exclusive group, lets Tab reach it, and forwards every clicked
 * signal as Click.
 */
#include "OptionButton.h"

namespace forms {

OptionButton::OptionButton(QWidget* parent)
    : QRadioButton(parent)
{
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &OptionButton::Click);
}

}  // namespace forms
