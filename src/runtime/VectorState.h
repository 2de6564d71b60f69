#pragma once

namespace runtime {

// Marks the upper halves of the processor's vector registers as clean on the calling thread.
//
// The math library computes sine, cosine and power with AVX instructions, while this program's
// own code is compiled for plain SSE2. When a thread's upper vector state has been left dirty
// by other code (in the window program, Qt's drawing and X11 code leave the main thread so, and
// threads started from it inherit that state), every SSE instruction after an AVX one pays a
// penalty, whose size depends on the processor. Measured with riemann-bench
// --dirty-vector-state and this clearing left out, integrand 2 with n = 2.5: on the 8-core
// machine where it was found, the sums took about ten times as long (the engine 7.65 s instead
// of 0.71 s); on an 8-core AMD EPYC, 2.1 times as long on the engine and 1.3 times on the plain
// sum. A sum clears the state once on each thread it runs on. Values are not touched: no live
// value of this program is held in the upper halves. Does nothing on a processor without AVX.
void clearUpperVectorState();

}  // namespace runtime
