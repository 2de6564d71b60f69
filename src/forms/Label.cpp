#include "Label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace forms {

namespace {

// A caption too wide for a box-keeping label shrinks a pixel at a time (three quarters of a point
// at 96 dots an inch; text is drawn at whole pixel sizes anyway), down to 9.75 points (13 pixels),
// the size of the windows' own font, at which digits still stand about 9.5 pixels tall and 16
// characters of a number fit a box 145 pixels wide.
constexpr qreal shrinkStep = 0.75;
constexpr qreal smallestShrunkSize = 9.75;

}  // namespace

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);  // QLabel would otherwise indent the text of a framed label
    setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& text)
{
    caption = text;
    refresh();
}

void Label::setFitsText(bool fits)
{
    fitting = fits;
    refresh();
}

void Label::setBorder(bool single)
{
    setFrameStyle(single ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
    refresh();
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        refresh();
}

// A plain frame is drawn in the palette's text colour, so a blue caption would get a blue
// border: the frame is given the palette's Shadow colour instead, the dark colour of frames,
// which the colours set on a control leave alone.
void Label::initStyleOption(QStyleOptionFrame* option) const
{
    QLabel::initStyleOption(option);
    option->palette.setColor(QPalette::WindowText, palette().color(QPalette::Shadow));
}

// Draws as QLabel draws plain text, but in the caption's font. A shrunk caption keeps the baseline
// of the label's own font, so that it stands on the line a caption of full size stands on.
void Label::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(shownFont);
    const int baselineShift = QFontMetrics(font()).ascent() - QFontMetrics(shownFont).ascent();
    style()->drawItemText(&painter, contentsRect().adjusted(0, baselineShift, 0, 0),
                          static_cast<int>(alignment()) | Qt::TextSingleLine, palette(),
                          isEnabled(), text(), foregroundRole());
}

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (!fitting)
        refresh();
}

void Label::refresh()
{
    const int frame = frameWidth();
    if (fitting) {
        shownFont = font();
        const QFontMetrics metrics(shownFont);
        setText(caption);
        setToolTip({});
        resize(metrics.horizontalAdvance(caption) + 2 * frame, metrics.height() + 2 * frame);
        return;
    }
    shownFont = fontFittingTheBox();
    const QString shown = QFontMetrics(shownFont).elidedText(caption, Qt::ElideRight,
                                                             contentsRect().width());
    setText(shown);
    setToolTip(shown == caption ? QString() : caption);
    update();  // the font may have changed where the text did not
}

// The label's font at the largest size, from its own down to the smallest shrunk size, at which
// the caption fits inside the border; the smallest size when it fits at none.
QFont Label::fontFittingTheBox() const
{
    const qreal room = contentsRect().width();
    const qreal ownSize = font().pointSizeF();  // -1 for a font sized in pixels: never shrunk
    const int steps = ownSize > smallestShrunkSize
                        ? static_cast<int>((ownSize - smallestShrunkSize) / shrinkStep)
                        : 0;
    QFont fitted = font();
    for (int step = 0; step <= steps; ++step) {
        if (step > 0)
            fitted.setPointSizeF(ownSize - step * shrinkStep);
        if (QFontMetricsF(fitted).horizontalAdvance(caption) <= room)
            break;
    }
    return fitted;
}

}  // namespace forms
