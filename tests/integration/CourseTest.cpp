/*
 * Tests the integration course step by step: `readInputs` parses the three box texts, `sumPlain`
 * sums the integrand at steps of 0.000001 into a `SumFields`, and `resultText` formats the total.
 * A `RuntimeError` thrown along the way is captured as an error kind and failing point. Most cases
 * run through `expectCases`, which shares one `SumFields` across a whole table, so each case also
 * shows that leftovers from the previous run do not change its result.
 */
#include "Course.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using integration::CourseInputs;
using integration::Integrand;
using integration::SumFields;
using runtime::ErrorKind;
using runtime::RuntimeError;

namespace {

// What one run through the course gives: the result text or the error, and the points.
struct Outcome {
    // Stays empty after an error because the throw skips the assignment of `resultText`.
    std::string result;  // empty after an error
    std::optional<ErrorKind> error;
    std::optional<double> failingPoint;
    // `sumPlain` takes this counter by reference, so the count reached before a throw is kept.
    std::uint64_t points = 0;
};

// The integrand number must be one `integrandFromNumber` accepts, because its result is
// dereferenced unchecked.
Outcome run(int integrand, const char* z1, const char* z2, const char* n, SumFields& fields)
{
    Outcome outcome;
    const Integrand which = *integration::integrandFromNumber(integrand);
    try {
        const CourseInputs inputs = integration::readInputs(which, z1, z2, n);
        integration::sumPlain(which, inputs, fields, outcome.points);
        outcome.result = integration::resultText(fields.integrale);
    } catch (const RuntimeError& error) {
        outcome.error = error.kind();
        outcome.failingPoint = error.point();
    }
    return outcome;
}

struct Case {
    int integrand;
    const char* z1;
    const char* z2;
    const char* n;
    // A null result skips the text comparison, because an error leaves the text empty.
    const char* result;    // nullptr when the run ends in an error
    std::uint64_t points;  // points evaluated, the failing one included
    std::optional<ErrorKind> error = {};
    // Empty optionals mean a run that succeeds, so all four outcome fields are compared in every
    // case.
    std::optional<double> failingPoint = {};
};

std::string describe(const Case& c)
{
    return "integrand " + std::to_string(c.integrand) + ", z1 \"" + c.z1 + "\", z2 \"" + c.z2
         + "\", n \"" + c.n + "\"";
}

void expectCases(std::initializer_list<Case> cases)
{
    // One `SumFields` is shared by all the table's cases, so a case can inherit whatever the
    // previous run left in it.
    SumFields fields;
    for (const Case& c : cases) {
        // The trace names the inputs, so a failure shows which row it came from.
        SCOPED_TRACE(describe(c));
        const Outcome outcome = run(c.integrand, c.z1, c.z2, c.n, fields);
        EXPECT_EQ(outcome.points, c.points);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(outcome.failingPoint, c.failingPoint);
        if (c.result) {
            EXPECT_EQ(outcome.result, c.result);
        }
        if (c.error) {
            // A fault ends only its own run: the same fields serve the next one normally.
            EXPECT_EQ(run(4, "0", "0.0001", "", fields).result, "0");
        }
    }
}

// Short aliases keep the table rows on one line.
constexpr auto divisionByZero = ErrorKind::DivisionByZero;
constexpr auto invalid = ErrorKind::InvalidOperation;
constexpr auto overflow = ErrorKind::Overflow;

}  // namespace

TEST(Course, Cosecant)
{
    expectCases({
        {1, "0", "1", "", "9.30391", 999'900},
        {1, "", "1", "", "9.30391", 999'900},     // an empty box counts as 0
        {1, "abc", "1", "", "9.30391", 999'900},  // so does a text with no number
        {1, "0", "0.0001", "", "0.01", 1},
        {1, "1", "1", "", "0", 0},  // start above z2: no point
        {1, "2", "1", "", "0", 0},
        {1, "", "", "", "0", 0},
        {1, "-0.0001", "1", "", nullptr, 1, divisionByZero, 0.0},
        {1, "-1", "1", "", "126335.77899", 1'999'900},
        {1, "1000000000", "1000000001", "", "1.27974", 1'048'472},
        {1, "10000000000", "10000000001", "", "1.53019", 524'237},
        {1, "1", "1.5", "", "0.53361", 499'901},
        {1, "1-2.3.4", "1.5", "", "0.53361", 499'901},  // z1 read as 1, as "1" gives
    });
}

TEST(Course, PowerOfZ)
{
    expectCases({
        {2, "0", "1", "", "0.4597", 999'900},
        {3, "0", "1", "", "0.4597", 999'900},
        {6, "0", "1", "", "0.84137", 999'900},
        {6, "0", "1", "x", "0.84137", 999'900},
        {2, "0", "1", "1", "0.30117", 999'900},
        {3, "1", "2", "2", "0.47232", 999'901},
        {6, "1", "2", "3", "0.08592", 999'901},
        {2, "-1.0001", "-0.5", "3", "0.17103", 500'000},
        {2, "-1.0001", "-0.5", "3.0", "0.17103", 500'000},
        {3, "-1", "1", "0.5", nullptr, 1, invalid, -0.9999},
        {3, "-0.0001", "1", "1", nullptr, 1, invalid, 0.0},         // 0 / 0
        {6, "-0.0001", "1", "1", nullptr, 1, divisionByZero, 0.0},  // 1 / 0
        {2, "-0.0001", "1", "1", "0.30117", 1'000'000},             // a term of 0
        {2, "-0.0001", "1", "-1", nullptr, 1, divisionByZero, 0.0},
        {3, "-0.0001", "1", "-1", nullptr, 1, divisionByZero, 0.0},
        {6, "-0.0001", "1", "-1", nullptr, 1, divisionByZero, 0.0},
        {3, "-0.0002", "0.0001", "1", "0.0002", 201},
        {3, "-0.0002", "0.0001", "2", "-5378549524908.48047", 201},
        {2, "9", "10", "400", nullptr, 1, overflow, 9.0001},               // 9.0001^400
        {3, "0.0009", "0.001", "200", nullptr, 1, divisionByZero, 0.001},  // power is 0
        {6, "0.0009", "0.001", "200", nullptr, 1, divisionByZero, 0.001},
        {2, "0.0009", "0.001", "200", "0", 1},                       // a term of 0
        {3, "0.0009", "0.001", "105", nullptr, 1, overflow, 0.001},  // a tiny power
    });
}

TEST(Course, PowerOfTrigonometricFunction)
{
    expectCases({
        {4, "0", "1", "", "0.94178", 999'900},
        {4, "0", "1", "12", "0.94178", 999'900},
        {4, "1", "2", "", "21175220.25933", 999'901},  // pi / 2 inside: no error
        {5, "0", "0.7", "2", "0.14229", 699'901},
        {5, "0", "1", "0", "0.9999", 999'900},
        {5, "0", "1", "", "0.9999", 999'900},
        {5, "0", "1", "-1", "9.04274", 999'900},
        {5, "0", "1", "-78", nullptr, 1, overflow, 0.0001},
        {5, "0", "0.5", "0.5", "0.24014", 499'901},
        {5, "-1", "0.5", "0.5", nullptr, 1, invalid, -0.9999},
        {5, "-0.0001", "1", "2", "0.55741", 1'000'000},
        {5, "-0.0001", "1", "-1", nullptr, 1, divisionByZero, 0.0},
        {7, "0", "3.1416", "1", "1.5708", 3'141'500},
        {7, "0", "3.1416", "2", "1.5708", 3'141'500},
        {7, "0", "3.1416", "2.5", "1.5708", 3'141'500},
        {7, "0", "3.1416", "0", "0", 3'141'500},
        {7, "0", "3.1416", "", "0", 3'141'500},
        {7, "0", "0.0001", "1", "0", 1},
    });
}

TEST(Course, HugeSumShowsEveryDigit)
{
    SumFields fields;
    const Outcome outcome = run(5, "0", "1", "-77", fields);
    EXPECT_EQ(outcome.points, 999'900u);
    // A sum near 1.9e302 is written out in full, 303 characters, with no exponent.
    EXPECT_EQ(outcome.result.size(), 303u);
    EXPECT_EQ(outcome.result.substr(0, 5), "18793");
}

TEST(Course, TangentPowerOverflowsNearHalfPi)
{
    SumFields fields;
    // The term overflows at the first point close to pi / 2, and that point is reported.
    const Outcome outcome = run(5, "1", "2", "49", fields);
    EXPECT_EQ(outcome.error, overflow);
    ASSERT_TRUE(outcome.failingPoint);
    EXPECT_NEAR(*outcome.failingPoint, M_PI / 2, 5e-7);
}

TEST(Course, MinusTwoForSineSquaredGivesTheSumForTwo)
{
    SumFields plus;
    SumFields minus;
    run(7, "0", "3.1416", "2", plus);
    run(7, "0", "3.1416", "-2", minus);
    // The totals are compared exactly rather than as text, so the two runs must agree to the last
    // bit.
    EXPECT_EQ(minus.integrale, plus.integrale);
}

TEST(Course, RunWithNoPointKeepsTheLastTermAndValue)
{
    SumFields fields;
    run(1, "0", "0.0001", "", fields);
    const SumFields afterOnePoint = fields;
    // After one point the fields hold the step, the value 1 / sin(0.0001), the term value × step,
    // and a total equal to that one term.
    EXPECT_EQ(afterOnePoint.passo, 0.000001);
    EXPECT_EQ(afterOnePoint.valore, 1 / std::sin(0.0001));
    EXPECT_EQ(afterOnePoint.termine, afterOnePoint.valore * 0.000001);
    EXPECT_EQ(afterOnePoint.integrale, afterOnePoint.termine);

    // With z1 = 5 above z2 = 1 no point is summed: the total is reset to 0, while the term and
    // value from the previous run remain.
    run(1, "5", "1", "", fields);
    EXPECT_EQ(fields.integrale, 0);
    EXPECT_EQ(fields.termine, afterOnePoint.termine);
    EXPECT_EQ(fields.valore, afterOnePoint.valore);
}

TEST(Course, FaultLeavesTheFieldsAsTheyStoodAtTheFault)
{
    SumFields fields;
    run(1, "0", "0.0001", "", fields);
    const SumFields before = fields;

    // Integrand 1 tests its division before it stores the value: nothing of the point stays.
    run(1, "-0.0001", "1", "", fields);
    EXPECT_EQ(fields.valore, before.valore);
    EXPECT_EQ(fields.termine, before.termine);
    // The total is reset even though the run fails at its first point.
    EXPECT_EQ(fields.integrale, 0);

    // The others store the value, then the product's test fires: the term is not stored.
    run(6, "-0.0001", "1", "1", fields);
    // The value stored for 1 / 0 is infinite.
    EXPECT_TRUE(std::isinf(fields.valore));
    EXPECT_EQ(fields.termine, before.termine);
    EXPECT_EQ(fields.integrale, 0);
}

TEST(Course, EndlessSumsAreRefusedBeforeTheFirstPoint)
{
    // At 2^34 and beyond, adding the step of 1e-6 to a double rounds back to the same point, so
    // the sum would never advance.
    const double edge = std::ldexp(1.0, 34);  // 17179869184
    struct Bounds {
        const char* z1;
        const char* z2;
        bool refused;
    };
    const Bounds cases[] = {
        {"0", "17179869184", true},  // z2 at 2^34: the points stick there
        {"17179869184", "17179869185", true},
        {"-17179869185", "0", true},                   // the start below -2^34 never moves
        {"-17179869184.0001", "-17179869184", false},  // start rounds to -2^34, which moves
        {"17179869180", "17179869170", false},         // start above z2: no point, no error
        {"17179869183.9999", "17179869183.99999", false},
    };
    // A fresh `SumFields` for each case keeps one bound's outcome out of the next.
    for (const Bounds& c : cases) {
        SCOPED_TRACE(std::string(c.z1) + " .. " + c.z2);
        SumFields fields;
        const Outcome outcome = run(1, c.z1, c.z2, "", fields);
        EXPECT_EQ(outcome.error == ErrorKind::EndlessSum, c.refused);
        if (c.refused) {
            // A refused run evaluates no point, so it has neither a point count nor a failing
            // point.
            EXPECT_EQ(outcome.points, 0u);
            EXPECT_FALSE(outcome.failingPoint);
        } else {
            EXPECT_FALSE(outcome.error);
        }
    }
    // The start -2^34 - 0.0001 rounds to -2^34 itself; the nearest double above that lies 2^-18
    // away, so the points still move up from there.
    EXPECT_EQ(integration::firstPoint(-17179869184.0001), -edge);
}

TEST(Course, NumberBeyondTheRangeOfADoubleIsRefused)
{
    SumFields fields;
    // 400 nines exceed the largest double, near 1.8e308, so reading z1 fails with an overflow
    // before the sum starts.
    const Outcome outcome = run(1, std::string(400, '9').c_str(), "1", "", fields);
    EXPECT_EQ(outcome.error, overflow);
    EXPECT_FALSE(outcome.failingPoint);
    EXPECT_EQ(outcome.points, 0u);
}
