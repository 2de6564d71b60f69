#pragma once

#include "MathLayout.h"

#include <array>

namespace pictures {

// What the integral column of the formula table says, row by row: the integral of each of
// the seven functions (indefinite for the first six, definite for the seventh), with the
// condition it holds under where there is one.
std::array<math::NodePtr, 7> integralColumnFormulas();

}  // namespace pictures
