#pragma once

namespace runtime {

// Marks the upper halves of the processor's vector registers as clean on the calling thread.
//
// The math library computes sine, cosine and power with AVX instructions, while this program's
// own code is compiled for plain SSE2. When a thread's upper vector state has been left dirty
// by other code (in the window program, Qt's drawing and X11 code leave the main thread so, and
// threads started from it inherit that state), every SSE instruction after an AVX one pays a
// penalty: a sum then takes more than ten times as long. A sum clears the state once on each
// thread it runs on. Values are not touched: no live value of this program is held in the upper
// halves. Does nothing on a processor without AVX.
void clearUpperVectorState();

}  // namespace runtime
