/*
 * Maps button numbers to integrands and evaluates each integrand with the runtime arithmetic. A
 * fault is left as a raised flag for the sum's test.
 */
#include "Integrand.h"

#include "Arithmetic.h"

namespace integration {

using namespace runtime;

std::optional<Integrand> integrandFromNumber(int number)
{
    // The enum's values are exactly 1 to 7, so the cast below gives one of the seven integrands.
    if (number < 1 || number > 7)
        return std::nullopt;
    return static_cast<Integrand>(number);
}

bool readsParameter(Integrand integrand)
{
    // Integrands 1 and 4 ignore n, so readInputs reads only two boxes for them.
    return integrand != Integrand::Cosecant && integrand != Integrand::OverCosineSquared;
}

double valueAt(Integrand integrand, double z, double n)
{
    switch (integrand) {
    case Integrand::Cosecant:
        // This uses the plain operator rather than divide, which is why testedAfterEvaluation is
        // true only for this case.
        return 1.0 / sine(z);  // the sum's own division; the caller tests it at once
    case Integrand::PowerTimesSine: return multiply(power(z, n), sine(z));
    case Integrand::SineOverPower: return divide(sine(z), power(z, n));
    case Integrand::OverCosineSquared: return divide(z, realPower(cosine(z), 2.0));
    case Integrand::TangentPower: return power(tangent(z), n);
    case Integrand::CosineOverPower: return divide(cosine(z), power(z, n));
    case Integrand::SineSquared: return realPower(sine(multiply(n, z)), 2.0);
    }
    // This is reached only by a value outside the seven cases.
    return 0;
}

}  // namespace integration
