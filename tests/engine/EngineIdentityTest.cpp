// The engine must give what the plain course gives, bit for bit: integrale, termine and valore,
// the count of points, and for a fault the same error at the same point. Each case runs on one,
// two and many threads, and with blocks so small that block edges fall everywhere: at a fault,
// at a power of two, at the first and the last point.

#include "Course.h"
#include "Engine.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using integration::CourseInputs;
using integration::EngineOptions;
using integration::Integrand;
using integration::SumFields;
using runtime::ErrorKind;

namespace {

struct Case {
    const char* what;
    Integrand integrand;
    const char* z1;
    const char* z2;
    const char* n;
};

// Names the case in gtest's messages.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.what << " (z1 \"" << c.z1 << "\", z2 \"" << c.z2 << "\", n \"" << c.n << "\")";
}

// Everything a run leaves behind.
struct Outcome {
    SumFields fields;
    std::uint64_t points = 0;
    std::optional<ErrorKind> error;
    std::optional<double> failingPoint;
};

// The fields as an earlier run left them: a run with no point must keep termine and valore.
SumFields earlierRun() { return {0.5, 7.0, 3.25, -1.5}; }

template <typename Sum>
Outcome run(const Case& c, Sum&& sum)
{
    Outcome outcome;
    outcome.fields = earlierRun();
    try {
        const CourseInputs inputs = integration::readInputs(c.integrand, c.z1, c.z2, c.n);
        sum(inputs, outcome.fields, outcome.points);
    } catch (const runtime::RuntimeError& error) {
        outcome.error = error.kind();
        outcome.failingPoint = error.point();
    }
    return outcome;
}

Outcome runPlain(const Case& c)
{
    return run(c, [&](const CourseInputs& inputs, SumFields& fields, std::uint64_t& points) {
        integration::sumPlain(c.integrand, inputs, fields, points);
    });
}

Outcome runEngine(const Case& c, const EngineOptions& options)
{
    return run(c, [&](const CourseInputs& inputs, SumFields& fields, std::uint64_t& points) {
        integration::sumFast(c.integrand, inputs, fields, points, options);
    });
}

std::string bits(double value)
{
    std::uint64_t word = 0;
    std::memcpy(&word, &value, sizeof value);
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (0x%016llx)", value,
                  static_cast<unsigned long long>(word));
    return text;
}

void expectSameBits(const char* field, double engine, double plain)
{
    const bool same = std::memcmp(&engine, &plain, sizeof engine) == 0;
    EXPECT_TRUE(same) << field << ": engine " << bits(engine) << ", plain course " << bits(plain);
}

void expectIdentical(const Outcome& engine, const Outcome& plain)
{
    expectSameBits("passo", engine.fields.passo, plain.fields.passo);
    expectSameBits("integrale", engine.fields.integrale, plain.fields.integrale);
    expectSameBits("termine", engine.fields.termine, plain.fields.termine);
    expectSameBits("valore", engine.fields.valore, plain.fields.valore);
    EXPECT_EQ(engine.points, plain.points);
    EXPECT_EQ(engine.error, plain.error);
    ASSERT_EQ(engine.failingPoint.has_value(), plain.failingPoint.has_value());
    if (plain.failingPoint)
        expectSameBits("failing point", *engine.failingPoint, *plain.failingPoint);
}

// Every case below runs the engine even where the window would run the plain course.
std::vector<EngineOptions> engineSettings()
{
    return {
        {1, 61, 0},  // the whole pipeline on the calling thread
        {2, 61, 0},
        {8, 61, 0},
        {8, 4096, 0},
    };
}

std::string describe(const EngineOptions& options)
{
    return std::to_string(options.threads) + " threads, blocks of "
         + std::to_string(options.blockPoints) + " points";
}

// The faults, each where its name says; the fixture test below makes sure of that.
const Case invalidMidSum{"tan^n z: invalid in the middle of the sum, the first point past pi/2",
                         Integrand::TangentPower, "1.5", "1.6", "0.5"};
const Case invalidAtLastPoint{"tan^n z: invalid at the very last point", Integrand::TangentPower,
                              "1.5", "1.570796999994184", "0.5"};
const Case powerOverflows{"tan^n z: the power overflows near pi/2", Integrand::TangentPower, "1.5",
                          "1.6", "49"};
const Case sumOverflows{"z^n sin z: the sum itself overflows", Integrand::PowerTimesSine, "1000001",
                        "1000003", "51.365"};

const Case cases[] = {
    {"cosecant over [0, 1]", Integrand::Cosecant, "0", "1", ""},
    {"cosecant over [-1, 1]: through 0 and every binade near it", Integrand::Cosecant, "-1", "1",
     ""},
    {"z^n sin z over [1e9, 1e9 + 1], points 2^-20 apart", Integrand::PowerTimesSine, "1000000000",
     "1000000001", "0.5"},
    {"cos z / z^n over [1e10, 1e10 + 1], points 2^-19 apart", Integrand::CosineOverPower,
     "10000000000", "10000000001", "1"},
    {"sin^2(nz) from a first point of exactly -2, towards and across -1", Integrand::SineSquared,
     "-2.0001", "-0.9", "3"},
    {"z / cos^2 z across pi/2, huge terms", Integrand::OverCosineSquared, "1.5", "1.65", ""},
    invalidMidSum,
    invalidAtLastPoint,
    powerOverflows,
    sumOverflows,
    {"cosecant: division by zero at the first point", Integrand::Cosecant, "-0.0001", "1", ""},
    {"sin z / z^n: invalid at the first point", Integrand::SineOverPower, "-1", "1", "0.5"},
    {"sin z / z^n: a single point", Integrand::SineOverPower, "0", "0.0001", "2"},
    {"no point: z2 below z1", Integrand::Cosecant, "1", "0.5", ""},
    {"no point: empty boxes", Integrand::SineSquared, "", "", ""},
};

class EngineIdentity : public testing::TestWithParam<Case> { };

}  // namespace

TEST_P(EngineIdentity, GivesThePlainCoursesFieldsPointsAndError)
{
    const Case& c = GetParam();
    const Outcome plain = runPlain(c);
    for (const EngineOptions& options : engineSettings()) {
        SCOPED_TRACE(describe(options));
        expectIdentical(runEngine(c, options), plain);
    }
    // And as the window calls it.
    SCOPED_TRACE("default settings");
    expectIdentical(runEngine(c, {}), plain);
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineIdentity, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& param) {
                             return "case" + std::to_string(param.index);
                         });

TEST(EngineIdentityFixtures, FaultsLieWhereTheCasesSayTheyDo)
{
    // The fault cases above are only worth their name if the fault is where it is said to be.
    const Outcome inTheSum = runPlain(sumOverflows);
    ASSERT_EQ(inTheSum.error, ErrorKind::Overflow);
    EXPECT_TRUE(std::isinf(inTheSum.fields.integrale));  // in the sum, not in f(z)
    EXPECT_TRUE(std::isfinite(inTheSum.fields.termine));
    EXPECT_GT(inTheSum.points, 100000u);

    const Outcome middle = runPlain(invalidMidSum);
    const Outcome last = runPlain(invalidAtLastPoint);
    ASSERT_EQ(middle.error, ErrorKind::InvalidOperation);
    EXPECT_GT(middle.points, 50000u);
    EXPECT_EQ(middle.failingPoint, last.failingPoint);
    EXPECT_EQ(middle.points, last.points);
    EXPECT_EQ(*last.failingPoint, std::strtod(invalidAtLastPoint.z2, nullptr));

    const Outcome inThePower = runPlain(powerOverflows);
    ASSERT_EQ(inThePower.error, ErrorKind::Overflow);
    EXPECT_TRUE(std::isfinite(inThePower.fields.integrale));
}

TEST(EngineIdentityUnderTheCallersRounding, FollowsDirectedRounding)
{
    // The points and the sum follow the caller's rounding mode on every thread.
    const Case acrossOne{"cosecant across 1", Integrand::Cosecant, "0.99", "1.01", ""};
    const Case acrossMinusOne{"z / cos^2 z across -1", Integrand::OverCosineSquared, "-1.01",
                              "-0.99", ""};
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        for (const Case& c : {acrossOne, acrossMinusOne}) {
            SCOPED_TRACE(std::string(c.what) + ", rounding mode " + std::to_string(mode));
            const Outcome plain = runPlain(c);
            for (const EngineOptions& options : {EngineOptions{1, 61, 0}, EngineOptions{8, 61, 0}})
                expectIdentical(runEngine(c, options), plain);
        }
    }
    std::fesetround(FE_TONEAREST);
}

TEST(EngineIdentityWithAFaultFlaggedBefore, ReportsItAtTheFirstPoint)
{
    // A fault flagged after the boxes were read and before the sum fires at the first test.
    const Case c{"cosecant over [0, 1]", Integrand::Cosecant, "0", "1", ""};
    const auto flaggedFirst = [&](auto&& sum) {
        return [&](const CourseInputs& inputs, SumFields& fields, std::uint64_t& points) {
            std::feraiseexcept(FE_OVERFLOW);
            sum(inputs, fields, points);
        };
    };
    const Outcome plain = run(c, flaggedFirst([&](const CourseInputs& inputs, SumFields& fields,
                                                  std::uint64_t& points) {
                                  integration::sumPlain(c.integrand, inputs, fields, points);
                              }));
    ASSERT_EQ(plain.error, ErrorKind::Overflow);
    const Outcome engine
        = run(c, flaggedFirst(
                     [&](const CourseInputs& inputs, SumFields& fields, std::uint64_t& points) {
                         integration::sumFast(c.integrand, inputs, fields, points, {8, 61, 0});
                     }));
    expectIdentical(engine, plain);
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(EngineIdentityRepeated, ManyShortSumsInARow)
{
    // Blocks in flight reuse their slots; a sum after a fault starts clean. Run many short sums
    // back to back on many threads, alternating with faulty ones.
    const Case clean{"cosecant over [0.5, 0.51]", Integrand::Cosecant, "0.5", "0.51", ""};
    const Case faulty{"tan^n z past pi/2", Integrand::TangentPower, "1.5707", "1.58", "0.5"};
    const Outcome plainClean = runPlain(clean);
    const Outcome plainFaulty = runPlain(faulty);
    ASSERT_TRUE(plainFaulty.error.has_value());
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const EngineOptions options{8, static_cast<std::size_t>(1 + round), 0};
        expectIdentical(runEngine(clean, options), plainClean);
        expectIdentical(runEngine(faulty, options), plainFaulty);
        if (HasFailure())
            break;
    }
}
