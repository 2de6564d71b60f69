// One computation from the texts of the boxes to the result text or the error, on the plain sum:
// results, point counts, errors and their points, and what the fields keep between runs.

#include "Integral.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <optional>
#include <string>

using integration::IntegralOptions;
using integration::IntegralResult;
using integration::Integrand;
using integration::SumFields;
using integration::SumMethod;
using runtime::ErrorKind;

namespace {

const IntegralOptions plainSum{SumMethod::Plain, {}};

IntegralResult run(int integrand, const char* z1, const char* z2, const char* n, SumFields& fields,
                   const IntegralOptions& options = plainSum)
{
    return integration::computeIntegral(*integration::integrandFromNumber(integrand), {z1, z2, n},
                                        fields, options);
}

struct Case {
    int integrand;
    const char* z1;
    const char* z2;
    const char* n;
    const char* result;    // nullptr when the run ends in an error
    std::uint64_t points;  // points evaluated, the failing one included
    std::optional<ErrorKind> error = {};
    std::optional<double> failingPoint = {};
};

std::string describe(const Case& c)
{
    return "integrand " + std::to_string(c.integrand) + ", z1 \"" + c.z1 + "\", z2 \"" + c.z2
         + "\", n \"" + c.n + "\"";
}

void expectCases(std::initializer_list<Case> cases)
{
    SumFields fields;
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c));
        const IntegralResult outcome = run(c.integrand, c.z1, c.z2, c.n, fields);
        EXPECT_EQ(outcome.points, c.points);
        EXPECT_EQ(outcome.error ? std::optional(outcome.error->kind()) : std::nullopt, c.error);
        EXPECT_EQ(outcome.error ? outcome.error->point() : std::nullopt, c.failingPoint);
        EXPECT_EQ(outcome.text, c.result ? c.result : "");
        if (c.error) {
            // A fault ends only its own run: the same fields serve the next one normally.
            EXPECT_EQ(run(4, "0", "0.0001", "", fields).text, "0");
        }
    }
}

constexpr auto divisionByZero = ErrorKind::DivisionByZero;
constexpr auto invalid = ErrorKind::InvalidOperation;
constexpr auto overflow = ErrorKind::Overflow;

}  // namespace

// Where the expected texts come from, in every table below: "exact" is an independent sum, in
// mpmath at 40 digits, of f(z) · 0.000001 at the same points (accumulated in IEEE doubles),
// rounded half away from zero; "double" re-runs the same double operations in order in Python;
// "by hand" is worked out in the comment. The failing points are the first points by hand.

TEST(Integral, Cosecant)
{
    expectCases({
        {1, "0", "1", "", "9.30391", 999'900},    // exact
        {1, "", "1", "", "9.30391", 999'900},     // an empty box counts as 0
        {1, "abc", "1", "", "9.30391", 999'900},  // so does a text with no number
        {1, "0", "0.0001", "", "0.01", 1},        // by hand: 1e-6 / sin(1e-4)
        {1, "1", "1", "", "0", 0},                // start above z2: no point
        {1, "2", "1", "", "0", 0},
        {1, "", "", "", "0", 0},
        {1, "-0.0001", "1", "", nullptr, 1, divisionByZero, 0.0},   // 1 / sin 0
        {1, "-1", "1", "", "126335.77899", 1'999'900},              // exact
        {1, "1000000000", "1000000001", "", "1.27974", 1'048'472},  // exact
        {1, "10000000000", "10000000001", "", "1.53019", 524'237},  // exact
        {1, "1", "1.5", "", "0.53361", 499'901},                    // exact
        {1, "1-2.3.4", "1.5", "", "0.53361", 499'901},              // z1 read as 1, as "1" gives
    });
}

TEST(Integral, PowerOfZ)
{
    expectCases({
        {2, "0", "1", "", "0.4597", 999'900},             // exact (n = 0: sin z)
        {3, "0", "1", "", "0.4597", 999'900},             // exact
        {6, "0", "1", "", "0.84137", 999'900},            // exact (cos z)
        {6, "0", "1", "x", "0.84137", 999'900},           // "x" reads as 0
        {2, "0", "1", "1", "0.30117", 999'900},           // exact
        {3, "1", "2", "2", "0.47232", 999'901},           // exact
        {6, "1", "2", "3", "0.08592", 999'901},           // exact
        {2, "-1.0001", "-0.5", "3", "0.17103", 500'000},  // exact
        {2, "-1.0001", "-0.5", "3.0", "0.17103", 500'000},
        {3, "-1", "1", "0.5", nullptr, 1, invalid, -0.9999},        // (-0.9999)^0.5
        {3, "-0.0001", "1", "1", nullptr, 1, invalid, 0.0},         // 0 / 0
        {6, "-0.0001", "1", "1", nullptr, 1, divisionByZero, 0.0},  // 1 / 0
        {2, "-0.0001", "1", "1", "0.30117", 1'000'000},             // exact; a term of 0 at z = 0
        {2, "-0.0001", "1", "-1", nullptr, 1, divisionByZero, 0.0},
        {3, "-0.0001", "1", "-1", nullptr, 1, divisionByZero, 0.0},
        {6, "-0.0001", "1", "-1", nullptr, 1, divisionByZero, 0.0},
        {3, "-0.0002", "0.0001", "1", "0.0002", 201},  // by hand: 201 terms of about 1e-6
        // double: the sum is near 5.4e12, where a double's unit is 2^-10; the exact sum, ...4795,
        // lies one unit away.
        {3, "-0.0002", "0.0001", "2", "-5378549524908.48047", 201},
        {2, "9", "10", "400", nullptr, 1, overflow, 9.0001},               // 9.0001^400
        {3, "0.0009", "0.001", "200", nullptr, 1, divisionByZero, 0.001},  // power is 0
        {6, "0.0009", "0.001", "200", nullptr, 1, divisionByZero, 0.001},
        {2, "0.0009", "0.001", "200", "0", 1},  // by hand: 0.001^200 underflows to 0
        {3, "0.0009", "0.001", "105", nullptr, 1, overflow, 0.001},  // a tiny power
    });
}

TEST(Integral, PowerOfTrigonometricFunction)
{
    expectCases({
        {4, "0", "1", "", "0.94178", 999'900},         // exact
        {4, "0", "1", "12", "0.94178", 999'900},       // n is not read
        {4, "1", "2", "", "21175220.25933", 999'901},  // exact; pi / 2 inside: no error
        {5, "0", "0.7", "2", "0.14229", 699'901},      // exact
        {5, "0", "1", "0", "0.9999", 999'900},         // by hand: 999,900 terms of 1e-6
        {5, "0", "1", "", "0.9999", 999'900},
        {5, "0", "1", "-1", "9.04274", 999'900},  // exact
        {5, "0", "1", "-78", nullptr, 1, overflow, 0.0001},
        {5, "0", "0.5", "0.5", "0.24014", 499'901},  // exact
        {5, "-1", "0.5", "0.5", nullptr, 1, invalid, -0.9999},
        {5, "-0.0001", "1", "2", "0.55741", 1'000'000},  // exact
        {5, "-0.0001", "1", "-1", nullptr, 1, divisionByZero, 0.0},
        {7, "0", "3.1416", "1", "1.5708", 3'141'500},    // exact
        {7, "0", "3.1416", "2", "1.5708", 3'141'500},    // exact
        {7, "0", "3.1416", "2.5", "1.5708", 3'141'500},  // exact
        {7, "0", "3.1416", "0", "0", 3'141'500},         // by hand: sin 0 = 0
        {7, "0", "3.1416", "", "0", 3'141'500},
        {7, "0", "0.0001", "1", "0", 1},  // by hand: sin^2(1e-4) · 1e-6 is about 1e-14
    });
}

TEST(Integral, HugeSumShowsEveryDigit)
{
    // exact: 1.8793066549812728e302, 303 digits before the point.
    SumFields fields;
    const IntegralResult outcome = run(5, "0", "1", "-77", fields);
    EXPECT_EQ(outcome.points, 999'900u);
    EXPECT_EQ(outcome.text.size(), 303u);
    EXPECT_EQ(outcome.text.substr(0, 5), "18793");
}

TEST(Integral, TangentPowerOverflowsNearHalfPi)
{
    SumFields fields;
    const IntegralResult outcome = run(5, "1", "2", "49", fields);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind(), overflow);
    ASSERT_TRUE(outcome.error->point());
    EXPECT_NEAR(*outcome.error->point(), M_PI / 2, 5e-7);
    EXPECT_EQ(outcome.text, "");
}

TEST(Integral, MinusTwoForSineSquaredGivesTheSumForTwo)
{
    // sin^2(-2z) = sin^2(2z) to the last bit: the sine is odd, and its square loses the sign.
    SumFields plus;
    SumFields minus;
    EXPECT_EQ(run(7, "0", "3.1416", "2", plus).text, "1.5708");  // exact
    EXPECT_EQ(run(7, "0", "3.1416", "-2", minus).text, "1.5708");
    EXPECT_EQ(minus.integrale, plus.integrale);
}

TEST(Integral, RunWithNoPointKeepsTheLastTermAndValue)
{
    SumFields fields;
    run(1, "0", "0.0001", "", fields);
    const SumFields afterOnePoint = fields;
    // double: the one point 0.0001, its sine rounded (9.999999983333334e-05, the correctly rounded
    // sine too), then 1 / sine, then the product by the step, each rounded. 1 / sin(0.0001)
    // rounded once would be 10000.000016666667, a unit higher.
    EXPECT_EQ(afterOnePoint.passo, 0.000001);
    EXPECT_EQ(afterOnePoint.valore, 10000.000016666665);
    EXPECT_EQ(afterOnePoint.termine, 0.010000000016666665);
    EXPECT_EQ(afterOnePoint.integrale, 0.010000000016666665);

    run(1, "5", "1", "", fields);
    EXPECT_EQ(fields.integrale, 0);
    EXPECT_EQ(fields.termine, afterOnePoint.termine);
    EXPECT_EQ(fields.valore, afterOnePoint.valore);
}

TEST(Integral, FaultLeavesTheFieldsAsTheyStoodAtTheFault)
{
    SumFields fields;
    run(1, "0", "0.0001", "", fields);
    const SumFields before = fields;

    // Integrand 1 tests its division before it stores the value: nothing of the point stays.
    run(1, "-0.0001", "1", "", fields);
    EXPECT_EQ(fields.valore, before.valore);
    EXPECT_EQ(fields.termine, before.termine);
    EXPECT_EQ(fields.integrale, 0);

    // The others store the value, then the product's test fires: the term is not stored.
    run(6, "-0.0001", "1", "1", fields);
    EXPECT_TRUE(std::isinf(fields.valore));
    EXPECT_EQ(fields.termine, before.termine);
    EXPECT_EQ(fields.integrale, 0);
}

TEST(Integral, EndlessSumsAreRefusedBeforeTheFirstPoint)
{
    // By hand: from 2^34 = 17179869184 on, and below -2^34, a double's unit is 2^-18, about
    // 3.8e-6, and adding 1e-6 rounds back to the point.
    struct Bounds {
        const char* z1;
        const char* z2;
        bool refused;
    };
    const Bounds cases[] = {
        {"0", "17179869184", true},   // z2 at 2^34: the points stick there
        {"0", "100000000000", true},  // z1 well inside, but the points would have to reach 2^34
        {"17179869184", "17179869185", true},
        {"-17179869185", "0", true},                   // the start below -2^34 never moves
        {"-17179869184.0001", "-17179869184", false},  // start rounds to -2^34, which moves
        {"17179869180", "17179869170", false},         // start above z2: no point, no error
        {"17179869183.9999", "17179869183.99999", false},
    };
    for (const Bounds& c : cases) {
        SCOPED_TRACE(std::string(c.z1) + " .. " + c.z2);
        SumFields fields;
        const IntegralResult outcome = run(1, c.z1, c.z2, "", fields);
        EXPECT_EQ(outcome.error && outcome.error->kind() == ErrorKind::EndlessSum, c.refused);
        if (c.refused) {
            EXPECT_EQ(outcome.points, 0u);
            EXPECT_FALSE(outcome.error->point());
            EXPECT_EQ(outcome.error->number(), 513);
        } else {
            EXPECT_FALSE(outcome.error);
        }
    }
    EXPECT_EQ(integration::firstPoint(-17179869184.0001), -std::ldexp(1.0, 34));
}

TEST(Integral, NumberBeyondTheRangeOfADoubleNamesItsBox)
{
    // The boxes are read z1, z2, then n where the integrand has it; the first too large stops
    // the run, before any point.
    const std::string huge(400, '9');
    const std::string hugeNegative = "-" + huge;
    struct Boxes {
        int integrand;
        const char* z1;
        const char* z2;
        const char* n;
        const char* box;  // nullptr: no error
    };
    const Boxes cases[] = {
        {1, huge.c_str(), "1", "", "z1"},           {2, hugeNegative.c_str(), "1", "1", "z1"},
        {4, "0", huge.c_str(), "", "z2"},           {2, "0", "1", huge.c_str(), "n"},
        {2, huge.c_str(), "1", huge.c_str(), "z1"},  // z1 is read first
        {1, "0", "0.0001", huge.c_str(), nullptr},   // integrand 1 has no n
    };
    for (const Boxes& c : cases) {
        SCOPED_TRACE("integrand " + std::to_string(c.integrand) + ", box "
                     + (c.box ? c.box : "none"));
        SumFields fields;
        const IntegralResult outcome = run(c.integrand, c.z1, c.z2, c.n, fields);
        if (!c.box) {
            EXPECT_FALSE(outcome.error);
            EXPECT_EQ(outcome.text, "0.01");  // by hand: 1e-6 / sin(1e-4)
            continue;
        }
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->kind(), overflow);
        EXPECT_EQ(outcome.error->number(), 6);
        EXPECT_EQ(outcome.error->box(), c.box);
        EXPECT_FALSE(outcome.error->point());
        EXPECT_EQ(outcome.points, 0u);
        EXPECT_EQ(outcome.text, "");
        EXPECT_EQ(fields.passo, 0);  // the sum never began
        const std::string text = runtime::errorText(*outcome.error);
        EXPECT_NE(text.find(std::string("scritto in ") + c.box + " "), std::string::npos) << text;
        EXPECT_EQ(text.find("risultato"), std::string::npos) << text;
    }
}

TEST(Integral, FaultFlaggedBeforeTheCallIsNotTheSums)
{
    // The call clears the fault flags itself as it reads the boxes, so a flag left raised by
    // whatever ran before cannot be reported as a fault of the sum.
    const IntegralOptions methods[] = {
        plainSum,
        {SumMethod::Engine, {}},
        {SumMethod::Engine, {8, 61, 0}},  // blocks even for a short sum
    };
    for (const int flag : {FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW}) {
        for (const IntegralOptions& options : methods) {
            SCOPED_TRACE("flag " + std::to_string(flag) + ", method "
                         + std::to_string(static_cast<int>(options.method)) + ", plain below "
                         + std::to_string(options.engine.plainBelow));
            SumFields fields;
            std::feraiseexcept(flag);
            const IntegralResult onePoint = run(1, "0", "0.0001", "", fields, options);
            EXPECT_FALSE(onePoint.error);
            EXPECT_EQ(onePoint.text, "0.01");  // by hand: 1e-6 / sin(1e-4)

            std::feraiseexcept(flag);
            const IntegralResult longer = run(1, "1", "1.5", "", fields, options);
            EXPECT_FALSE(longer.error);
            EXPECT_EQ(longer.text, "0.53361");  // exact
            EXPECT_EQ(longer.points, 499'901u);
        }
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}
