#pragma once

#include "Twips.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A window and its controls described as data, the way the window is stored: forms::Window
// builds the controls from it. Places and sizes are in twips, colours 0x00BBGGRR.

namespace forms {

enum class ControlKind {
    Label,
    TextBox,
    OptionButton,
    CommandButton,
    ImageBox,
    Line,
};

// Every member has its own initializer, so that a description names only what it sets.
struct FontDescription {
    QString face{};
    double points = 0;  // always bold
};

struct ControlDescription {
    QString name{};  // "Option1", "Text3", ...: object name and accessible name
    ControlKind kind = ControlKind::Label;
    TwipsRect box{};    // every kind but Line
    TwipsLine ends{};   // Line only
    QString text{};     // label caption, text box text, option or button caption
    QString picture{};  // ImageBox: resource path of the picture
    std::optional<FontDescription> font{};      // none: the window's font
    std::optional<std::uint32_t> foreColour{};  // none: the platform's default for the kind
    std::optional<std::uint32_t> backColour{};  // none: the platform's default for the kind
    bool border = false;                        // Label: a fixed single border
    bool fitsText = false;                      // Label: takes the size of its caption on one line
    int tabIndex = -1;                          // -1: no tab index
    int lineWidth = 1;                          // Line: in pixels
};

struct WindowDescription {
    QString name{};     // "Form2"
    QString caption{};  // the title bar
    std::optional<std::uint32_t> backColour{};
    FontDescription font{};  // the window font
    int clientWidth = 0;     // restored client area, in twips
    int clientHeight = 0;
    std::vector<ControlDescription> controls{};  // in stacking order, the frontmost first
};

}  // namespace forms
