#pragma once

// One computation of the calculator, from the texts typed into the boxes to the result text or
// the run-time error: what the window runs when a button is pressed, and what the benchmark and
// the tests run.

#include "Engine.h"
#include "Integrand.h"
#include "PlainSum.h"
#include "RuntimeError.h"
#include "SumFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace integration {

// The texts of the three boxes as typed; n is ignored by the integrands without a parameter.
struct InputTexts {
    std::string_view z1;
    std::string_view z2;
    std::string_view n;
};

// Which sum a computation runs: the parallel engine, as the window does, or the plain sum.
enum class SumMethod { Engine, Plain };

struct IntegralOptions {
    SumMethod method = SumMethod::Engine;
    EngineOptions engine{};  // for SumMethod::Engine
};

// What one computation gives.
struct IntegralResult {
    std::string text;                            // the result text; empty when the run failed
    std::optional<runtime::RuntimeError> error;  // the run-time error that stopped the run
    std::uint64_t points = 0;                    // points evaluated, a faulty one included
};

// Reads the boxes (z1, z2, then n where the integrand has it) and runs the sum on `fields`:
// nothing runs between the clearing of the fault flags and the sum.
IntegralResult computeIntegral(Integrand integrand, const InputTexts& texts, SumFields& fields,
                               const IntegralOptions& options = {});

// Reads z1, z2 and (for the integrands that have it) n from the texts of their boxes, in that
// order, by the number conversion. The fault flags are cleared just before the last text is
// converted and not again, so a sum that follows at once reports exactly the faults of its own
// points. Throws RuntimeError(Overflow) naming the box (RuntimeError::box()) for a number beyond
// the range of a double; the boxes after it are not read.
SumInputs readInputs(Integrand integrand, const InputTexts& texts);

// The pattern and the text of the result label for a sum.
inline constexpr const char* resultPattern = "0.#####";
std::string resultText(double integrale);

}  // namespace integration
