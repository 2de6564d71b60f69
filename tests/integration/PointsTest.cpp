// The points of the sum, held against values known without the loop that makes them.

#include "CountedLoop.h"
#include "SumPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

std::vector<double> pointsOf(double z1, double z2)
{
    std::vector<double> points;
    runtime::countedLoop(integration::firstPoint(z1), z2, integration::step,
                         [&](double z) { points.push_back(z); });
    return points;
}

}  // namespace

TEST(Points, CountFirstAndSpacingAreTheKnownOnes)
{
    struct Case {
        const char* what;
        double z1;
        double z2;
        std::size_t count;
        double first;
        std::optional<double> spacing;  // where every step rounds to the same distance
    };
    // Above 2^29 a double's unit is 2^-23 (up to 2^30) or 2^-19 (from 2^33 to 2^34). By hand:
    // 1e9 + 0.0001 rounds to 1e9 + 839 units of 2^-23 (0.0001 is 838.9 units), and 1e-6, 8.4
    // units, rounds to 8 units, 2^-20; so the points up to 1e9 + 1, 2^23 units on, number
    // (2^23 - 839) / 8 + 1 = 1,048,472 (rounded down). 1e10 + 0.0001 rounds to 52 units of 2^-19
    // (52.4 units), 1e-6 (0.52 units) to one unit; up to 1e10 + 1, 2^19 - 52 + 1 = 524,237.
    // On [0, 1] the roundings of 1e-6 add up so that the last point falls short of 1 by a hair
    // less than a step: 999,900 points, where start + k * 1e-6 would give 999,901 (checked by
    // accumulating in Python floats).
    const Case cases[] = {
        {"[0, 1]", 0, 1, 999'900, 0.0001, std::nullopt},
        {"[1e9, 1e9 + 1]", 1e9, 1e9 + 1, 1'048'472, 1e9 + 839 * std::ldexp(1.0, -23),
         std::ldexp(1.0, -20)},
        {"[1e10, 1e10 + 1]", 1e10, 1e10 + 1, 524'237, 1e10 + 52 * std::ldexp(1.0, -19),
         std::ldexp(1.0, -19)},
        {"[-1, 1]", -1, 1, 1'999'900, -0.9999, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> points = pointsOf(c.z1, c.z2);
        ASSERT_EQ(points.size(), c.count);
        EXPECT_EQ(points.front(), c.first);
        if (c.spacing) {
            // Every step the same: the last point is where the closed form puts it.
            EXPECT_EQ(points[1] - points[0], *c.spacing);
            EXPECT_EQ(points.back(), c.first + static_cast<double>(c.count - 1) * *c.spacing);
        }
    }
}

TEST(Points, NoPointLiesOnOneFromZero)
{
    // The last point is 0.999999 and about 8e-12 (accumulating in Python floats gives
    // 0.9999990000079182), so no point lies on z2 = 1.
    const std::vector<double> points = pointsOf(0, 1);
    EXPECT_NEAR(points.back(), 0.999999 + 8e-12, 1e-12);
    EXPECT_LT(points.back(), 1.0);
}

TEST(Points, NoPointIsZeroFromMinusOne)
{
    // From -1 the accumulated points pass 0 about 7.9e-12 away from it (accumulating in Python
    // floats), so integrand 1 divides by no zero on [-1, 1].
    const std::vector<double> points = pointsOf(-1, 1);
    double nearest = points.front();
    for (double z : points) {
        EXPECT_NE(z, 0.0);
        if (std::fabs(z) < std::fabs(nearest))
            nearest = z;
    }
    EXPECT_NEAR(nearest, 7.9e-12, 0.1e-12);
}
