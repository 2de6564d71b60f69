// Where the parts of the integral-sign picture lie: the result label beside it is placed
// against its equals sign.

#include "CommittedPictures.h"
#include "InkBounds.h"

#include <gtest/gtest.h>

#include <QRect>

namespace pictures::testing {
namespace {

TEST(IntegralSignPicture, EqualsSignIsTwoBlackBarsTwoRowsThick)
{
    const QImage picture = loadResource(integralSign);
    ASSERT_FALSE(picture.isNull());
    // Rows 78 to 94 span the equals sign with a margin above and below it. The bars lie on rows
    // 83–84 and 88–89, columns 155–171, and every other pixel from column 150 rightwards must be
    // pure white, so the bars have no grey smoothing at their ends.
    for (int y = 78; y <= 94; ++y) {
        const bool bar = y == 83 || y == 84 || y == 88 || y == 89;
        for (int x = 150; x < picture.width(); ++x) {
            const bool inBar = bar && x >= 155 && x <= 171;
            EXPECT_EQ(grey(picture, x, y), inBar ? 0 : 255) << x << ", " << y;
        }
    }
}

TEST(IntegralSignPicture, PartsStandWhereTheCalculatorExpectsThem)
{
    const QImage picture = loadResource(integralSign);
    const struct {
        const char* part;
        QRect searched;
        QRect ink;
    } parts[] = {
        {"integral sign", QRect(QPoint(0, 30), QPoint(75, 145)),
         QRect(QPoint(38, 36), QPoint(75, 140))},
        {"upper limit z2", QRect(QPoint(78, 0), QPoint(176, 45)),
         QRect(QPoint(84, 22), QPoint(102, 37))},
        {"lower limit z1", QRect(QPoint(0, 146), QPoint(176, 179)),
         QRect(QPoint(32, 151), QPoint(49, 166))},
        {"f(z) dz", QRect(QPoint(76, 50), QPoint(149, 120)),
         QRect(QPoint(76, 77), QPoint(134, 97))},
    };
    // Each part's ink must fill exactly the expected rectangle within its search area, so a shift
    // of even one pixel fails.
    for (const auto& part : parts)
        EXPECT_EQ(inkBounds(picture, part.searched), part.ink) << part.part;
    // Rows 0 to 21 hold no ink; the upper limit's top row, 22, is the highest ink in the picture.
    EXPECT_TRUE(inkBounds(picture, QRect(QPoint(0, 0), QPoint(176, 21))).isNull());
}

}  // namespace
}  // namespace pictures::testing
