#pragma once

#include "PlainSum.h"

#include <cstddef>
#include <cstdint>

namespace integration {

// How sumFast shares out its work. The defaults suit the calculator window; tests and the
// benchmark change them to put block edges everywhere or to compare thread counts.
struct EngineOptions {
    unsigned threads = 0;               // threads evaluating, the caller included; 0: one a core
    std::size_t blockPoints = 16384;    // points evaluated together and tested once
    std::uint64_t plainBelow = 100000;  // shorter sums run the plain sum's steps: starting the
                                        // threads would cost more than it saves; 0: never
};

// The threads sumFast runs on with these options, the caller included.
unsigned engineThreads(const EngineOptions& options);

// The way sumFast takes for a sum.
enum class EngineRoute {
    NoPoint,       // the first point is above z2: nothing to add
    PointByPoint,  // a sum shorter than plainBelow points: the plain sum's steps, on this thread
    Blocks,        // the block pipeline
};

// The way sumFast takes for these inputs and options when no fault flag is raised as it starts
// (one that is goes point by point, to be reported at the first point as the plain sum does).
EngineRoute engineRoute(const SumInputs& inputs, const EngineOptions& options);

// The sum the calculator window runs: the same contract, fields, result and errors as
// sumPlain, bit for bit, several times faster on a machine with several cores.
//
// The sum itself stays the one left-to-right chain of additions of the plain sum, and the
// points stay the accumulated ones. What runs in parallel is the evaluation of the integrand
// and its product by passo, in blocks of points: each block's floating-point flags are tested
// once, and the block's terms are then added in order by one adder. A block whose evaluation or
// whose additions raised a fault flag is summed again point by point by the plain sum's steps,
// on the calling thread, which stops at the first faulty point with the same RuntimeError and
// leaves the fields as the plain sum would. Returns when the sum is done.
void sumFast(Integrand integrand, const SumInputs& inputs, SumFields& fields, std::uint64_t& points,
             const EngineOptions& options = {});

}  // namespace integration
