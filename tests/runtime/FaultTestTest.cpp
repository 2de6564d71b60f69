/*
 * Checks that the runtime's arithmetic leaves floating-point fault flags, and that testFaults
 * turns them into a RuntimeError of the matching kind, thrown with the point it was given.
 * Underflow, denormal results and the defined cases of power leave nothing to report. Each
 * operation runs on flags cleared just before it, because a flag left by an earlier operation
 * would be reported as its own.
 */
#include "FaultTest.h"
#include "Arithmetic.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <functional>

using runtime::ErrorKind;

namespace {

// Runs `operation` on clean flags and returns what the fault test then reports, if anything.
std::optional<ErrorKind> faultAfter(const std::function<double()>& operation)
{
    runtime::clearFaultFlags();
    // volatile makes the operation run and its result be stored before testFaults reads the flags.
    // Without it the call could be dropped, and no flag would be set.
    volatile double result = operation();
    (void)result;
    try {
        // 0.5 is only a marker, so the catch can confirm that the thrown error carries the point
        // that was passed in.
        runtime::testFaults(0.5);
    } catch (const runtime::RuntimeError& error) {
        EXPECT_EQ(error.point(), 0.5);
        return error.kind();
    }
    return std::nullopt;
}

}  // namespace

TEST(FaultTest, FindsTheFaultsOfTheArithmeticAndNothingElse)
{
    using namespace runtime;
    struct Case {
        const char* name;
        std::function<double()> operation;
        std::optional<ErrorKind> expected;
    };
    const Case cases[] = {
        {"negative base, non-integer exponent", [] { return power(-8, 1.0 / 3); },
         ErrorKind::InvalidOperation},
        {"zero to a negative power", [] { return power(0, -1); }, ErrorKind::DivisionByZero},
        {"power beyond the range", [] { return power(10, 400); }, ErrorKind::Overflow},
        {"divisor of zero", [] { return divide(1, 0); }, ErrorKind::DivisionByZero},
        {"zero over zero", [] { return divide(0, 0); }, ErrorKind::InvalidOperation},
        {"product beyond the range", [] { return multiply(1e300, 1e10); }, ErrorKind::Overflow},
        {"infinity times zero names its cause", [] { return multiply(power(0, -1), sine(0)); },
         ErrorKind::DivisionByZero},
        {"underflow is no fault", [] { return power(0.001, 200); }, std::nullopt},
        {"denormal product is no fault", [] { return multiply(1e-310, 1e-6); }, std::nullopt},
        {"negative base, integer exponent", [] { return power(-2, 3); }, std::nullopt},
        {"zero to the power zero", [] { return power(0, 0); }, std::nullopt},
        {"square of a negative base", [] { return realPower(-0.5, 2.0); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(faultAfter(c.operation), c.expected);
    }
}

TEST(FaultTest, ClearingForgetsEarlierFaults)
{
    volatile double zero = 0;
    // The division goes through volatile, so it happens at run time and raises the divide-by-zero
    // flag that faultFlagged sees.
    volatile double infinite = 1 / zero;
    (void)infinite;
    EXPECT_TRUE(runtime::faultFlagged());
    runtime::clearFaultFlags();
    EXPECT_FALSE(runtime::faultFlagged());
    EXPECT_NO_THROW(runtime::testFaults(1));
}

// Integer exponents of a negative base, and 0^0 = 1, must give real values rather than faults.
TEST(FaultTest, PowerGivesTheRealResultsTheIntegrandsRelyOn)
{
    EXPECT_EQ(runtime::power(-2, 3), -8);
    EXPECT_EQ(runtime::power(0, 0), 1);
    EXPECT_EQ(runtime::power(-5, 0), 1);
    EXPECT_EQ(runtime::realPower(-3, 2.0), 9);
    EXPECT_EQ(runtime::power(0.001, 200), 0);
}
