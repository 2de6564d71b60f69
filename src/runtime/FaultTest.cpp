#include "FaultTest.h"

#include "RuntimeError.h"

#include <cfenv>

namespace runtime {

namespace {
constexpr int faultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}  // namespace

void clearFaultFlags() { std::feclearexcept(FE_ALL_EXCEPT); }

bool faultFlagged() { return std::fetestexcept(faultFlags) != 0; }

void testFaults(double point)
{
    const int raised = std::fetestexcept(faultFlags);
    if (raised == 0)
        return;
    // An infinity from a division by zero or an overflow often turns into an invalid operation
    // later on the same point (infinity times 0), so the infinity's cause is named first.
    if (raised & FE_DIVBYZERO)
        throw RuntimeError(ErrorKind::DivisionByZero, point);
    if (raised & FE_OVERFLOW)
        throw RuntimeError(ErrorKind::Overflow, point);
    throw RuntimeError(ErrorKind::InvalidOperation, point);
}

}  // namespace runtime
