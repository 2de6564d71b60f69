#include "CountedLoop.h"
#include "Course.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using integration::step;

namespace {

std::vector<double> pointsOf(double z1, double z2)
{
    std::vector<double> points;
    runtime::countedLoop(integration::firstPoint(z1), z2, step,
                         [&](double z) { points.push_back(z); });
    return points;
}

}  // namespace

TEST(Points, AccumulateTheirRoundings)
{
    const std::vector<double> points = pointsOf(0, 1);
    ASSERT_EQ(points.size(), 999'900u);  // computed as start + k * step there would be 999,901
    EXPECT_EQ(points.front(), 0.0001);
    EXPECT_NEAR(points.back(), 0.999999 + 8e-12, 1e-12);
    EXPECT_GT(points.back() + step, 1.0);
    for (std::size_t k = 1; k < points.size(); k += 99'989)
        EXPECT_EQ(points[k], points[k - 1] + step);
}

TEST(Points, NearZeroFromBelowNoneIsZero)
{
    const std::vector<double> points = pointsOf(-1, 1);
    ASSERT_EQ(points.size(), 1'999'900u);
    double nearest = points.front();
    for (double z : points) {
        EXPECT_NE(z, 0.0);
        if (std::fabs(z) < std::fabs(nearest))
            nearest = z;
    }
    EXPECT_NEAR(nearest, 7.9e-12, 0.1e-12);
}

TEST(Points, StepFollowsTheMagnitudeOfThePoint)
{
    const std::vector<double> billion = pointsOf(1e9, 1e9 + 1);
    EXPECT_EQ(billion.size(), 1'048'472u);
    EXPECT_EQ(billion[1] - billion[0], std::ldexp(1.0, -20));

    const std::vector<double> tenBillion = pointsOf(1e10, 1e10 + 1);
    EXPECT_EQ(tenBillion.size(), 524'237u);
    EXPECT_EQ(tenBillion.front(), 1e10 + 52 * std::ldexp(1.0, -19));
}
