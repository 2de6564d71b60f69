#pragma once

#include <QFont>
#include <QString>

namespace forms {

// The real font that shows a face of the window descriptions, bold, at a size in points.
// "MS Sans Serif" and "Verdana", like any other face, are DejaVu Sans, the nearest in look that
// Debian ships, scalable so that every size keeps its own height.
QFont fontFor(const QString& face, qreal points);

}  // namespace forms
