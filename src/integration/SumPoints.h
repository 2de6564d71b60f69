#pragma once

// The points of the sum: where they start, how far apart they are, and the bounds between which
// they would never end.

namespace integration {

inline constexpr double startOffset = 0.0001;  // the first point is z1 + 0.0001
inline constexpr double step = 0.000001;       // each point is the one before plus this (passo)

// The first point of the sum: z1 + 0.0001, rounded to a double.
double firstPoint(double z1);

// Refuses, with RuntimeError(EndlessSum), a sum that would never end: the first point is not
// above z2, and either z2 is 2^34 or more or the first point lies below -2^34. There adding
// 0.000001 no longer moves a point, so the points would never pass z2.
// Every other sum ends, and runs unchanged however long it is.
void refuseEndlessSum(double start, double z2);

}  // namespace integration
