/*
 * Runs one Riemann sum point by point. readInputs converts the box texts. sumPlain resets passo
 * and integrale, refuses endless bounds, and walks the points through addPointsFrom and addPoint.
 * addPoint tests the fault flags after each step. resultText formats the final integrale.
 */
#include "Course.h"

#include "Arithmetic.h"
#include "CountedLoop.h"
#include "FaultTest.h"
#include "NumberConversion.h"
#include "PatternFormat.h"
#include "RuntimeError.h"

#include <cmath>

namespace integration {

CourseInputs readInputs(Integrand integrand, std::string_view z1Text, std::string_view z2Text,
                        std::string_view nText)
{
    CourseInputs inputs;
    inputs.z1 = runtime::toNumber(z1Text);
    // Whichever text is converted last, the flags are cleared just before it, so flags left by the
    // earlier conversions are dropped and those of the last one stay.
    if (readsParameter(integrand)) {
        inputs.z2 = runtime::toNumber(z2Text);
        runtime::clearFaultFlags();
        inputs.n = runtime::toNumber(nText);
    } else {
        runtime::clearFaultFlags();
        inputs.z2 = runtime::toNumber(z2Text);
    }
    return inputs;
}

double firstPoint(double z1) { return runtime::add(z1, startOffset); }

void refuseEndlessSum(double start, double z2)
{
    // From 2^34 on, and below -2^34, a point is so large that adding 0.000001 rounds back to the
    // point itself. -2^34 itself still moves: towards zero the next double is only 2^-19 away.
    const double stuck = std::ldexp(1.0, 34);
    // With z2 = 2^35 and start = 5 the sum is refused. With start above z2 no point is added, so
    // nothing is refused, however large the numbers.
    if (start <= z2 && (z2 >= stuck || start < -stuck))
        throw runtime::RuntimeError(runtime::ErrorKind::EndlessSum);
}

void sumPlain(Integrand integrand, const CourseInputs& inputs, SumFields& fields,
              std::uint64_t& points)
{
    fields.passo = step;
    fields.integrale = 0;
    const double start = firstPoint(inputs.z1);
    refuseEndlessSum(start, inputs.z2);
    addPointsFrom(integrand, inputs, start, fields, points);
}

void addPointsFrom(Integrand integrand, const CourseInputs& inputs, double first, SumFields& fields,
                   std::uint64_t& points)
{
    runtime::countedLoop(first, inputs.z2, step, [&](double z) {
        ++points;
        addPoint(integrand, z, inputs.n, fields);
    });
}

void addPoint(Integrand integrand, double z, double n, SumFields& fields)
{
    const double value = valueAt(integrand, z, n);
    // Only where testedAfterEvaluation holds is there a test here, so a fault of the evaluation
    // itself is reported before valore changes.
    if (testedAfterEvaluation(integrand))
        runtime::testFaults(z);
    fields.valore = value;
    const double term = value * fields.passo;
    // Each test follows one step, so after a faulty product termine still holds the previous
    // point's term.
    runtime::testFaults(z);
    fields.termine = term;
    fields.integrale = term + fields.integrale;
    runtime::testFaults(z);
}

std::string resultText(double integrale)
{
    return runtime::formatPattern(integrale, resultPattern);
}

}  // namespace integration
