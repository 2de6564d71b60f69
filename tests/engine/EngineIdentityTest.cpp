// The engine must give what the plain sum gives, bit for bit: integrale, termine and valore,
// the count of points, and for a fault the same error at the same point. Each case runs on one,
// two and many threads, and with blocks so small that block edges fall everywhere: at a fault,
// at a power of two, at the first and the last point.

#include "Integral.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using integration::EngineOptions;
using integration::EngineRoute;
using integration::InputTexts;
using integration::IntegralOptions;
using integration::Integrand;
using integration::SumFields;
using integration::SumInputs;
using integration::SumMethod;
using runtime::ErrorKind;

namespace {

struct Case {
    const char* name;  // the test's name in gtest
    const char* what;
    Integrand integrand;
    const char* z1;
    const char* z2;
    const char* n;

    InputTexts texts() const { return {z1, z2, n}; }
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

Outcome run(const Case& c, const IntegralOptions& options)
{
    Outcome outcome;
    outcome.fields = earlierRun();
    const integration::IntegralResult result = integration::computeIntegral(c.integrand, c.texts(),
                                                                            outcome.fields,
                                                                            options);
    outcome.points = result.points;
    if (result.error) {
        outcome.error = result.error->kind();
        outcome.failingPoint = result.error->point();
    }
    return outcome;
}

Outcome runPlain(const Case& c) { return run(c, {SumMethod::Plain, {}}); }

Outcome runEngine(const Case& c, const EngineOptions& options)
{
    return run(c, {SumMethod::Engine, options});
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
    EXPECT_TRUE(same) << field << ": engine " << bits(engine) << ", plain sum " << bits(plain);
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

// Settings that send every sum with a point through the engine's blocks (plainBelow 0), short
// sums included.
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

const Case cases[] = {
    {"CosecantZeroToOne", "cosecant over [0, 1]", Integrand::Cosecant, "0", "1", ""},
    {"CosecantThroughZero", "cosecant over [-1, 1]: through 0 and every binade near it",
     Integrand::Cosecant, "-1", "1", ""},
    {"PointsTwoToTheMinus20Apart", "z^n sin z over [1e9, 1e9 + 1], points 2^-20 apart",
     Integrand::PowerTimesSine, "1000000000", "1000000001", "0.5"},
    {"PointsTwoToTheMinus19Apart", "cos z / z^n over [1e10, 1e10 + 1], points 2^-19 apart",
     Integrand::CosineOverPower, "10000000000", "10000000001", "1"},
    {"FirstPointOnMinusTwo", "sin^2(nz) from a first point of exactly -2, towards and across -1",
     Integrand::SineSquared, "-2.0001", "-0.9", "3"},
    {"HugeTermsAcrossHalfPi", "z / cos^2 z across pi/2, huge terms", Integrand::OverCosineSquared,
     "1.5", "1.65", ""},
    // The faults, each where its name says; EngineIdentityFixtures makes sure of that.
    {"InvalidMidSum", "tan^n z: invalid in the middle of the sum, the first point past pi/2",
     Integrand::TangentPower, "1.5", "1.6", "0.5"},
    {"InvalidAtLastPoint", "tan^n z: invalid at the very last point", Integrand::TangentPower,
     "1.5", "1.570796999994184", "0.5"},
    {"PowerOverflows", "tan^n z: the power overflows near pi/2", Integrand::TangentPower, "1.5",
     "1.6", "49"},
    {"SumOverflows", "z^n sin z: the sum itself overflows", Integrand::PowerTimesSine, "1000001",
     "1000003", "51.365"},
    {"DivisionByZeroAtFirstPoint", "cosecant: division by zero at the first point",
     Integrand::Cosecant, "-0.0001", "1", ""},
    {"InvalidAtFirstPoint", "sin z / z^n: invalid at the first point", Integrand::SineOverPower,
     "-1", "1", "0.5"},
    {"SinglePoint", "sin z / z^n: a single point", Integrand::SineOverPower, "0", "0.0001", "2"},
    {"NoPointZ2BelowZ1", "no point: z2 below z1", Integrand::Cosecant, "1", "0.5", ""},
    {"NoPointEmptyBoxes", "no point: empty boxes", Integrand::SineSquared, "", "", ""},
};

const Case& caseNamed(std::string_view name)
{
    for (const Case& c : cases)
        if (c.name == name)
            return c;
    throw std::invalid_argument("no case named " + std::string(name));
}

class EngineIdentity : public testing::TestWithParam<Case> { };

}  // namespace

TEST_P(EngineIdentity, GivesThePlainSumsFieldsPointsAndError)
{
    const Case& c = GetParam();
    const Outcome plain = runPlain(c);
    // Every case with a point reaches the blocks: otherwise it would hold the plain sum's steps
    // against themselves.
    const SumInputs inputs = integration::readInputs(c.integrand, c.texts());
    const EngineRoute route = plain.points == 0 ? EngineRoute::NoPoint : EngineRoute::Blocks;
    for (const EngineOptions& options : engineSettings()) {
        SCOPED_TRACE(describe(options));
        EXPECT_EQ(integration::engineRoute(inputs, options), route);
        expectIdentical(runEngine(c, options), plain);
    }
    // And as the window calls it.
    SCOPED_TRACE("default settings");
    expectIdentical(run(c, {}), plain);
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineIdentity, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.name);
                         });

TEST(EngineIdentityFixtures, FaultsLieWhereTheCasesSayTheyDo)
{
    // The fault cases above are only worth their name if the fault is where it is said to be.
    const Case& invalidAtLastPoint = caseNamed("InvalidAtLastPoint");
    const Outcome inTheSum = runPlain(caseNamed("SumOverflows"));
    ASSERT_EQ(inTheSum.error, ErrorKind::Overflow);
    EXPECT_TRUE(std::isinf(inTheSum.fields.integrale));  // in the sum, not in f(z)
    EXPECT_TRUE(std::isfinite(inTheSum.fields.termine));
    EXPECT_GT(inTheSum.points, 100000u);

    const Outcome middle = runPlain(caseNamed("InvalidMidSum"));
    const Outcome last = runPlain(invalidAtLastPoint);
    ASSERT_EQ(middle.error, ErrorKind::InvalidOperation);
    EXPECT_GT(middle.points, 50000u);
    EXPECT_EQ(middle.failingPoint, last.failingPoint);
    EXPECT_EQ(middle.points, last.points);
    EXPECT_EQ(*last.failingPoint, std::strtod(invalidAtLastPoint.z2, nullptr));

    const Outcome inThePower = runPlain(caseNamed("PowerOverflows"));
    ASSERT_EQ(inThePower.error, ErrorKind::Overflow);
    EXPECT_TRUE(std::isfinite(inThePower.fields.integrale));
}

TEST(EngineIdentityUnderTheCallersRounding, FollowsDirectedRounding)
{
    // The points and the sum follow the caller's rounding mode on every thread.
    const Case acrossOne{"AcrossOne", "cosecant across 1", Integrand::Cosecant, "0.99", "1.01", ""};
    const Case acrossMinusOne{"AcrossMinusOne",
                              "z / cos^2 z across -1",
                              Integrand::OverCosineSquared,
                              "-1.01",
                              "-0.99",
                              ""};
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
    // The sums on their own, with a fault flagged after the boxes were read and before the sum
    // (which a computation never lets happen): the engine reports it at the first test too.
    const SumInputs inputs = integration::readInputs(Integrand::Cosecant, InputTexts{"0", "1", ""});
    const auto flaggedFirst = [&](auto&& sum) {
        Outcome outcome;
        outcome.fields = earlierRun();
        std::feraiseexcept(FE_OVERFLOW);
        try {
            sum(outcome.fields, outcome.points);
        } catch (const runtime::RuntimeError& error) {
            outcome.error = error.kind();
            outcome.failingPoint = error.point();
        }
        return outcome;
    };
    const Outcome plain = flaggedFirst([&](SumFields& fields, std::uint64_t& points) {
        integration::sumPlain(Integrand::Cosecant, inputs, fields, points);
    });
    ASSERT_EQ(plain.error, ErrorKind::Overflow);
    EXPECT_EQ(plain.points, 1u);
    const Outcome engine = flaggedFirst([&](SumFields& fields, std::uint64_t& points) {
        integration::sumFast(Integrand::Cosecant, inputs, fields, points, {8, 61, 0});
    });
    expectIdentical(engine, plain);
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(EngineIdentityRepeated, ManyShortSumsInARow)
{
    // Blocks in flight reuse their slots; a sum after a fault starts clean. Run many short sums
    // back to back on many threads, alternating with faulty ones.
    const Case clean{"Clean", "cosecant over [0.5, 0.51]", Integrand::Cosecant, "0.5", "0.51", ""};
    const Case faulty{"Faulty", "tan^n z past pi/2", Integrand::TangentPower, "1.5707", "1.58",
                      "0.5"};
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
