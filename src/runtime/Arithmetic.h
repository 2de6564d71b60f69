#pragma once

// The arithmetic the integrands are built from: sine, cosine and tangent of a real in radians,
// the powers, and the sum, the product and the quotient of reals.
//
// Each is an IEEE 754 double operation, rounded in the current rounding mode (to nearest unless
// a caller sets another). None of them tests anything: a fault (an invalid operation, a division
// by zero, an overflow) only raises the floating-point status flag, and the fault test of the sum
// finds it (see FaultTest.h). So
//   power(-8, 1.0 / 3)  raises invalid          power(0, -1)  raises division by zero
//   power(10, 400)      raises overflow         divide(1, 0)  raises division by zero
// and underflow, which raises only the underflow flag, is never an error.
//
// They are compiled out of line on purpose: the plain sum and the parallel engine call the very
// same functions, so no compiler can turn power(x, 2.0) into x * x in one of them and not in
// the other, which would change the last bit of some values.

namespace runtime {

double sine(double radians);
double cosine(double radians);
double tangent(double radians);

// The power with a fixed exponent, as in cos² z and sin²(n z).
double realPower(double base, double exponent);

// The operations of the integrands on reals: the sum, the product, the quotient, and the power
// of z or tan z to the parameter n.
double add(double left, double right);
double multiply(double left, double right);
double divide(double dividend, double divisor);
double power(double base, double exponent);

}  // namespace runtime
