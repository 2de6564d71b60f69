#pragma once

namespace integration {

// The calculator window's four fields, which the sum reads and writes. They keep their values
// between runs: a run resets passo and integrale, and overwrites termine and valore at every
// point, so a run with no point leaves those two as the last point of an earlier run left them.
struct SumFields {
    double passo = 0;      // the step width, 0.000001
    double integrale = 0;  // the running sum; after the last point, the integral
    double termine = 0;    // the term of the last point: valore × passo
    double valore = 0;     // the integrand at the last point
};

}  // namespace integration
