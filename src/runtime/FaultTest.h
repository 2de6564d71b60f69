#pragma once

namespace runtime {

// The floating-point status flags of the calling thread are the memory of faults: every
// operation that is invalid, divides by zero or overflows raises its flag, and the flag stays
// raised until it is cleared.

// Clears the three fault flags (and the others) of the calling thread.
void clearFaultFlags();

// True when an invalid operation, a division by zero or an overflow has been flagged on this
// thread since the last clear. Underflow, denormal operands and inexact results do not count.
bool faultFlagged();

// The fault test of the sum: throws RuntimeError, with the point z, when faultFlagged().
// A division by zero is reported before an overflow, and both before an invalid operation.
void testFaults(double point);

}  // namespace runtime
