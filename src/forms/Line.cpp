/*
 * Sizes and places a child widget to just cover a line and its round caps, then paints that line
 * inside it, so the line needs no painting by its window.
 */
#include "Line.h"

#include <QPainter>
#include <QPalette>

namespace forms {

Line::Line(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::setLine(const QLine& ends, int width, std::optional<QColor> colour)
{
    windowEnds = ends;
    penWidth = width;
    penColour = colour;
    // The widget covers the line with its round caps, and nothing more.
    const int reach = (width + 1) / 2;
    // For width 3 the reach is 2, so a line from (10,10) to (30,10) gets the box from (8,8) to
    // (32,12).
    setGeometry(QRect(ends.p1(), ends.p2()).normalized().adjusted(-reach, -reach, reach, reach));
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = penColour.value_or(palette().color(QPalette::WindowText));
    painter.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::RoundCap));
    // The ends are kept in window coordinates; shifting them by -pos() maps them into this widget.
    painter.drawLine(windowEnds.translated(-pos()));
}

}  // namespace forms
