#pragma once

#include "Integrand.h"
#include "SumFields.h"
#include "SumPoints.h"

#include <cstdint>
#include <optional>

namespace integration {

// The numbers of one computation, read from the boxes (see readInputs in Integral.h).
struct SumInputs {
    double z1 = 0;
    double z2 = 0;
    double n = 0;  // 0 for the integrands without a parameter
};

// How every sum begins, plain or parallel: sets passo to 0.000001 and integrale to 0, refuses an
// endless sum (refuseEndlessSum), and gives the first point, z1 + 0.0001, or nothing when that
// point is already above z2 and the sum has no point at all.
std::optional<double> beginSum(const SumInputs& inputs, SumFields& fields);

// The plain sum: one point after the other on the calling thread, from z1 + 0.0001 while
// z <= z2, each point the one before plus 0.000001 (addPointsFrom), after beginSum. It is the
// reference the parallel engine (sumFast) is held to bit for bit. `points` counts the points
// evaluated, the faulty one included.
void sumPlain(Integrand integrand, const SumInputs& inputs, SumFields& fields,
              std::uint64_t& points);

// The sum's steps at every point from `first` on, while z <= z2 (see addPoint), counting them.
void addPointsFrom(Integrand integrand, const SumInputs& inputs, double first, SumFields& fields,
                   std::uint64_t& points);

// The sum's steps at one point z:
//   valore := f(z)
//   termine := valore × passo, fault test
//   integrale := termine + integrale, fault test
// (integrand 1 tests its own division 1 / sin z before storing valore). A fault stops the sum
// where it arose with RuntimeError carrying the point, the fields as they stood at the fault.
void addPoint(Integrand integrand, double z, double n, SumFields& fields);

}  // namespace integration
