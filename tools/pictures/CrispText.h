#pragma once

// Pure black text without smoothing, placed by its ink rather than by its font box: the
// pictures give where letters begin and end and on which pixel row they stand.
//
// A line is written as it reads; "(" and ")" are set in a larger size that reaches below the
// line, and "^" raises the one character after it as an exponent.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace pictures {

// Upright DejaVu Serif without smoothing; `stretch` is a percentage of the normal width.
QFont crispFont(int pixelSize, int stretch, bool bold);

// The smallest pixel size from which `text`'s ink is at least `height` rows tall.
QFont sizedToHeight(QFont font, const QString& text, int height);

struct CrispLineStyle {
    QFont plain;
    QFont parenthesis;
    int parenthesisDepth = 0;  // rows of a parenthesis below the baseline row
    QFont exponent;
    int exponentRise = 0;  // rows from the top of an exponent down to the baseline row

    // Plain text only: parentheses and exponents as the other letters.
    static CrispLineStyle plainOnly(const QFont& font);
};

// The ink of a line drawn with its pen at (0, 0): the baseline row is -1, since letters that
// stand on the line end on the row just above the pen.
QRect crispLineInk(const CrispLineStyle& style, const QString& text);

// Draws a line so that its ink starts at column `left` and letters that stand on the line end
// on row `baselineRow`.
void drawCrispLine(QImage& image, const CrispLineStyle& style, const QString& text, int left,
                   int baselineRow);

// The style with the letter spacing that makes the ink of `text` span `width` columns (the
// nearest it can come when no spacing gives the width exactly).
CrispLineStyle spacedToWidth(CrispLineStyle style, const QString& text, int width);

// A line of text placed by its ink: from column `left` to column `right`, its letters standing
// on row `baselineRow`.
struct PlacedLine {
    const char* text;
    int left;
    int right;
    int baselineRow;
};

// Draws the line in the style, its letters spaced so that its ink spans exactly its columns.
void drawPlacedLine(QImage& image, const CrispLineStyle& style, const PlacedLine& line);

}  // namespace pictures
