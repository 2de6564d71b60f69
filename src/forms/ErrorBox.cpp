/*
 * Shows an error's text in a modal critical box over the window.
 */
#include "ErrorBox.h"

#include <QMessageBox>

namespace forms {

void showErrorBox(QWidget* window, const QString& text)
{
    QMessageBox::critical(window, QStringLiteral("QOR"), text);
}

}  // namespace forms
