#pragma once

namespace runtime {

// The counted loop "For z = start To end Step step" with a positive step: start, end and step
// are fixed once; the body runs while the counter is not above the end, tested before the first
// run and after each advance. The counter advances by accumulation, z = z + step rounded to a
// double, never as start + k * step, so the roundings add up exactly as they do by hand.
//
// The caller must make sure the counter can reach past the end (see the check of endless sums):
// a counter that adding the step no longer changes would loop for ever.
template <typename Body>
void countedLoop(double start, double end, double step, Body&& body)
{
    for (double counter = start; counter <= end; counter = counter + step)
        body(counter);
}

}  // namespace runtime
