#pragma once

#include "Integrand.h"
#include "SumFields.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace integration {

// The numbers of one run, read from the boxes.
struct CourseInputs {
    double z1 = 0;
    double z2 = 0;
    double n = 0;  // 0 for the integrands without a parameter
};

// The constants of the sum.
inline constexpr double startOffset = 0.0001;  // the first point is z1 + 0.0001
inline constexpr double step = 0.000001;       // each point is the one before plus this
inline constexpr const char* resultPattern = "0.#####";

// Reads z1, z2 and (for the integrands that have it) n from the texts of their boxes, in that
// order, by the number conversion. The fault flags are cleared just before the last text is
// converted and not again during the sum, so the sum's fault tests report any fault of the run.
// Throws RuntimeError(Overflow) for a number beyond the range of a double.
CourseInputs readInputs(Integrand integrand, std::string_view z1Text, std::string_view z2Text,
                        std::string_view nText);

// The first point of the sum: z1 + 0.0001, rounded to a double.
double firstPoint(double z1);

// Refuses, with RuntimeError(EndlessSum), bounds whose sum would never end: the first point is
// not above z2, and either z2 is 2^34 or more or the first point lies below -2^34. There
// adding 0.000001 no longer moves a point, so the points would never pass z2.
// Every other sum ends, and runs unchanged however long it is.
void refuseEndlessSum(double start, double z2);

// The Riemann sum as the definition gives it: sets passo to 0.000001 and integrale to 0, then
// adds every point from z1 + 0.0001 while z <= z2, each point the one before plus 0.000001
// (addPointsFrom). `points` counts the points evaluated, the faulty one included.
// Endless sums are refused before the first point (refuseEndlessSum).
void sumPlain(Integrand integrand, const CourseInputs& inputs, SumFields& fields,
              std::uint64_t& points);

// The sum's steps at every point from `first` on, while z <= z2 (see addPoint), counting them.
void addPointsFrom(Integrand integrand, const CourseInputs& inputs, double first, SumFields& fields,
                   std::uint64_t& points);

// The sum's steps at one point z:
//   valore := f(z)
//   termine := valore × passo, fault test
//   integrale := termine + integrale, fault test
// (integrand 1 tests its own division 1 / sin z before storing valore). A fault stops the sum
// where it arose with RuntimeError carrying the point, the fields as they stood at the fault.
void addPoint(Integrand integrand, double z, double n, SumFields& fields);

// The text the result label shows for a sum.
std::string resultText(double integrale);

}  // namespace integration
