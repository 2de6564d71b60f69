#pragma once

#include <QFont>
#include <QString>

namespace forms {

// The real font that stands for a face of the window descriptions, bold, at a size in points.
//
// "MS Sans Serif" is Wine's bitmap font of that name when it is installed and can show bold text
// at 9.75 and 13.5 points; otherwise, as with Debian's fonts-wine (one regular strike at 10
// points, so both sizes would come out alike and thin), it is DejaVu Sans. "Verdana", and any
// other face, is DejaVu Sans, the nearest in look that Debian ships.
QFont fontFor(const QString& face, qreal points);

// The family that fontFor picks for a face.
QString familyFor(const QString& face);

}  // namespace forms
