// riemann-bench: runs one Riemann sum from the command line, as the calculator window would,
// and measures it.
//
//   riemann-bench [OPTIONS] INTEGRAND Z1 Z2 N
//
// INTEGRAND is 1 to 7; Z1, Z2 and N are texts exactly as typed into the boxes (an empty
// argument is an empty box). By default the sum runs on the engine the window uses. Prints one
// "key: value" line per figure; engine-route tells whether the engine summed in blocks or, for a
// sum shorter than --plain-below, point by point as the plain sum does.
//
//   --threads K      the engine's threads, the caller included (0, the default: one a core)
//   --block B        the engine's points a block
//   --plain-below K  sums of fewer than K points run the plain sum's steps inside the engine
//                    (default 100000, as in the window); 0: every sum with a point runs on the
//                    engine's blocks, so that --compare holds a short sum against the engine too
//   --plain          run the plain sum instead of the engine
//   --compare        run both, and tell their times, the ratio plain / engine and whether
//                    integrale, termine, valore, the point count and the error are identical
//                    (the exit status is 1 when they are not)
//   --floor          also time the two dependent chains of additions alone (points and sum,
//                    with no integrand): the limit that no exact engine can beat
//   --dirty-vector-state
//                    leave the upper halves of the vector registers dirty before the sums, as
//                    the window's drawing leaves its thread (see VectorState.h), so that the
//                    sum's own clearing of that state is measured where it matters

#include "Integral.h"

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
    std::fputs("usage: riemann-bench [--threads K] [--block B] [--plain-below K]\n"
               "                     [--plain | --compare] [--floor] [--dirty-vector-state]\n"
               "                     INTEGRAND Z1 Z2 N\n"
               "  INTEGRAND 1 to 7; Z1, Z2, N as typed into the boxes (\"\" for an empty box)\n"
               "  --plain-below K: sums of fewer than K points go point by point (default 100000;\n"
               "  0: every sum runs on the engine's blocks)\n",
               stderr);
    return 2;
}

// Writes a 256-bit register and returns without clearing its upper half, as code built for AVX
// may leave a thread; threads started afterwards inherit the state. False without AVX.
bool leaveUpperVectorStateDirty()
{
#if defined(__x86_64__)
    if (!__builtin_cpu_supports("avx"))
        return false;
    __asm__ volatile("vxorps %%ymm15, %%ymm15, %%ymm15\n\tvcmpeqps %%ymm15, %%ymm15, %%ymm15"
                     :
                     :
                     : "xmm15");
    return true;
#else
    return false;
#endif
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

Outcome run(Integrand integrand, const InputTexts& texts, const IntegralOptions& options)
{
    Outcome outcome;
    IntegralResult result;
    outcome.seconds = secondsOf(
        [&] { result = computeIntegral(integrand, texts, outcome.fields, options); });
    outcome.points = result.points;
    if (result.error) {
        outcome.error = result.error->kind();
        outcome.errorPoint = result.error->point();
        outcome.text = "error: " + runtime::kindName(result.error->kind()) + ": "
                     + runtime::errorText(*result.error);
    } else {
        outcome.text = "result: " + result.text;
    }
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

Outcome runFloor(const InputTexts& texts)
{
    Outcome outcome;
    outcome.seconds = secondsOf([&] {
        const SumInputs inputs = readInputs(Integrand::Cosecant, texts);
        if (const std::optional<double> start = beginSum(inputs, outcome.fields))
            outcome.fields.integrale = addChains(*start, inputs.z2, outcome.points);
    });
    return outcome;
}

// The way the engine takes for these texts, or nothing where it takes none: the boxes could not
// be read, or the sum was refused as endless (the errors with no point).
const char* engineRouteName(Integrand integrand, const InputTexts& texts,
                            const EngineOptions& options, const Outcome& outcome)
{
    if (outcome.error && !outcome.errorPoint)
        return nullptr;
    switch (engineRoute(readInputs(integrand, texts), options)) {
    case EngineRoute::NoPoint: return "no-point";
    case EngineRoute::PointByPoint: return "point-by-point";
    case EngineRoute::Blocks: return "blocks";
    }
    return nullptr;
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
    bool dirtyVectorState = false;
    int next = 1;
    for (; next < argc && std::strncmp(argv[next], "--", 2) == 0; ++next) {
        const std::string option = argv[next];
        if (option == "--plain") {
            plain = true;
        } else if (option == "--compare") {
            compare = true;
        } else if (option == "--floor") {
            measureFloor = true;
        } else if (option == "--dirty-vector-state") {
            dirtyVectorState = true;
        } else if ((option == "--threads" || option == "--block" || option == "--plain-below")
                   && next + 1 < argc) {
            const auto value = parseCount(argv[++next]);
            if (!value)
                return usage();
            if (option == "--threads")
                options.threads = static_cast<unsigned>(*value);
            else if (option == "--plain-below")
                options.plainBelow = *value;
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
    const InputTexts texts{argv[next + 1], argv[next + 2], argv[next + 3]};
    if (dirtyVectorState && !leaveUpperVectorStateDirty())
        std::puts("dirty-vector-state: not on this processor");

    std::optional<Outcome> plainOutcome;
    std::optional<Outcome> engineOutcome;
    if (plain || compare)
        plainOutcome = run(*integrand, texts, {SumMethod::Plain, options});
    if (!plain)
        engineOutcome = run(*integrand, texts, {SumMethod::Engine, options});
    const Outcome& shown = engineOutcome ? *engineOutcome : *plainOutcome;

    std::printf("%s\npoints: %llu\n", shown.text.c_str(),
                static_cast<unsigned long long>(shown.points));
    if (engineOutcome) {
        std::printf("threads: %u\nblock-points: %zu\nplain-below: %llu\n", engineThreads(options),
                    options.blockPoints, static_cast<unsigned long long>(options.plainBelow));
        if (const char* route = engineRouteName(*integrand, texts, options, *engineOutcome))
            std::printf("engine-route: %s\n", route);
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
            const Outcome chains = runFloor(texts);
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
