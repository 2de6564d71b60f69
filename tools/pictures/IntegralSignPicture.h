#pragma once

#include <QImage>

namespace pictures {

// The calculator window's picture of the integral of f(z) dz from z1 to z2 followed by an
// equals sign, 177 × 180 pixels, grey only.
QImage drawIntegralSignPicture();

}  // namespace pictures
