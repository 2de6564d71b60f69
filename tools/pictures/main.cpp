// Draws the three pictures of the windows and writes them as 24-bit bitmaps:
//   qor_draw_pictures OUTPUT_DIRECTORY [--png]
// --png also writes a PNG of each picture beside it, for looking at them.

#include "BmpFile.h"
#include "FormulaTable.h"
#include "IntegralSignPicture.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: qor_draw_pictures OUTPUT_DIRECTORY [--png]\n");
        return 2;
    }
    const QDir output(arguments.at(1));
    const bool alsoPng = arguments.contains(QStringLiteral("--png"));

    QImage start;
    try {
        start = pictures::drawFormulaTable();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    const struct {
        const char* name;
        QImage image;
    } pictures[] = {
        {"formula-start", start},
        {"formula-calculator", pictures::formulaTableForCalculator(start)},
        {"integral-sign", pictures::drawIntegralSignPicture()},
    };

    for (const auto& picture : pictures) {
        const QString base = output.filePath(QString::fromLatin1(picture.name));
        if (!pictures::writeBmp24(picture.image, base + QStringLiteral(".bmp"))) {
            std::fprintf(stderr, "cannot write %s.bmp\n", qPrintable(base));
            return 1;
        }
        if (alsoPng)
            picture.image.save(base + QStringLiteral(".png"));
    }
    return 0;
}
