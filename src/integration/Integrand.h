#pragma once

#include <optional>

namespace integration {

// The seven integrands, numbered as the option buttons "1" to "7" and the rows of the formula
// table.
enum class Integrand {
    Cosecant = 1,           // 1: csc z = 1 / sin z
    PowerTimesSine = 2,     // 2: z^n · sin z
    SineOverPower = 3,      // 3: sin z / z^n
    OverCosineSquared = 4,  // 4: z / cos² z
    TangentPower = 5,       // 5: tan^n z
    CosineOverPower = 6,    // 6: cos z / z^n
    SineSquared = 7,        // 7: sin²(n z)
};

// The integrand with that number, or nothing for a number outside 1 to 7.
std::optional<Integrand> integrandFromNumber(int number);

// Whether the integrand has the parameter n, read from the third box.
bool readsParameter(Integrand integrand);

// Whether the evaluation ends in a division of the sum's own, which the fault test follows at
// once, before the value is stored (integrand 1). The other integrands divide, if at all, by
// runtime::divide, and their first fault test is the one after the product.
// Inline: the sum asks at every point.
inline bool testedAfterEvaluation(Integrand integrand) { return integrand == Integrand::Cosecant; }

// f(z) for one integrand at one point, with the parameter n (ignored where unused).
// Evaluates only: a fault raises its floating-point flag and is found by the caller's test.
double valueAt(Integrand integrand, double z, double n);

}  // namespace integration
