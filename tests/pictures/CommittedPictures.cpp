/*
 * Builds a picture's two paths from its name, one to the source-tree file and one to the
 * compiled-in resource, and loads the resource copy.
 */
#include "CommittedPictures.h"

namespace pictures::testing {

QString sourcePath(const PictureFile& picture)
{
    return QStringLiteral(QOR_PICTURES_SOURCE_DIR "/%1.bmp").arg(QLatin1String(picture.name));
}

QString resourcePath(const PictureFile& picture)
{
    return QStringLiteral(":/pictures/%1.bmp").arg(QLatin1String(picture.name));
}

QImage loadResource(const PictureFile& picture) { return QImage(resourcePath(picture)); }

}  // namespace pictures::testing
