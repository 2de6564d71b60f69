/*
 * Every face yields the same bold font, and only the size varies; italic, underline and strike-out
 * are always off.
 */
#include "Fonts.h"

namespace forms {

QFont fontFor(const QString& /*face*/, qreal points)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace forms
