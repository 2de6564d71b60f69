// The formula table in both copies: where each row's ink lies, what lies between the rows,
// which column is smoothed, how the limits of the definite integral read, and how the
// calculator window's copy follows the start window's.

#include "CommittedPictures.h"
#include "InkBounds.h"

#include <gtest/gtest.h>

#include <QRect>

#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace pictures::testing {
namespace {

constexpr int white = 255;

// In the start window's copy. The calculator window's copy holds the same rows 7 pixels to
// the right and 3 up.
struct TableBand {
    const char* what;
    int top;  // top and bottom of the ink of the whole row
    int bottom;
    std::optional<int> labelTop;  // the function column's label, where there is one
    int labelBottom;
    int formulaLeft;  // the integral column's formula or heading
    int formulaRight;
};

const TableBand bands[] = {
    {"headings", 16, 32, 16, 28, 201, 334},
    {"row 1", 48, 95, 63, 79, 180, 656},
    {"row 2", 106, 153, 116, 136, 176, 561},
    {"row 3", 170, 216, 180, 198, 169, 604},
    {"row 4", 234, 278, 237, 260, 170, 434},
    {"row 5", 294, 342, 301, 321, 162, 555},
    {"row 6", 358, 404, 362, 382, 154, 587},
    {"heading of the definite integral", 436, 452, std::nullopt, 0, 165, 285},
    {"row 7", 466, 512, 472, 495, 150, 652},
};

constexpr int functionColumnRight = 122;
constexpr int integralColumnLeft = 150;

struct Copy {
    const char* name;
    QImage image;
    QPoint shift;     // where the start copy's (0, 0) lies in this copy
    int firstColumn;  // columns before it carry the copy's edge line, not the table
};

std::vector<Copy> copies()
{
    return {{"start window", loadResource(formulaStart), QPoint(0, 0), 0},
            {"calculator window", loadResource(formulaCalculator), QPoint(7, -3), 1}};
}

const TableBand& band(std::string_view what)
{
    return *std::find_if(std::begin(bands), std::end(bands),
                         [what](const TableBand& band) { return band.what == what; });
}

// One shape of ink: pixels that are not white and meet one another at a side or a corner.
// Two shapes therefore always have white between them.
using Shape = std::vector<QPoint>;

std::vector<Shape> shapesIn(const QImage& image, const QRect& area)
{
    std::vector<Shape> shapes;
    std::vector<bool> taken(static_cast<std::size_t>(area.width() * area.height()));
    // Marks an ink pixel of the area as belonging to the shape being gathered.
    const auto take = [&](QPoint pixel) {
        if (!area.contains(pixel) || grey(image, pixel.x(), pixel.y()) == white)
            return false;
        const QPoint inArea = pixel - area.topLeft();
        const auto at = static_cast<std::size_t>(inArea.y() * area.width() + inArea.x());
        if (taken[at])
            return false;
        taken[at] = true;
        return true;
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!take(QPoint(x, y)))
                continue;
            Shape& shape = shapes.emplace_back();
            std::vector<QPoint> open{QPoint(x, y)};
            while (!open.empty()) {
                const QPoint pixel = open.back();
                open.pop_back();
                shape.push_back(pixel);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (take(pixel + QPoint(dx, dy)))
                            open.push_back(pixel + QPoint(dx, dy));
            }
        }
    }
    return shapes;
}

QRect boundsOf(const Shape& shape)
{
    QRect bounds;
    for (const QPoint pixel : shape)
        bounds |= QRect(pixel, QSize(1, 1));
    return bounds;
}

// From the first to the last row in which the shape is at least a quarter dark: the faint
// smoothing on the rim of a round letter does not read as part of its height.
int readableHeight(const QImage& image, const Shape& shape)
{
    constexpr int quarterDark = 192;
    int top = INT_MAX, bottom = INT_MIN;
    for (const QPoint pixel : shape) {
        if (grey(image, pixel.x(), pixel.y()) >= quarterDark)
            continue;
        top = std::min(top, pixel.y());
        bottom = std::max(bottom, pixel.y());
    }
    return bottom < top ? 0 : bottom - top + 1;
}

TEST(FormulaTable, RowsBetweenTheBandsAreBlankInBothCopies)
{
    for (const Copy& copy : copies()) {
        SCOPED_TRACE(copy.name);
        ASSERT_FALSE(copy.image.isNull());
        int previousBottom = -1;
        for (const TableBand& band : bands) {
            const QRect gap(QPoint(copy.firstColumn, previousBottom + 1 + copy.shift.y()),
                            QPoint(copy.image.width() - 1, band.top - 1 + copy.shift.y()));
            EXPECT_TRUE(inkBounds(copy.image, gap).isNull()) << "above " << band.what;
            previousBottom = band.bottom;
        }
        const QRect belowTable(QPoint(copy.firstColumn, previousBottom + 1 + copy.shift.y()),
                               QPoint(copy.image.width() - 1, copy.image.height() - 1));
        EXPECT_TRUE(inkBounds(copy.image, belowTable).isNull()) << "below the last row";
    }
}

TEST(FormulaTable, FunctionLabelsFillTheirBandsExactly)
{
    for (const Copy& copy : copies()) {
        SCOPED_TRACE(copy.name);
        for (const TableBand& band : bands) {
            const QRect column = QRect(QPoint(0, band.top),
                                       QPoint(functionColumnRight, band.bottom))
                                     .translated(copy.shift);
            const QRect ink = inkBounds(copy.image, column);
            if (!band.labelTop) {
                EXPECT_TRUE(ink.isNull()) << band.what;
                continue;
            }
            ASSERT_FALSE(ink.isNull()) << band.what;
            EXPECT_EQ(ink.top() - copy.shift.y(), *band.labelTop) << band.what;
            EXPECT_EQ(ink.bottom() - copy.shift.y(), band.labelBottom) << band.what;
            EXPECT_GE(ink.left() - copy.shift.x(), 2) << band.what;
            EXPECT_LE(ink.left() - copy.shift.x(), 9) << band.what;
        }
    }
}

// The formulas span their columns exactly from left to right and stay inside their bands;
// all but row 2 reach the top of their band (row 2 has nothing above its integral signs).
TEST(FormulaTable, FormulasAndHeadingsSpanTheIntegralColumnInsideTheirBands)
{
    for (const Copy& copy : copies()) {
        SCOPED_TRACE(copy.name);
        for (const TableBand& band : bands) {
            const QRect column = QRect(QPoint(integralColumnLeft, band.top),
                                       QPoint(copy.image.width() - 1 - copy.shift.x(), band.bottom))
                                     .translated(copy.shift);
            const QRect ink = inkBounds(copy.image, column).translated(-copy.shift);
            ASSERT_FALSE(ink.isNull()) << band.what;
            EXPECT_EQ(ink.left(), band.formulaLeft) << band.what;
            EXPECT_EQ(ink.right(), band.formulaRight) << band.what;
            EXPECT_LE(ink.top(), band.top + (std::string_view(band.what) == "row 2" ? 2 : 0))
                << band.what;
        }
    }
}

TEST(FormulaTable, NothingStandsBetweenTheColumns)
{
    const QImage start = loadResource(formulaStart);
    EXPECT_TRUE(inkBounds(start, QRect(QPoint(functionColumnRight + 1, 0),
                                       QPoint(integralColumnLeft - 1, 524)))
                    .isNull());
}

// Row 7 integrates from 0 to π under each of its two signs. The digit 0 at the limits' size is
// 8 rows tall; π, a lower-case letter, must read as tall as it (8 or 9 rows) and stand on its
// own beside the hook at the head of its sign, with white between them.
TEST(FormulaTable, LimitsOfTheDefiniteIntegralReadAsTallAsEachOtherAndClearOfTheirSigns)
{
    const TableBand& row = band("row 7");
    for (const Copy& copy : copies()) {
        SCOPED_TRACE(copy.name);
        const QRect area = QRect(QPoint(integralColumnLeft, row.top),
                                 QPoint(copy.image.width() - 1 - copy.shift.x(), row.bottom))
                               .translated(copy.shift);
        const std::vector<Shape> shapes = shapesIn(copy.image, area);
        std::vector<QRect> signs;
        for (const Shape& shape : shapes)
            if (boundsOf(shape).height() >= 40)
                signs.push_back(boundsOf(shape));
        ASSERT_EQ(signs.size(), 2u);

        for (const QRect& sign : signs) {
            SCOPED_TRACE(::testing::Message() << "sign at column " << sign.left() - copy.shift.x());
            // Each limit begins past the middle of its sign and at most a few columns past its
            // right edge: π by the head, 0 by the foot.
            const struct {
                const char* limit;
                QRect start;
            } limits[] = {
                {"π", QRect(QPoint(sign.center().x(), area.top()),
                            QPoint(sign.right() + 4, sign.top() + sign.height() / 4))},
                {"0", QRect(QPoint(sign.center().x(), sign.bottom() - sign.height() / 4),
                            QPoint(sign.right() + 4, area.bottom()))},
            };
            for (const auto& limit : limits) {
                std::vector<const Shape*> found;
                for (const Shape& shape : shapes)
                    if (boundsOf(shape) != sign && limit.start.contains(boundsOf(shape).topLeft()))
                        found.push_back(&shape);
                EXPECT_EQ(found.size(), 1u)
                    << limit.limit
                    << " is not a shape of its own: it touches its sign or is missing";
                if (found.size() != 1)
                    continue;
                const int height = readableHeight(copy.image, *found.front());
                EXPECT_GE(height, 8) << limit.limit;
                EXPECT_LE(height, 9) << limit.limit;
            }
        }
    }
}

// Labels and headings are printed without smoothing; the formulas are smoothed.
TEST(FormulaTable, OnlyTheIntegralColumnHasIntermediateGreys)
{
    const QImage start = loadResource(formulaStart);
    int functionColumnGreys = 0, integralColumnGreys = 0, integralColumnBlack = 0;
    for (int y = 0; y < start.height(); ++y) {
        for (int x = 0; x < start.width(); ++x) {
            const int value = grey(start, x, y);
            const bool intermediate = value != 0 && value != white;
            if (x <= functionColumnRight)
                functionColumnGreys += intermediate ? 1 : 0;
            else if (y > 32 && (y < 436 || y > 452)) {
                integralColumnGreys += intermediate ? 1 : 0;
                integralColumnBlack += value == 0 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(functionColumnGreys, 0);
    EXPECT_GT(integralColumnGreys, 1000);
    EXPECT_GT(integralColumnBlack, 1000);
}

TEST(FormulaTable, CalculatorCopyIsTheStartCopyMovedRightAndUp)
{
    const QImage start = loadResource(formulaStart);
    const QImage calculator = loadResource(formulaCalculator);
    const QPoint shift(7, -3);
    int differing = 0;
    for (int y = 0; y < start.height(); ++y) {
        for (int x = 0; x < start.width(); ++x) {
            const QPoint moved = QPoint(x, y) + shift;
            if (calculator.rect().contains(moved))
                differing += grey(start, x, y) != grey(calculator, moved.x(), moved.y()) ? 1 : 0;
            else
                EXPECT_EQ(grey(start, x, y), white)
                    << "the move loses start pixel " << x << ", " << y;
        }
    }
    EXPECT_EQ(differing, 0);

    for (int y = 0; y < calculator.height(); ++y) {
        EXPECT_EQ(grey(calculator, 0, y), 128) << "left edge line, row " << y;
        for (const int x : {1, 6, 685, 694})
            EXPECT_EQ(grey(calculator, x, y), white) << "column " << x << ", row " << y;
    }
    EXPECT_TRUE(inkBounds(calculator, QRect(QPoint(1, 522), QPoint(694, 522))).isNull());
}

}  // namespace
}  // namespace pictures::testing
