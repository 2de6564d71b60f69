#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace forms {
namespace {

const QString msSansSerif = QStringLiteral("MS Sans Serif");
const QString dejaVuSans = QStringLiteral("DejaVu Sans");
const QString wineMsSansSerifFile = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

// The sizes the windows use, rounded to the whole points of a bitmap font's strikes.
bool hasBoldAtWindowSizes(const QString& family)
{
    const QString bold = QStringLiteral("Bold");
    if (!QFontDatabase::styles(family).contains(bold))
        return false;
    if (QFontDatabase::isSmoothlyScalable(family, bold))
        return true;
    const QList<int> sizes = QFontDatabase::pointSizes(family, bold);
    return sizes.contains(10) && sizes.contains(14);
}

QString chooseMsSansSerif()
{
    int loaded = -1;
    if (!QFontDatabase::families().contains(msSansSerif) && QFile::exists(wineMsSansSerifFile))
        loaded = QFontDatabase::addApplicationFont(wineMsSansSerifFile);
    if (QFontDatabase::families().contains(msSansSerif) && hasBoldAtWindowSizes(msSansSerif))
        return msSansSerif;
    // A font we loaded but do not use must not catch requests for its family elsewhere.
    if (loaded >= 0)
        QFontDatabase::removeApplicationFont(loaded);
    return dejaVuSans;
}

}  // namespace

QString familyFor(const QString& face)
{
    if (face.compare(msSansSerif, Qt::CaseInsensitive) != 0)
        return dejaVuSans;
    // Loading and measuring a font file is done once per run; every control asks.
    static const QString chosen = chooseMsSansSerif();
    return chosen;
}

QFont fontFor(const QString& face, qreal points)
{
    QFont font(familyFor(face));
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace forms
