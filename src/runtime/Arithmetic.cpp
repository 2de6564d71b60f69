/*
 * Each function is a single double operation, either the built-in operator or the matching <cmath>
 * call. power and realPower both call std::pow.
 */
#include "Arithmetic.h"

#include <cmath>

namespace runtime {

double sine(double radians) { return std::sin(radians); }
double cosine(double radians) { return std::cos(radians); }
double tangent(double radians) { return std::tan(radians); }

double realPower(double base, double exponent) { return std::pow(base, exponent); }

double add(double left, double right) { return left + right; }
double multiply(double left, double right) { return left * right; }
// There is no zero check here: divide(1, 0) gives an infinity and only raises the flag.
double divide(double dividend, double divisor) { return dividend / divisor; }
double power(double base, double exponent) { return std::pow(base, exponent); }

}  // namespace runtime
