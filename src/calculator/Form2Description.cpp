#include "Form2Description.h"

using forms::ControlKind;
using forms::FontDescription;

namespace {

constexpr std::uint32_t lightGrey = 0x00C0C0C0;
constexpr std::uint32_t blue = 0x00FF0000;

// Every control with a font of its own has this one; the others show the window font.
const FontDescription controlFont{"MS Sans Serif", 13.5};
const FontDescription windowFont{"MS Sans Serif", 9.75};

forms::ControlDescription optionButton(int number, forms::TwipsRect box, int tabIndex)
{
    const QString digit = QString::number(number);
    return {.name = "Option" + digit,
            .kind = ControlKind::OptionButton,
            .box = box,
            .text = digit,
            .font = controlFont,
            .foreColour = blue,
            .backColour = lightGrey,
            .tabIndex = tabIndex};
}

forms::ControlDescription textBox(const QString& name, forms::TwipsRect box, const QString& text,
                                  int tabIndex)
{
    return {.name = name,
            .kind = ControlKind::TextBox,
            .box = box,
            .text = text,
            .font = controlFont,
            .tabIndex = tabIndex};
}

forms::ControlDescription line(const QString& name, forms::TwipsLine ends)
{
    return {.name = name, .kind = ControlKind::Line, .ends = ends, .lineWidth = 3};
}

}  // namespace

// The description reads as a table: one control a line or two.
// clang-format off
forms::WindowDescription form2Description()
{
    return {
        .name = "Form2",
        .caption = "combo1.",
        .backColour = lightGrey,
        .font = windowFont,
        .clientWidth = 4680,
        .clientHeight = 3195,
        // Frontmost first. Each option button faces the row of the formula picture with its
        // number; the wider gap before Option7 faces the heading above row 7.
        .controls = {
            optionButton(1, {600, 1800, 735, 480}, 16),
            optionButton(2, {600, 2760, 735, 312}, 15),
            optionButton(3, {600, 3720, 735, 360}, 14),
            optionButton(4, {600, 4560, 735, 360}, 13),
            optionButton(5, {600, 5520, 735, 360}, 12),
            optionButton(6, {600, 6480, 735, 360}, 11),
            optionButton(7, {600, 8160, 735, 360}, 10),
            textBox("Text4", {1320, 9240, 615, 480}, "  n", 9),
            textBox("Text3", {2040, 9240, 855, 495}, {}, 8),  // n
            textBox("Text2", {9120, 9120, 855, 495}, {}, 5),  // z2, above z1 as in the integral
            textBox("Text1", {9120, 9720, 855, 495}, {}, 2),  // z1
            {.name = "Command1", .kind = ControlKind::CommandButton,
             .box = {15840, 7080, 2055, 495}, .text = "Calcolo", .font = controlFont,
             .tabIndex = 0},
            {.name = "Image1", .kind = ControlKind::ImageBox, .box = {1440, 1080, 10425, 7845},
             .picture = ":/pictures/formula-calculator.bmp"},
            {.name = "Label10", .kind = ControlKind::Label, .box = {120, 1200, 1200, 300},
             .text = "Selezione", .fitsText = true, .tabIndex = 17},
            // Behind the formula picture, which covers them wholly.
            line("Line4", {7920, 5040, 8640, 4560}),
            line("Line3", {7560, 3720, 8640, 3960}),
            line("Line2", {7800, 4920, 8520, 4200}),
            {.name = "Image2", .kind = ControlKind::ImageBox, .box = {12720, 5040, 2655, 2700},
             .picture = ":/pictures/integral-sign.bmp"},
            {.name = "Label2", .kind = ControlKind::Label, .box = {15720, 5640, 2340, 360},
             .text = "Integrale definito", .font = controlFont, .foreColour = blue,
             .fitsText = true, .tabIndex = 7},
            // The result, level with the equals sign of the integral-sign picture.
            {.name = "Label5", .kind = ControlKind::Label, .box = {15720, 6120, 2175, 420},
             .font = controlFont, .foreColour = blue, .border = true, .tabIndex = 6},
            {.name = "Label4", .kind = ControlKind::Label, .box = {4440, 9840, 4335, 300},
             .text = "z1 : estremo inferiore d'integrazione", .backColour = lightGrey,
             .fitsText = true, .tabIndex = 4},
            {.name = "Label3", .kind = ControlKind::Label, .box = {4440, 9120, 4470, 780},
             .text = "z2 : estremo superiore d'integrazione", .backColour = lightGrey,
             .fitsText = true, .tabIndex = 3},
            {.name = "Label1", .kind = ControlKind::Label, .box = {120, 240, 12060, 360},
             .text = "GLI INTEGRALI INDEFINITI E DEFINITI DI 7 TRA LE  FUNZIONI  TRIGONOMETRICHE",
             .font = controlFont, .foreColour = blue, .backColour = lightGrey, .fitsText = true,
             .tabIndex = 1},
        },
    };
}
// clang-format on
