// riemann-bench: runs one Riemann sum from the command line, as the calculator window would,
// and measures it.
//
//   riemann-bench [OPTIONS] INTEGRAND Z1 Z2 N
//
// INTEGRAND is 1 to 7; Z1, Z2 and N are texts exactly as typed into the boxes (an empty
// argument is an empty box). By default the sum runs on the engine the window uses. Prints one
// "key: value" line per figure.
//
//   --threads K   the engine's threads, the caller included (0, the default: one a core)
//   --block B     the engine's points a block
//   --plain       run the plain course instead of the engine
//   --compare     run both, and tell their times, the ratio plain / engine and whether
//                 integrale, termine, valore, the point count and the error are identical
//                 (the exit status is 1 when they are not)
//   --floor       also time the two dependent chains of additions alone (points and sum, with
//                 no integrand): the limit that no exact engine can beat

#include "Course.h"
#include "Engine.h"
#include "RuntimeError.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

using namespace integration;

namespace {

int usage()
{
    std::fputs("usage: riemann-bench [--threads K] [--block B] [--plain | --compare] [--floor]\n"
               "                     INTEGRAND Z1 Z2 N\n"
               "  INTEGRAND 1 to 7; Z1, Z2, N as typed into the boxes (\"\" for an empty box)\n",
               stderr);
    return 2;
}

std::optional<unsigned long> parseCount(const char* text)
{
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (*text == '\0' || *end != '\0' || *text == '-')
        return std::nullopt;
    return value;
}

// Everything a run leaves behind, to compare two runs bit for bit.
struct Outcome {
    SumFields fields;
    std::uint64_t points = 0;
    std::optional<runtime::ErrorKind> error;
    std::optional<double> errorPoint;
    std::string text;  // "result: ..." or "error: ..."
    double seconds = 0;
};

// The wall time that `work` takes, in seconds.
template <typename Work>
double secondsOf(Work&& work)
{
    const auto started = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    return elapsed.count();
}

template <typename Sum>
Outcome run(Integrand integrand, const char* z1, const char* z2, const char* n, Sum&& sum)
{
    Outcome outcome;
    outcome.seconds = secondsOf([&] {
        try {
            const CourseInputs inputs = readInputs(integrand, z1, z2, n);
            sum(inputs, outcome.fields, outcome.points);
            outcome.text = "result: " + resultText(outcome.fields.integrale);
        } catch (const runtime::RuntimeError& error) {
            outcome.error = error.kind();
            outcome.errorPoint = error.point();
            outcome.text = "error: " + runtime::kindName(error.kind()) + ": "
                         + runtime::errorText(error);
        }
    });
    return outcome;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameBits(const std::optional<double>& a, const std::optional<double>& b)
{
    return a.has_value() == b.has_value() && (!a || sameBits(*a, *b));
}

// The two chains every exact engine must run one step after the other: the next point from this
// one, and the sum from the term. The term here is the point itself times passo, so the chains
// run with no integrand at all. Kept out of line, with locals only, so that both chains run in
// registers.
[[gnu::noinline]] double addChains(double start, double end, std::uint64_t& points)
{
    double integrale = 0;
    std::uint64_t count = 0;
    for (double z = start; z <= end; z = z + step) {
        ++count;
        integrale = z * step + integrale;
    }
    points = count;
    return integrale;
}

Outcome runFloor(const char* z1Text, const char* z2Text)
{
    Outcome outcome;
    outcome.seconds = secondsOf([&] {
        const CourseInputs inputs = readInputs(Integrand::Cosecant, z1Text, z2Text, "");
        const double start = firstPoint(inputs.z1);
        refuseEndlessSum(start, inputs.z2);
        outcome.fields.integrale = addChains(start, inputs.z2, outcome.points);
    });
    return outcome;
}

double nanosecondsPerPoint(const Outcome& outcome)
{
    return outcome.points == 0 ? 0 : outcome.seconds * 1e9 / static_cast<double>(outcome.points);
}

void printTimes(const char* name, const Outcome& outcome)
{
    std::printf("%s-seconds: %.3f\n%s-ns-per-point: %.3f\n", name, outcome.seconds, name,
                nanosecondsPerPoint(outcome));
}

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

}  // namespace

int main(int argc, char** argv)
{
    EngineOptions options;
    bool plain = false;
    bool compare = false;
    bool measureFloor = false;
    int next = 1;
    for (; next < argc && std::strncmp(argv[next], "--", 2) == 0; ++next) {
        const std::string option = argv[next];
        if (option == "--plain") {
            plain = true;
        } else if (option == "--compare") {
            compare = true;
        } else if (option == "--floor") {
            measureFloor = true;
        } else if ((option == "--threads" || option == "--block") && next + 1 < argc) {
            const auto value = parseCount(argv[++next]);
            if (!value)
                return usage();
            if (option == "--threads")
                options.threads = static_cast<unsigned>(*value);
            else if (*value == 0)
                return usage();
            else
                options.blockPoints = *value;
        } else {
            return usage();
        }
    }
    if (argc - next != 4 || (plain && compare))
        return usage();
    char* end = nullptr;
    const long number = std::strtol(argv[next], &end, 10);
    const auto integrand = integrandFromNumber(*end == '\0' ? static_cast<int>(number) : 0);
    if (!integrand)
        return usage();
    const char* const z1 = argv[next + 1];
    const char* const z2 = argv[next + 2];
    const char* const n = argv[next + 3];

    const auto plainSum = [&](const CourseInputs& inputs, SumFields& fields,
                              std::uint64_t& points) {
        sumPlain(*integrand, inputs, fields, points);
    };
    const auto engineSum = [&](const CourseInputs& inputs, SumFields& fields,
                               std::uint64_t& points) {
        sumFast(*integrand, inputs, fields, points, options);
    };

    std::optional<Outcome> plainOutcome;
    std::optional<Outcome> engineOutcome;
    if (plain || compare)
        plainOutcome = run(*integrand, z1, z2, n, plainSum);
    if (!plain)
        engineOutcome = run(*integrand, z1, z2, n, engineSum);
    const Outcome& shown = engineOutcome ? *engineOutcome : *plainOutcome;

    std::printf("%s\npoints: %llu\n", shown.text.c_str(),
                static_cast<unsigned long long>(shown.points));
    if (engineOutcome) {
        std::printf("threads: %u\nblock-points: %zu\n", engineThreads(options),
                    options.blockPoints);
        printTimes("engine", *engineOutcome);
    }
    if (plainOutcome)
        printTimes("plain", *plainOutcome);
    bool identical = true;
    if (compare) {
        const Outcome& a = *plainOutcome;
        const Outcome& b = *engineOutcome;
        identical = sameBits(a.fields.integrale, b.fields.integrale)
                 && sameBits(a.fields.termine, b.fields.termine)
                 && sameBits(a.fields.valore, b.fields.valore) && a.points == b.points
                 && a.error == b.error && sameBits(a.errorPoint, b.errorPoint);
        std::printf("speedup: %.2f\nidentical: %s\n", a.seconds / b.seconds,
                    identical ? "yes" : "NO");
    }
    if (measureFloor) {
        try {
            const Outcome chains = runFloor(z1, z2);
            printTimes("floor", chains);
            if (engineOutcome && chains.seconds > 0)
                std::printf("engine-over-floor: %.2f\n", engineOutcome->seconds / chains.seconds);
        } catch (const runtime::RuntimeError& error) {
            std::printf("floor-error: %s\n", runtime::errorText(error).c_str());
        }
    }
    std::printf("peak-memory-mib: %.1f\n", peakMemoryMiB());
    return identical ? 0 : 1;
}
