#pragma once

// A small layout engine for printed formulas: text in upright or italic faces, exponents and
// limits in a smaller size, built-up fractions and tall integral signs, set on one line.

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace pictures::math {

enum class Face { Upright, Italic };

// How a formula is set; one value serves a whole line of the table.
struct Style {
    qreal textPixelSize = 16.0;
    qreal scriptScale = 0.7;      // exponents and limits against the text size
    qreal integralHeight = 45.0;  // ink height of an integral sign, in pixels
    qreal integralDrop = 0.0;     // how far integral signs stand below the axis, in pixels
    qreal fractionGap = 2.0;      // white between a fraction bar and its numerator or denominator
    qreal glueStretch = 0.0;      // extra pixels for each unit of stretch of the outermost spaces
    bool script = false;          // set at the smaller size

    QFont font(Face face) const;
    qreal pixelSize() const { return script ? textPixelSize * scriptScale : textPixelSize; }
    // Height above the baseline of the middle of fraction bars and integral signs.
    qreal axisHeight() const { return 0.32 * textPixelSize; }
    Style scripted() const;
    Style inner() const;  // inside a fraction: same size, spaces keep their natural width
};

// Width, and ink above and below the baseline.
struct Extent {
    qreal width = 0.0;
    qreal ascent = 0.0;
    qreal descent = 0.0;
};

class Node {
public:
    virtual ~Node() = default;
    virtual Extent extent(const Style& style) const = 0;
    // Draws the node with its baseline at origin.y() and its left edge at origin.x().
    virtual void draw(QPainter& painter, QPointF origin, const Style& style) const = 0;
};

using NodePtr = std::shared_ptr<const Node>;

NodePtr upright(const QString& text);
NodePtr italic(const QString& text);
NodePtr sequence(std::initializer_list<NodePtr> nodes);
NodePtr sequence(std::vector<NodePtr> nodes);
// White of `ems` (of the current size) that widens by `stretch` units when a line is justified.
NodePtr space(qreal ems, qreal stretch);
NodePtr fraction(NodePtr numerator, NodePtr denominator);
NodePtr superscript(NodePtr base, NodePtr exponent);
// Keeps the spaces inside `node` at their natural width when the line is justified.
NodePtr rigid(NodePtr node);
// Sets `node` at the text size where it would otherwise be set smaller, as an exponent or a limit.
NodePtr fullSize(NodePtr node);
NodePtr integralSign();
NodePtr integralSign(NodePtr lower, NodePtr upper);

// Spacing as in printed mathematics.
NodePtr thinSpace();                      // after a function name, before dz
NodePtr binary(const QString& symbol);    // + and − between terms
NodePtr relation(const QString& symbol);  // = and >
NodePtr wordSpace();                      // between the formula and its condition

}  // namespace pictures::math
