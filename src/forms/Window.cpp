#include "Window.h"

#include "Colour.h"
#include "CommandButton.h"
#include "Fonts.h"
#include "ImageBox.h"
#include "Label.h"
#include "Line.h"
#include "OptionButton.h"
#include "TextBox.h"
#include "WindowManager.h"

#include <QPalette>
#include <QScreen>

#include <algorithm>
#include <utility>
#include <vector>

namespace forms {
namespace {

// Option buttons, text boxes and command buttons take the user's input, so they always stand in
// front of labels, image boxes and lines, whatever the order of the description: a label or a
// picture laid over one of them never hides it or takes its clicks.
bool standsInFront(ControlKind kind)
{
    return kind == ControlKind::OptionButton || kind == ControlKind::TextBox
        || kind == ControlKind::CommandButton;
}

// The palette roles that hold the platform's default colours for a kind of control.
struct DefaultColours {
    QPalette::ColorRole back;
    QPalette::ColorRole fore;
};

// Labels, option buttons and command buttons default to the colours of button faces.
constexpr DefaultColours buttonFace{QPalette::Button, QPalette::ButtonText};
constexpr DefaultColours textBoxColours{QPalette::Base, QPalette::Text};

// Sets a control's background and text colours on every role its kind may paint them with: a
// label paints with Window and WindowText, an option button fills with Button and writes with
// WindowText, a text box paints with Base and Text.
void setColours(QWidget* control, const ControlDescription& description, DefaultColours defaults)
{
    QPalette palette = control->palette();
    const QColor back = description.backColour ? colourFromBgr(*description.backColour)
                                               : palette.color(defaults.back);
    const QColor fore = description.foreColour ? colourFromBgr(*description.foreColour)
                                               : palette.color(defaults.fore);
    for (QPalette::ColorRole role : {QPalette::Window, control->backgroundRole(), defaults.back})
        palette.setColor(role, back);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, control->foregroundRole(), defaults.fore})
        palette.setColor(role, fore);
    control->setPalette(palette);
}

// A new control of that kind on the window, in its described box and colours.
template <typename Control>
Control* placeControl(const ControlDescription& description, QWidget* window,
                      DefaultColours defaults)
{
    auto* control = new Control(window);
    setColours(control, description, defaults);
    control->setGeometry(pixelsFromTwips(description.box));
    return control;
}

QWidget* createControl(const ControlDescription& description, QWidget* window)
{
    switch (description.kind) {
    case ControlKind::Label: {
        auto* label = placeControl<Label>(description, window, buttonFace);
        label->setBorder(description.border);
        label->setFitsText(description.fitsText);
        label->setCaption(description.text);
        return label;
    }
    case ControlKind::TextBox: {
        auto* box = placeControl<TextBox>(description, window, textBoxColours);
        box->setText(description.text);
        return box;
    }
    case ControlKind::OptionButton: {
        auto* option = placeControl<OptionButton>(description, window, buttonFace);
        option->setAutoFillBackground(true);
        option->setText(description.text);
        return option;
    }
    case ControlKind::CommandButton: {
        auto* button = placeControl<CommandButton>(description, window, buttonFace);
        button->setText(description.text);
        return button;
    }
    case ControlKind::ImageBox: {
        auto* image = new ImageBox(window);
        image->setGeometry(pixelsFromTwips(description.box));
        if (!description.picture.isEmpty())
            image->setPictureFile(description.picture);
        return image;
    }
    case ControlKind::Line: {
        auto* line = new Line(window);
        std::optional<QColor> colour;
        if (description.foreColour)
            colour = colourFromBgr(*description.foreColour);
        line->setLine(pixelsFromTwips(description.ends), description.lineWidth, colour);
        return line;
    }
    }
    throw std::logic_error("unknown kind of control");
}

}  // namespace

Window::Window(const WindowDescription& description, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(description.name);
    setAccessibleName(description.name);
    setWindowTitle(description.caption);
    // Closing hides the window and keeps it, so that Show opens the same one again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (description.backColour) {
        QPalette background = palette();
        background.setColor(QPalette::Window, colourFromBgr(*description.backColour));
        setPalette(background);
    }
    setAutoFillBackground(true);
    setFont(fontFor(description.font.face, description.font.points));
    // The restored size; the place is left to the windowing system.
    resize(pixelsFromTwips(description.clientWidth), pixelsFromTwips(description.clientHeight));
    buildControls(description.controls);
}

void Window::buildControls(const std::vector<ControlDescription>& controls)
{
    std::vector<std::pair<int, QWidget*>> tabStops;
    std::vector<std::pair<const ControlDescription*, QWidget*>> built;
    for (const ControlDescription& description : controls) {
        QWidget* control = createControl(description, this);
        control->setObjectName(description.name);
        control->setAccessibleName(description.name);
        // Set after the caption, so that a label fits its text in its own font.
        if (description.font)
            control->setFont(fontFor(description.font->face, description.font->points));
        if (description.tabIndex >= 0 && control->focusPolicy() != Qt::NoFocus)
            tabStops.emplace_back(description.tabIndex, control);
        built.emplace_back(&description, control);
    }

    // Stacking: raising from the back to the front leaves the first described control in front,
    // first within the back layer, then within the front layer.
    for (bool frontLayer : {false, true}) {
        for (auto it = built.rbegin(); it != built.rend(); ++it) {
            if (standsInFront(it->first->kind) == frontLayer)
                it->second->raise();
        }
    }

    std::sort(tabStops.begin(), tabStops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    // The window opens with the focus on the control with the lowest tab index.
    if (!tabStops.empty())
        tabStops.front().second->setFocus(Qt::OtherFocusReason);
}

void Window::Show()
{
    // A window the user minimized comes back maximized; one open on the screen keeps its state.
    if (!isVisible() || isMinimized()) {
        showMaximized();
        // With no window manager the maximized state is only a hint that nobody acts on.
        if (!windowManagerRunning() && screen())
            setGeometry(screen()->availableGeometry());
    }
    raise();
    activateWindow();
}

}  // namespace forms
