/*
 * Holds the reference sum. beginSum resets the fields and gives the first point, addPointsFrom
 * walks the accumulated points, and addPoint performs one point's steps with their fault tests.
 */
#include "PlainSum.h"

#include "CountedLoop.h"
#include "FaultTest.h"
#include "VectorState.h"

namespace integration {

std::optional<double> beginSum(const SumInputs& inputs, SumFields& fields)
{
    runtime::clearUpperVectorState();  // the points that follow may run on this thread
    fields.passo = step;
    fields.integrale = 0;
    const double start = firstPoint(inputs.z1);
    refuseEndlessSum(start, inputs.z2);
    // The test is written as a negated <= so that a NaN start or z2 also gives no point.
    if (!(start <= inputs.z2))
        return std::nullopt;  // integrale stays 0, termine and valore keep their values
    return start;
}

void sumPlain(Integrand integrand, const SumInputs& inputs, SumFields& fields,
              std::uint64_t& points)
{
    if (const std::optional<double> start = beginSum(inputs, fields))
        addPointsFrom(integrand, inputs, *start, fields, points);
}

void addPointsFrom(Integrand integrand, const SumInputs& inputs, double first, SumFields& fields,
                   std::uint64_t& points)
{
    runtime::countedLoop(first, inputs.z2, step, [&](double z) {
        // The point is counted before it is evaluated, so a point that throws is still counted.
        ++points;
        addPoint(integrand, z, inputs.n, fields);
    });
}

void addPoint(Integrand integrand, double z, double n, SumFields& fields)
{
    const double value = valueAt(integrand, z, n);
    if (testedAfterEvaluation(integrand))
        runtime::testFaults(z);
    // valore is stored before the product's test, so a fault in the product leaves the new valore
    // and the old termine.
    fields.valore = value;
    const double term = value * fields.passo;
    runtime::testFaults(z);
    fields.termine = term;
    // integrale is updated only after termine is stored, so a fault in the addition leaves termine
    // already set to this point's term.
    fields.integrale = term + fields.integrale;
    runtime::testFaults(z);
}

}  // namespace integration
