#include "Form1Description.h"

using forms::ControlKind;
using forms::FontDescription;

namespace {

constexpr std::uint32_t blue = 0x00FF0000;

}  // namespace

// The description reads as a table: one control a line or two.
// clang-format off
forms::WindowDescription form1Description()
{
    return {
        .name = "Form1",
        .caption = "Form1",
        // No background colour: the platform's face colour. The window font shows nowhere, since
        // every control but the picture has a font of its own.
        .font = {"MS Sans Serif", 9.75},
        .clientWidth = 4680,
        .clientHeight = 3195,
        // Frontmost first. The button stands in front of everything; the mark "-qor-" lies over the
        // right end of the title's box and is drawn over it.
        .controls = {
            {.name = "Command1", .kind = ControlKind::CommandButton, .box = {10560, 2760, 3255, 735},
             .text = "Selezione e calcoli", .font = FontDescription{"MS Sans Serif", 13.5},
             .tabIndex = 3},
            {.name = "Image1", .kind = ControlKind::ImageBox, .box = {240, 2640, 10170, 7875},
             .picture = ":/pictures/formula-start.bmp"},
            {.name = "Label4", .kind = ControlKind::Label, .box = {12960, 1200, 1095, 495},
             .text = "-qor-", .font = FontDescription{"MS Sans Serif", 13.5}, .foreColour = blue,
             .tabIndex = 4},
            // The maker's mark and the year.
            {.name = "Label3", .kind = ControlKind::Label, .box = {13080, 8040, 1020, 240},
             .text = QStringLiteral("\u00A9 QOR 2026"), .font = FontDescription{"MS Sans Serif", 9.75},
             .fitsText = true, .tabIndex = 2},
            // The subtitle has two blanks between "delle" and "funzioni": keep them.
            {.name = "Label2", .kind = ControlKind::Label, .box = {240, 1920, 13185, 435},
             .text = "Per il calcolo rapido degli integrali delle  funzioni trigonometriche",
             .font = FontDescription{"Verdana", 18}, .fitsText = true, .tabIndex = 1},
            // The title ends in a blank.
            {.name = "Label1", .kind = ControlKind::Label, .box = {0, 0, 13455, 1740},
             .text = "ARCOLIMA ", .font = FontDescription{"Verdana", 72}, .foreColour = blue,
             .fitsText = true, .tabIndex = 0},
        }};
}
// clang-format on
