// riemann-bench: runs one Riemann sum from the command line, as the calculator window would.
//
//   riemann-bench INTEGRAND Z1 Z2 N
//
// INTEGRAND is 1 to 7; Z1, Z2 and N are texts exactly as typed into the boxes (an empty
// argument is an empty box). Prints one "key: value" line per figure.

#include "integration/Course.h"
#include "integration/Engine.h"
#include "runtime/RuntimeError.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace integration;

namespace {

int usage()
{
    std::fputs("usage: riemann-bench INTEGRAND Z1 Z2 N\n"
               "  INTEGRAND 1 to 7; Z1, Z2, N as typed into the boxes (\"\" for an empty box)\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return usage();
    char* end = nullptr;
    const long number = std::strtol(argv[1], &end, 10);
    const auto integrand = integrandFromNumber(*end == '\0' ? static_cast<int>(number) : 0);
    if (!integrand)
        return usage();

    SumFields fields;
    std::uint64_t points = 0;
    const auto started = std::chrono::steady_clock::now();
    std::string outcome;
    try {
        const CourseInputs inputs = readInputs(*integrand, argv[2], argv[3], argv[4]);
        sumFast(*integrand, inputs, fields, points);
        outcome = "result: " + resultText(fields.integrale);
    } catch (const runtime::RuntimeError& error) {
        outcome = "error: " + runtime::kindName(error.kind()) + ": " + runtime::errorText(error);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

    std::printf("%s\npoints: %llu\nseconds: %.3f\n", outcome.c_str(),
                static_cast<unsigned long long>(points), elapsed.count());
    return 0;
}
