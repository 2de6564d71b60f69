// The formula table in both copies: where each row's ink lies, what lies between the rows,
// which column is smoothed, and how the calculator window's copy follows the start window's.

#include "CommittedPictures.h"

#include <gtest/gtest.h>

#include <QRect>

#include <optional>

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

int grey(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }

// Ink bounds inside `area`, a null rectangle when it is blank.
QRect inkIn(const QImage& image, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (grey(image, x, y) != white)
                ink |= QRect(x, y, 1, 1);
    return ink;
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
            EXPECT_TRUE(inkIn(copy.image, gap & copy.image.rect()).isNull())
                << "above " << band.what;
            previousBottom = band.bottom;
        }
        const QRect belowTable(QPoint(copy.firstColumn, previousBottom + 1 + copy.shift.y()),
                               QPoint(copy.image.width() - 1, copy.image.height() - 1));
        EXPECT_TRUE(inkIn(copy.image, belowTable).isNull()) << "below the last row";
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
            const QRect ink = inkIn(copy.image, column);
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
            const QRect ink = inkIn(copy.image, column).translated(-copy.shift);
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
    EXPECT_TRUE(
        inkIn(start, QRect(QPoint(functionColumnRight + 1, 0), QPoint(integralColumnLeft - 1, 524)))
            .isNull());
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
    EXPECT_TRUE(inkIn(calculator, QRect(QPoint(1, 522), QPoint(694, 522))).isNull());
}

}  // namespace
}  // namespace pictures::testing
