#pragma once

#include "integration/Course.h"

namespace integration {

// The sum the calculator window runs: the same contract, fields, result and errors as
// sumPlain, bit for bit.
void sumFast(Integrand integrand, const CourseInputs& inputs, SumFields& fields,
             std::uint64_t& points);

} // namespace integration
