#pragma once

#include "WindowDescription.h"

#include <QWidget>

#include <stdexcept>

namespace forms {

// A top-level window built from its description: caption, background colour, window font and
// its controls, each placed at its box with no layout, so nothing moves, grows or scrolls when
// the window is resized.
//
// The window is shown maximized; restored, its client area has the described size at the
// windowing system's default place. Closing it only hides it: Show opens it again, with what
// its controls held.
class Window : public QWidget {
    Q_OBJECT

public:
    explicit Window(const WindowDescription& description, QWidget* parent = nullptr);

    // Opens the window modeless, maximized and in front, also when it was minimized; a window
    // already open on the screen keeps its state and comes to the front.
    void Show();

    // The control of that name, of that kind. Throws std::logic_error when there is none, which
    // is a fault of the window's description.
    template <typename Control>
    Control* control(const QString& name) const
    {
        auto* found = findChild<Control*>(name, Qt::FindDirectChildrenOnly);
        if (!found)
            throw std::logic_error("window " + objectName().toStdString() + " has no control "
                                   + name.toStdString() + " of that kind");
        return found;
    }

private:
    void buildControls(const std::vector<ControlDescription>& controls);
};

}  // namespace forms
