#include "PointBlocks.h"

#include <cassert>
#include <cmath>

namespace integration {

namespace {

// The closed form is proven for 2^-18 <= |z| < 2^34. Below 2^-18 the unit of the binade
// [2^-19, 2^-18) is exactly twice the lowest bit of 0.000001, so every addition there is a tie
// and its rounding depends on the parity of the point; from 2^34 on the points no longer move.
constexpr double smallestClosedForm = 0x1p-18;
constexpr double largestClosedForm = 0x1p34;

// The points after z stay in the binade of z while they are below this bound: 2^(e+1) for a
// positive z in [2^e, 2^(e+1)), and -2^e for a negative z in (-2^(e+1), -2^e], whose points
// move towards 0 and whose unit halves at -2^e.
double binadeCeiling(double z)
{
    const double lower = std::ldexp(1.0, std::ilogb(z));
    return z > 0 ? 2 * lower : -lower;
}

// The distance that the accumulation adds at `z` and at every following point of the binade of
// z, or 0 where the closed form does not hold from z on: |z| below 2^-18 or from 2^34 on, z at
// exactly -2^e (its successor lies in the finer binade below), or z + 0.000001 already outside
// the binade of z.
double uniformSpacing(double z)
{
    const double magnitude = std::fabs(z);
    if (!(magnitude >= smallestClosedForm && magnitude < largestClosedForm))
        return 0;
    // The successor still below the ceiling of the binade of z (which also rules out z = -2^e,
    // whose successor lies above it): then the successor is z plus 0.000001 rounded to the
    // binade's unit, and that rounding is the same for every point of the binade.
    const double successor = z + step;
    if (!(successor < binadeCeiling(z)))
        return 0;
    return successor - z;  // exact: both lie in one binade
}

}  // namespace

PointBlocks::PointBlocks(double start, double end, std::size_t maxCount, bool closedForm)
    : next_(start)
    , end_(end)
    , maxCount_(maxCount)
    , closedForm_(closedForm)
{
    assert(maxCount >= 1);
}

bool PointBlocks::next(PointBlock& block)
{
    if (!(next_ <= end_))
        return false;
    block.first = next_;
    block.spacing = closedForm_ ? uniformSpacing(next_) : 0;
    if (block.closedForm()) {
        block.count = closedFormCount(block);
        next_ = block.point(block.count - 1) + step;
        return true;
    }
    // An accumulated block: the points themselves decide where it ends.
    std::size_t count = 0;
    double z = next_;
    do {
        ++count;
        z = z + step;
    } while (count < maxCount_ && z <= end_);
    block.count = count;
    next_ = z;
    return true;
}

std::size_t PointBlocks::closedFormCount(const PointBlock& block) const
{
    // The largest k < maxCount whose point is still inside the binade and not above the end.
    // The computed point first + k · spacing never decreases as k grows (rounding is monotone),
    // so the condition holds up to some k and fails after it; it holds for k = 0.
    const double ceiling = binadeCeiling(block.first);
    const auto fits = [&](std::size_t k) {
        const double z = block.point(k);
        return z < ceiling && z <= end_;
    };
    std::size_t low = 0;           // fits(low)
    std::size_t high = maxCount_;  // fits(k) is false or k is out of range for every k >= high
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle;
    }
    return low + 1;
}

}  // namespace integration
