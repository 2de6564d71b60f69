#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace forms {

// Shows the text of a run-time error to the user. The windows take one so that tests can put a
// recorder in place of the modal box.
using ErrorReporter = std::function<void(QWidget* window, const QString& text)>;

// The program's error box: modal over the window, critical icon, the program's name as title.
void showErrorBox(QWidget* window, const QString& text);

}  // namespace forms
