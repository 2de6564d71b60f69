#pragma once

namespace runtime {

// The counted loop of the sum, with a positive step: the counter starts at `start` and the body
// runs while the counter is not above `end`, tested before the first run and after each advance;
// start, end and step are fixed before the first run. The counter advances by accumulation,
// counter = counter + step rounded to a double, never as start + k * step, so the roundings of
// the points add up one after the other.
//
// The caller must make sure the counter can reach past the end (see the refusal of endless
// sums): a counter that adding the step no longer changes would loop for ever.
template <typename Body>
void countedLoop(double start, double end, double step, Body&& body)
{
    for (double counter = start; counter <= end; counter = counter + step)
        body(counter);
}

}  // namespace runtime
