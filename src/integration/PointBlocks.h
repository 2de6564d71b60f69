#pragma once

#include "SumPoints.h"

#include <cstddef>

namespace integration {

// A block of consecutive points of the sum: `count` points from `first`, each the one before plus
// 0.000001, rounded to a double.
//
// Where every point of the block lies strictly inside one binade (one power of two up to, not
// including, the next) and at least 2^-18 from 0, the rounding adds the same distance at every
// point: the points are a multiple of the binade's unit apart, so adding 0.000001 and rounding
// to that unit gives the same distance `spacing` each time (no tie can occur there). Point k is
// then exactly first + k · spacing, each product and sum exact, and the points of the block can be
// made in any order. Anywhere else (a block that crosses a power of two, or comes within 2^-18 of
// 0, where the rounding ties and breaks on parity) `spacing` is 0 and the points are made by the
// accumulation itself, one after the other.
struct PointBlock {
    double first = 0;
    double spacing = 0;  // 0: the points are accumulated
    std::size_t count = 0;

    bool closedForm() const { return spacing != 0; }

    // The k-th point of the block, 0 <= k < count, by the closed form; only for closedForm()
    // blocks.
    double point(std::size_t k) const { return first + static_cast<double>(k) * spacing; }

    // Calls visit(z) for every point of the block, in order.
    template <typename Visit>
    void forEachPoint(Visit&& visit) const;
};

// Cuts the points of one sum, from its first point while the point is not above the end, into
// blocks of at most `maxCount` points, in order. The first point of each block is made by the
// accumulation from the last point of the block before, so a closed-form block never has to hold
// across a power of two: it ends at the last point before one, and the next block starts at the
// first point past it.
//
// `closedForm` allows closed-form blocks; the proof behind them assumes rounding to nearest, so a
// caller running in another rounding mode passes false and gets accumulated blocks only.
//
// The sum must end (see refuseEndlessSum): points that no longer move would give blocks for
// ever.
class PointBlocks {
public:
    PointBlocks(double start, double end, std::size_t maxCount, bool closedForm);

    // The next block of points, or false when the points have passed the end.
    bool next(PointBlock& block);

private:
    std::size_t closedFormCount(const PointBlock& block) const;

    double next_;  // the first point not yet handed out
    double end_;
    std::size_t maxCount_;
    bool closedForm_;
};

template <typename Visit>
void PointBlock::forEachPoint(Visit&& visit) const
{
    if (closedForm()) {
        for (std::size_t k = 0; k < count; ++k)
            visit(point(k));
    } else {
        double z = first;
        for (std::size_t k = 0; k < count; ++k, z = z + step)
            visit(z);
    }
}

}  // namespace integration
