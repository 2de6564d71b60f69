// The points that the engine's blocks hand out must be the points of the counted loop, bit for
// bit: the closed form inside a binade, the accumulation across powers of two and near 0.

#include "PointBlocks.h"
#include "CountedLoop.h"
#include "SumPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using integration::PointBlock;
using integration::PointBlocks;

namespace {

std::vector<double> accumulatedPoints(double start, double end)
{
    std::vector<double> points;
    runtime::countedLoop(start, end, integration::step, [&](double z) { points.push_back(z); });
    return points;
}

struct BlockPoints {
    std::vector<double> points;
    std::size_t closedFormBlocks = 0;
};

BlockPoints blockPoints(double start, double end, std::size_t maxCount)
{
    BlockPoints result;
    PointBlocks blocks(start, end, maxCount, true);
    PointBlock block;
    while (blocks.next(block)) {
        EXPECT_GE(block.count, 1u);
        EXPECT_LE(block.count, maxCount);
        result.closedFormBlocks += block.closedForm() ? 1 : 0;
        block.forEachPoint([&](double z) { result.points.push_back(z); });
    }
    return result;
}

// The first index at which the two lists differ in any bit, or the shorter length.
std::size_t firstDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    std::size_t k = 0;
    while (k < a.size() && k < b.size() && std::memcmp(&a[k], &b[k], sizeof(double)) == 0)
        ++k;
    return k;
}

// A stretch of about a thousand points centred on `centre`.
struct Window {
    double start;
    double end;
};

Window around(double centre)
{
    // The points are at most 2^-19 (about 1.9e-6) apart below 2^34.
    const double halfWidth = 0.001;
    return {centre - halfWidth, centre + halfWidth};
}

}  // namespace

TEST(PointBlocks, AreTheAccumulatedPointsAcrossPowersOfTwoAndNearZero)
{
    std::vector<Window> windows;
    for (const int exponent : {-18, -17, -12, -1, 0, 1, 20, 21, 24, 29, 33})
        for (const double sign : {1.0, -1.0})
            windows.push_back(around(sign * std::ldexp(1.0, exponent)));
    // Around 0, through every binade down to the denormal numbers and the ties below 2^-18.
    windows.push_back({-0.0001, 0.0001});
    // Starting exactly on a negative power of two, whose successor lies in the finer binade.
    windows.push_back({-2.0, -1.999});
    windows.push_back({-std::ldexp(1.0, -18), 0.0001});
    windows.push_back({-std::ldexp(1.0, 34), -std::ldexp(1.0, 34) + 0.002});
    // Ending exactly on a power of two, and just before it.
    windows.push_back({1.999, 2.0});
    windows.push_back({1.999, std::nextafter(2.0, 0.0)});

    for (const Window& window : windows) {
        const std::vector<double> expected = accumulatedPoints(window.start, window.end);
        ASSERT_GT(expected.size(), 100u);
        for (const std::size_t maxCount : {1u, 2u, 7u, 64u, 1000u, 1u << 20}) {
            SCOPED_TRACE("window from " + std::to_string(window.start) + " to "
                         + std::to_string(window.end) + ", blocks of " + std::to_string(maxCount));
            const std::vector<double> points
                = blockPoints(window.start, window.end, maxCount).points;
            EXPECT_EQ(points.size(), expected.size());
            const std::size_t k = firstDifference(points, expected);
            if (k < points.size() && k < expected.size())
                ADD_FAILURE() << "point " << k << " is " << points[k] << ", accumulation gives "
                              << expected[k];
        }
    }
}

TEST(PointBlocks, UseTheClosedFormInsideABinade)
{
    // Otherwise the test above would only compare the accumulation with itself.
    for (const double centre : {0.75, 1.5, -1.5, 3e9, -3e9}) {
        const Window window = around(centre);
        const BlockPoints blocks = blockPoints(window.start, window.end, 100);
        EXPECT_GE(blocks.closedFormBlocks, 5u) << "around " << centre;
        EXPECT_EQ(firstDifference(blocks.points, accumulatedPoints(window.start, window.end)),
                  blocks.points.size());
    }
}
