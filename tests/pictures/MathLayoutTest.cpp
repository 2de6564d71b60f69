// The two pieces of printed mathematics whose shape the table relies on: integral signs of
// an exact height, and fractions built up over a bar.

#include "MathLayout.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <optional>

namespace pictures::math {
namespace {

QImage render(const NodePtr& node, const Style& style, QPointF origin)
{
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    node->draw(painter, origin, style);
    return image;
}

bool rowHasInk(const QImage& image, int y)
{
    for (int x = 0; x < image.width(); ++x)
        if (qRed(image.pixel(x, y)) != 255)
            return true;
    return false;
}

// A sign whose head fell between two rows would smear into one more row than asked.
TEST(IntegralSign, InkIsExactlyAsTallAsAskedWhereverTheLineFalls)
{
    for (const qreal height : {44.0, 45.0, 46.0}) {
        for (const qreal fractionOfRow : {0.0, 0.25, 0.5, 0.75}) {
            Style style;
            style.integralHeight = height;
            const QImage image = render(integralSign(), style, QPointF(10, 70 + fractionOfRow));
            int inkedRows = 0;
            for (int y = 0; y < image.height(); ++y)
                inkedRows += rowHasInk(image, y) ? 1 : 0;
            EXPECT_EQ(inkedRows, height) << "line at " << 70 + fractionOfRow;
        }
    }
}

TEST(Fraction, SetsTheNumeratorOverABlackBarOverTheDenominator)
{
    const QImage image = render(fraction(upright(QStringLiteral("1")),
                                         upright(QStringLiteral("2"))),
                                Style{}, QPointF(20, 60));
    // The bar is the one row whose ink is a solid black run as wide as the fraction.
    std::optional<int> bar;
    for (int y = 0; y < image.height(); ++y) {
        int blackRun = 0, longest = 0;
        for (int x = 0; x < image.width(); ++x) {
            blackRun = qRed(image.pixel(x, y)) == 0 ? blackRun + 1 : 0;
            longest = std::max(longest, blackRun);
        }
        if (longest >= 8) {
            EXPECT_FALSE(bar) << "a second bar at row " << y;
            bar = y;
        }
    }
    ASSERT_TRUE(bar);
    EXPECT_FALSE(rowHasInk(image, *bar - 1)) << "white between numerator and bar";
    EXPECT_FALSE(rowHasInk(image, *bar + 1)) << "white between bar and denominator";
    int inkAbove = 0, inkBelow = 0;
    for (int y = 0; y < image.height(); ++y)
        (y < *bar ? inkAbove : inkBelow) += (y != *bar && rowHasInk(image, y)) ? 1 : 0;
    EXPECT_GE(inkAbove, 10);
    EXPECT_GE(inkBelow, 10);
}

}  // namespace
}  // namespace pictures::math
