#include "SumPoints.h"

#include "Arithmetic.h"
#include "RuntimeError.h"

#include <cmath>

namespace integration {

double firstPoint(double z1) { return runtime::add(z1, startOffset); }

void refuseEndlessSum(double start, double z2)
{
    // From 2^34 on, and below -2^34, a point is so large that adding 0.000001 rounds back to the
    // point itself. -2^34 itself still moves: towards zero the next double is only 2^-19 away.
    const double stuck = std::ldexp(1.0, 34);
    if (start <= z2 && (z2 >= stuck || start < -stuck))
        throw runtime::RuntimeError(runtime::ErrorKind::EndlessSum);
}

}  // namespace integration
