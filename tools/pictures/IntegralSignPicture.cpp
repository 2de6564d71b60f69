#include "IntegralSignPicture.h"

#include "CrispText.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace pictures {
namespace {

constexpr QSize pictureSize(177, 180);

// The sign is drawn coarsely and enlarged without smoothing, so that it shows in blocks
// two pixels wide and four high.
constexpr QRect signArea(QPoint(38, 37), QPoint(75, 140));
constexpr QSize blockSize(2, 4);
constexpr int signGrey = 4;
// A light line lies over the hook, as wide as the hook.
constexpr int hookShadowGrey = 192;
constexpr int hookWidth = 10;

// Texts: bold, unsmoothed, lower-case letters 11 rows high, ascenders and digits 16, and
// parentheses reaching 5 rows below the line.
QFont textFont() { return crispFont(21, 80, true); }
constexpr int parenthesisHeight = 21;
constexpr int parenthesisDepth = 5;

const PlacedLine texts[] = {
    {"z2", 84, 102, 37},
    {"z1", 32, 49, 166},
    {"f(z) dz", 76, 134, 92},
};

constexpr QRect equalsBars[] = {QRect(QPoint(155, 83), QPoint(171, 84)),
                                QRect(QPoint(155, 88), QPoint(171, 89))};

QImage coarseSign()
{
    const QSize coarse(signArea.width() / blockSize.width(),
                       signArea.height() / blockSize.height());
    QFont font = crispFont(200, 100, true);
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(QChar(0x222B)));
    const QRectF bounds = glyph.boundingRect();

    // The glyph is thickened by a stroke round its outline, then fitted into the coarse grid.
    constexpr qreal thickening = 1.8;
    QTransform fit;
    fit.translate(thickening / 2, thickening / 2);
    fit.scale((coarse.width() - thickening) / bounds.width(),
              (coarse.height() - thickening) / bounds.height());
    fit.translate(-bounds.left(), -bounds.top());
    const QPainterPath placed = fit.map(glyph);
    QPainterPathStroker stroker;
    stroker.setWidth(thickening);

    QImage image(coarse, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QColor ink(signGrey, signGrey, signGrey);
    painter.fillPath(placed, ink);
    painter.fillPath(stroker.createStroke(placed), ink);
    return image;
}

}  // namespace

QImage drawIntegralSignPicture()
{
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.drawImage(signArea, coarseSign().scaled(signArea.size(), Qt::IgnoreAspectRatio,
                                                        Qt::FastTransformation));
        painter.fillRect(QRect(signArea.right() - hookWidth + 1, signArea.top() - 1, hookWidth, 1),
                         QColor(hookShadowGrey, hookShadowGrey, hookShadowGrey));
        for (const QRect& bar : equalsBars)
            painter.fillRect(bar, Qt::black);
    }
    const CrispLineStyle style{textFont(),
                               sizedToHeight(textFont(), QStringLiteral("("), parenthesisHeight),
                               parenthesisDepth, textFont(), 0};
    for (const PlacedLine& text : texts)
        drawPlacedLine(picture, style, text);
    return picture.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace pictures
