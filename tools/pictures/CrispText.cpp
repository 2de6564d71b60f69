/*
 * Draws pure black, unsmoothed text and places it by its ink instead of its font metrics. Ink is
 * measured by painting into a white scratch image and taking its inkBounds, shifted so that the
 * pen becomes the origin. paintCrispLine does the layout for both measuring (crispLineInk) and
 * drawing (drawCrispLine), so the two always agree. spacedToWidth bisects the plain letter spacing
 * until the measured ink width matches a target, and drawPlacedLine uses it to fill an exact
 * column range.
 */
#include "CrispText.h"

#include "InkBounds.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace pictures {
namespace {

// Room around the pen in the scratch picture that measures text.
constexpr int scratchMargin = 64;

// The ink of one piece drawn with its pen at (0, 0).
QRect pieceInk(const QFont& font, const QString& piece)
{
    // The pen sits 128 rows down a 256-row image, so ink up to 128 rows above or below the pen
    // fits.
    QImage scratch(QFontMetrics(font).horizontalAdvance(piece) + 2 * scratchMargin,
                   4 * scratchMargin, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    const QPoint pen(scratchMargin, 2 * scratchMargin);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(pen, piece);
    }
    return inkBounds(scratch).translated(-pen);
}

bool isParenthesis(QChar c) { return c == QLatin1Char('(') || c == QLatin1Char(')'); }

// The pen moves by the fractional advances of the font, so that a fractional letter spacing
// adds up along the line; each letter then stands on a whole column.
void paintCrispLine(QPainter& painter, const CrispLineStyle& style, const QString& text,
                    QPoint start)
{
    painter.setPen(Qt::black);
    // Letters that stand on the line end on the row just above the pen.
    const int baselineRow = start.y() - 1;
    QPointF pen = start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString piece = text.mid(i, 1);
        const QFont* font = &style.plain;
        int penY = start.y();
        // A "^" at the end of the text has nothing to raise and is drawn as a plain character.
        if (piece == QLatin1String("^") && i + 1 < text.size()) {
            piece = text.mid(++i, 1);
            font = &style.exponent;
            pen.rx() += 1;
            // This puts the exponent's ink top exponentRise rows above the baseline row. For
            // example, with baselineRow 74, a rise of 12 and an ink top of -9, penY is 74 - 12 + 9
            // = 71, and the ink starts on row 62.
            penY = baselineRow - style.exponentRise - pieceInk(*font, piece).top();
        } else if (isParenthesis(piece.front())) {
            font = &style.parenthesis;
            // This puts the parenthesis's ink bottom parenthesisDepth rows below the baseline row,
            // whatever its size.
            penY = baselineRow + style.parenthesisDepth - pieceInk(*font, piece).bottom();
        }
        painter.setFont(*font);
        // Only the drawing position is rounded. The pen keeps its fraction, so the spacing adds up
        // across the line.
        painter.drawText(QPoint(static_cast<int>(std::lround(pen.x())), penY), piece);
        pen.rx() += QFontMetricsF(*font).horizontalAdvance(piece);
    }
}

}  // namespace

QFont crispFont(int pixelSize, int stretch, bool bold)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setStretch(stretch);
    font.setBold(bold);
    // Without antialiasing each pixel is either black or white. Without font merging, no glyph is
    // taken from another font.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    return font;
}

QFont sizedToHeight(QFont font, const QString& text, int height)
{
    // Sizes 4 to 199 are tried in turn. If none is tall enough, the font is left at 199.
    for (int size = 4; size < 200; ++size) {
        font.setPixelSize(size);
        if (pieceInk(font, text).height() >= height)
            break;
    }
    return font;
}

CrispLineStyle CrispLineStyle::plainOnly(const QFont& font) { return {font, font, 0, font, 0}; }

QRect crispLineInk(const CrispLineStyle& style, const QString& text)
{
    // The width allows the larger pixel size per character, plus margins.
    const int largestSize = std::max(style.plain.pixelSize(), style.parenthesis.pixelSize());
    QImage scratch(largestSize * static_cast<int>(text.size()) + 2 * scratchMargin,
                   4 * scratchMargin, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    const QPoint pen(scratchMargin, 2 * scratchMargin);
    {
        QPainter painter(&scratch);
        paintCrispLine(painter, style, text, pen);
    }
    return inkBounds(scratch).translated(-pen);
}

void drawCrispLine(QImage& image, const CrispLineStyle& style, const QString& text, int left,
                   int baselineRow)
{
    QPainter painter(&image);
    // The pen is shifted left by the ink's own left offset so the ink begins at `left`.
    paintCrispLine(painter, style, text,
                   QPoint(left - crispLineInk(style, text).left(), baselineRow + 1));
}

CrispLineStyle spacedToWidth(CrispLineStyle style, const QString& text, int width)
{
    // The ink widens with the spacing, so a bisection finds the spacing.
    qreal narrow = -3.0, wide = 3.0;
    CrispLineStyle best = style;
    int bestMiss = INT_MAX;
    // The search runs for 24 halvings between -3 and 3 pixels and stops early on an exact match.
    // Only the plain font's spacing changes; ink widths are whole numbers, so the best style seen
    // is kept.
    for (int step = 0; step < 24; ++step) {
        const qreal spacing = (narrow + wide) / 2;
        style.plain.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        const int inkWidth = crispLineInk(style, text).width();
        if (std::abs(inkWidth - width) < bestMiss) {
            bestMiss = std::abs(inkWidth - width);
            best = style;
        }
        if (inkWidth == width)
            break;
        (inkWidth < width ? narrow : wide) = spacing;
    }
    return best;
}

void drawPlacedLine(QImage& image, const CrispLineStyle& style, const PlacedLine& line)
{
    const QString text = QString::fromLatin1(line.text);
    // Both end columns count: a line from 8 to 70 is 63 columns wide.
    drawCrispLine(image, spacedToWidth(style, text, line.right - line.left + 1), text, line.left,
                  line.baselineRow);
}

}  // namespace pictures
