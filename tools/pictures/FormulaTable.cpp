#include "FormulaTable.h"

#include "CrispText.h"
#include "InkBounds.h"
#include "MathLayout.h"
#include "TableFormulas.h"

#include <QPainter>

#include <climits>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace pictures {
namespace {

using namespace math;

constexpr QSize startSize(678, 525);
constexpr QSize calculatorSize(695, 523);
constexpr QPoint calculatorShift(7, -3);
constexpr int calculatorEdgeGrey = 128;

// Function labels and headings: upright, unsmoothed, lower-case letters 9 rows high.
QFont labelFont() { return crispFont(17, 80, false); }
QFont exponentFont() { return crispFont(14, 85, false); }
// Parentheses of the labels reach from the top of the ascenders to 4 rows under the line.
constexpr int parenthesisHeight = 17;
constexpr int parenthesisDepth = 4;

const PlacedLine headings[] = {
    {"funzione", 8, 70, 28},
    {"integrale indefinito", 201, 334, 28},
    {"integrale definito", 165, 285, 448},
};

// Rows 1 to 7 from the top.
struct TableRow {
    const char* label;  // "^" raises the one character after it
    int labelLeft;
    int labelTop;  // the top of its exponent, where it has one
    int labelBaselineRow;
    QRect formulaInk;  // where the ink of the integral column's formula lies
};

const TableRow rows[] = {
    {"y = csc (z)", 3, 63, 75, QRect(QPoint(180, 48), QPoint(656, 95))},
    // Nothing in this formula reaches above its integral signs, so its ink begins two rows
    // below the top of its band (106), where the signs of the other rows would reach.
    {"y = z^n sen (z)", 5, 116, 132, QRect(QPoint(176, 108), QPoint(561, 153))},
    {"y = sen (z) / z^n", 2, 180, 194, QRect(QPoint(169, 170), QPoint(604, 216))},
    {"y = z / cos^2(z)", 9, 237, 256, QRect(QPoint(170, 234), QPoint(434, 278))},
    {"y = tan^n(z)", 6, 301, 317, QRect(QPoint(162, 294), QPoint(555, 342))},
    {"y = cos (z) / z^n", 4, 362, 378, QRect(QPoint(154, 358), QPoint(587, 404))},
    {"y = sen^2( n z)", 2, 472, 491, QRect(QPoint(150, 466), QPoint(652, 512))},
};

void drawLabel(QImage& picture, const TableRow& row)
{
    const CrispLineStyle style{labelFont(),
                               sizedToHeight(labelFont(), QStringLiteral("("), parenthesisHeight),
                               parenthesisDepth, exponentFont(),
                               row.labelBaselineRow - row.labelTop};
    drawCrispLine(picture, style, QString::fromLatin1(row.label), row.labelLeft,
                  row.labelBaselineRow);
}

QImage renderFormula(const NodePtr& formula, const Style& style, QPointF origin)
{
    QImage scratch(startSize, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    formula->draw(painter, origin, style);
    return scratch;
}

// Sets a formula at a given size of its integral signs and gap round its fraction bars so
// that its ink spans `target` from left to right, widening the spaces between its terms,
// with its top on the target's top row. Returns the picture and where its ink lies.
std::pair<QImage, QRect> setFormula(const NodePtr& formula, Style style, const QRect& target)
{
    Style stretched = style;
    stretched.glueStretch = 1.0;
    const qreal stretchUnits = formula->extent(stretched).width - formula->extent(style).width;

    QPointF origin(target.left(), target.center().y() + style.axisHeight());
    std::pair<QImage, QRect> result;
    for (int attempt = 0; attempt < 8; ++attempt) {
        result.first = renderFormula(formula, style, origin);
        const QRect ink = result.second = inkBounds(result.first);
        if (ink.left() == target.left() && ink.right() == target.right()
            && ink.top() == target.top())
            break;
        origin.rx() += target.left() - ink.left();
        origin.ry() += target.top() - ink.top();
        style.glueStretch += (target.width() - ink.width()) / stretchUnits;
    }
    return result;
}

// Fits a formula into `target`, trying integral signs of 45, 46 and 44 rows, standing a
// little lower or higher on the line, and fraction gaps close to the usual one, until the
// ink is as tall as the target. A formula whose integral signs stand taller than all else
// cannot grow past them: it gets the height nearest to the target's.
QImage fitFormula(const NodePtr& formula, const QRect& target)
{
    constexpr qreal integralHeights[] = {45.0, 46.0, 44.0};
    constexpr qreal integralDrops[] = {0.0, 1.0, -1.0, 2.0, -2.0, 3.0, -3.0, 4.0, -4.0};
    constexpr qreal fractionGaps[] = {2.0, 2.5, 1.5, 3.0, 1.0, 3.5, 4.0, 4.5};
    QImage nearest;
    int nearestMiss = INT_MAX;
    for (const qreal integralHeight : integralHeights) {
        for (const qreal integralDrop : integralDrops) {
            for (const qreal fractionGap : fractionGaps) {
                Style style;
                style.integralHeight = integralHeight;
                style.integralDrop = integralDrop;
                style.fractionGap = fractionGap;
                auto [picture, ink] = setFormula(formula, style, target);
                const int miss = std::abs(ink.bottom() - target.bottom());
                if (ink.top() != target.top() || ink.left() != target.left()
                    || ink.right() != target.right() || miss >= nearestMiss)
                    continue;
                nearest = std::move(picture);
                nearestMiss = miss;
                if (miss == 0)
                    return nearest;
            }
        }
    }
    if (nearest.isNull())
        throw std::runtime_error("a formula does not fit the width of its place in the table");
    return nearest;
}

// Copies every non-white pixel of `layer` onto `picture`.
void overlay(QImage& picture, const QImage& layer)
{
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (layer.pixel(x, y) != qRgb(255, 255, 255))
                picture.setPixel(x, y, layer.pixel(x, y));
}

}  // namespace

QImage drawFormulaTable()
{
    QImage picture(startSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (const PlacedLine& heading : headings)
        drawPlacedLine(picture, CrispLineStyle::plainOnly(labelFont()), heading);
    const auto formulas = integralColumnFormulas();
    static_assert(std::size(rows) == std::tuple_size_v<decltype(formulas)>);
    for (std::size_t i = 0; i < formulas.size(); ++i) {
        drawLabel(picture, rows[i]);
        overlay(picture, fitFormula(formulas[i], rows[i].formulaInk));
    }
    return picture.convertToFormat(QImage::Format_Grayscale8);
}

QImage formulaTableForCalculator(const QImage& startCopy)
{
    QImage picture(calculatorSize, QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(calculatorShift, startCopy);
    painter.fillRect(QRect(0, 0, 1, calculatorSize.height()),
                     QColor(calculatorEdgeGrey, calculatorEdgeGrey, calculatorEdgeGrey));
    return picture;
}

}  // namespace pictures
