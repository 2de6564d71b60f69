#include "Label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyleOptionFrame>

namespace forms {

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

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (!fitting)
        refresh();
}

void Label::refresh()
{
    const QFontMetrics metrics(font());
    const int frame = frameWidth();
    if (fitting) {
        setText(caption);
        setToolTip({});
        resize(metrics.horizontalAdvance(caption) + 2 * frame, metrics.height() + 2 * frame);
        return;
    }
    const QString shown = metrics.elidedText(caption, Qt::ElideRight, contentsRect().width());
    setText(shown);
    setToolTip(shown == caption ? QString() : caption);
}

}  // namespace forms
