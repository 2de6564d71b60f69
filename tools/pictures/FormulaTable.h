#pragma once

#include <QImage>

namespace pictures {

// The table of the seven functions and their integrals as the start window shows it,
// 678 × 525 pixels, grey only.
QImage drawFormulaTable();

// The calculator window's copy, 695 × 523 pixels: the same table moved 7 pixels right and
// 3 up, with a grey line down the left edge.
QImage formulaTableForCalculator(const QImage& startCopy);

}  // namespace pictures
