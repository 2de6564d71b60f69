#pragma once

#include <QRadioButton>

#include <cstdint>

namespace forms {

// An option button. All option buttons standing on the same window form one exclusive group:
// selecting one clears the others.
//
// Click follows a mouse click (also on the selected button) and a selection by the arrow keys.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    explicit OptionButton(QWidget* parent = nullptr);

    // -1 while selected, 0 otherwise.
    std::int16_t Value() const { return isChecked() ? std::int16_t{-1} : std::int16_t{0}; }

    QString Caption() const { return text(); }

signals:
    void Click();
};

}  // namespace forms
