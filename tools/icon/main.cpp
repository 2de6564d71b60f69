// Writes the program's icon: qor.ico with its three palette images, each image's data alone as the
// Windows resource script includes it, and a PNG for Linux desktops.
//
//     qor_icon_writer <directory>

#include "IcoFile.h"
#include "QorIcon.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: qor_icon_writer <directory>\n";
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    const QList<icon::IcoImage> images = icon::qorIconImages();

    bool written = writeFile(directory.filePath(QStringLiteral("qor.ico")),
                             icon::icoFileBytes(images));
    for (const icon::IcoImage& image : images)
        written = writeFile(directory.filePath(icon::resourceImageFileName(image)),
                            icon::iconImageBytes(image))
               && written;
    written = icon::desktopPicture().save(directory.filePath(QStringLiteral("qor.png"))) && written;
    return written ? 0 : 1;
}
