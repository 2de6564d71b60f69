#include "integration/Engine.h"

namespace integration {

void sumFast(Integrand integrand, const CourseInputs& inputs, SumFields& fields,
             std::uint64_t& points)
{
    sumPlain(integrand, inputs, fields, points);
}

} // namespace integration
