/*
 * Lays out and paints simple mathematical formulas as a tree of nodes that share one interface.
 * extent gives a node's width and its ascent above and descent below the baseline for a style;
 * draw paints it with its baseline origin at a point. Containers measure their children with
 * extent, place them from those numbers, then draw them there, so each node's extent and draw must
 * agree. The Style is passed down by value and changed on the way: inner removes glue stretch, and
 * scripted also marks script size. The free functions build nodes and common spacings.
 */
#include "MathLayout.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pictures::math {

QFont Style::font(Face face) const
{
    QFont result(QStringLiteral("DejaVu Serif"));
    // The pixel size is rounded to a whole number and kept at least 1.
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize()))));
    result.setItalic(face == Face::Italic);
    // With no hinting, greyscale antialiasing and no subpixel colour, outlines are placed as
    // designed and their ink is grey only.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias
                                                 | QFont::NoFontMerging));
    return result;
}

Style Style::scripted() const
{
    // Scripted text starts from inner, so exponents and limits never take stretch.
    Style result = inner();
    result.script = true;
    return result;
}

Style Style::inner() const
{
    Style result = *this;
    // With zero glueStretch, every Space inside keeps only its em width.
    result.glueStretch = 0.0;
    return result;
}

namespace {

class Text final : public Node {
public:
    Text(QString text, Face face)
        : text_(std::move(text))
        , face_(face)
    { }

    Extent extent(const Style& style) const override
    {
        const QFontMetricsF metrics(style.font(face_));
        const QRectF ink = metrics.tightBoundingRect(text_);
        // The width comes from the advance, while ascent and descent come from the tight ink box.
        // Qt's y grows downward, so the ascent is -top.
        return {metrics.horizontalAdvance(text_), -ink.top(), ink.bottom()};
    }

    void draw(QPainter& painter, QPointF origin, const Style& style) const override
    {
        painter.setFont(style.font(face_));
        painter.drawText(origin, text_);
    }

private:
    QString text_;
    Face face_;
};

class Space final : public Node {
public:
    Space(qreal ems, qreal stretch)
        : ems_(ems)
        , stretch_(stretch)
    { }

    Extent extent(const Style& style) const override
    {
        // For example, with a pixel size of 20 and a glueStretch of 2, space(0.22, 1.0) is 4.4 + 2
        // = 6.4 pixels wide.
        return {ems_ * style.pixelSize() + stretch_ * style.glueStretch, 0.0, 0.0};
    }

    void draw(QPainter&, QPointF, const Style&) const override { }

private:
    qreal ems_;
    qreal stretch_;
};

class Sequence final : public Node {
public:
    explicit Sequence(std::vector<NodePtr> nodes)
        : nodes_(std::move(nodes))
    { }

    Extent extent(const Style& style) const override
    {
        Extent total;
        for (const NodePtr& node : nodes_) {
            const Extent part = node->extent(style);
            // Widths add up, while ascent and descent take the largest of the children.
            total.width += part.width;
            total.ascent = std::max(total.ascent, part.ascent);
            total.descent = std::max(total.descent, part.descent);
        }
        return total;
    }

    void draw(QPainter& painter, QPointF origin, const Style& style) const override
    {
        for (const NodePtr& node : nodes_) {
            node->draw(painter, origin, style);
            // Each child starts where the previous one's advance ends.
            origin.rx() += node->extent(style).width;
        }
    }

private:
    std::vector<NodePtr> nodes_;
};

class Fraction final : public Node {
public:
    Fraction(NodePtr numerator, NodePtr denominator)
        : numerator_(std::move(numerator))
        , denominator_(std::move(denominator))
    { }

    Extent extent(const Style& style) const override
    {
        const Style inner = style.inner();
        const Extent top = numerator_->extent(inner);
        const Extent bottom = denominator_->extent(inner);
        const qreal barAbove = barTopAboveBaseline(style);
        // The ascent reaches from the baseline past the bar top and the gap to the numerator's
        // top. The descent reaches past the bar's bottom and the gap to the denominator's bottom.
        // The width is the wider part plus an overhang on each side.
        return {std::max(top.width, bottom.width) + 2 * overhang(style),
                barAbove + style.fractionGap + top.descent + top.ascent,
                -barAbove + barThickness + style.fractionGap + bottom.ascent + bottom.descent};
    }

    void draw(QPainter& painter, QPointF origin, const Style& style) const override
    {
        const Style inner = style.inner();
        const Extent top = numerator_->extent(inner);
        const Extent bottom = denominator_->extent(inner);
        const qreal width = std::max(top.width, bottom.width) + 2 * overhang(style);
        const qreal barTop = origin.y() - barTopAboveBaseline(style);

        // The bar is a filled rectangle in the pen colour rather than a stroked line.
        painter.fillRect(QRectF(origin.x(), barTop, width, barThickness), painter.pen().color());
        // The numerator is centred, with its baseline raised by its descent so its lowest ink ends
        // fractionGap above the bar.
        numerator_->draw(painter,
                         {origin.x() + (width - top.width) / 2,
                          barTop - style.fractionGap - top.descent},
                         inner);
        // The denominator's baseline is lowered by its ascent so its highest ink starts
        // fractionGap below the bar.
        denominator_->draw(painter,
                           {origin.x() + (width - bottom.width) / 2,
                            barTop + barThickness + style.fractionGap + bottom.ascent},
                           inner);
    }

private:
    static constexpr qreal barThickness = 1.0;

    // The bar lies on whole pixel rows so that it prints as one sharp line.
    static qreal barTopAboveBaseline(const Style& style)
    {
        // For example, an axis height of 5.3 gives round(5.8) = 6, so the bar fills one whole row
        // when origin.y is whole.
        return std::round(style.axisHeight() + barThickness / 2);
    }
    static qreal overhang(const Style& style) { return 0.12 * style.pixelSize(); }

    NodePtr numerator_;
    NodePtr denominator_;
};

class Superscript final : public Node {
public:
    Superscript(NodePtr base, NodePtr exponent)
        : base_(std::move(base))
        , exponent_(std::move(exponent))
    { }

    Extent extent(const Style& style) const override
    {
        const Extent base = base_->extent(style);
        const Extent exponent = exponent_->extent(style.scripted());
        // The exponent is measured in the scripted style and raised by raise(style), so it widens
        // the ascent only when its top rises above the base.
        return {base.width + kern(style) + exponent.width,
                std::max(base.ascent, raise(style) + exponent.ascent),
                std::max(base.descent, exponent.descent - raise(style))};
    }

    void draw(QPainter& painter, QPointF origin, const Style& style) const override
    {
        base_->draw(painter, origin, style);
        const qreal x = origin.x() + base_->extent(style).width + kern(style);
        exponent_->draw(painter, {x, origin.y() - raise(style)}, style.scripted());
    }

private:
    // The raise and the kern scale with the em, 0.42 and 0.04 of the pixel size.
    static qreal raise(const Style& style) { return 0.42 * style.pixelSize(); }
    static qreal kern(const Style& style) { return 0.04 * style.pixelSize(); }

    NodePtr base_;
    NodePtr exponent_;
};

// A node set in a style changed from the one around it.
class Restyled final : public Node {
public:
    using Change = Style (*)(const Style&);
    Restyled(NodePtr node, Change change)
        : node_(std::move(node))
        , change_(change)
    { }
    // extent and draw apply the same change, so the wrapped node measures as it paints.
    Extent extent(const Style& style) const override { return node_->extent(change_(style)); }
    void draw(QPainter& painter, QPointF origin, const Style& style) const override
    {
        node_->draw(painter, origin, change_(style));
    }

private:
    NodePtr node_;
    Change change_;
};

// The integral sign is the font's own glyph, enlarged to the wanted height, a little narrower
// than the font would make it, and centred on the axis unless the style drops it.
class IntegralSign final : public Node {
public:
    IntegralSign(NodePtr lower, NodePtr upper)
        : lower_(std::move(lower))
        , upper_(std::move(upper))
    { }

    Extent extent(const Style& style) const override
    {
        const QPainterPath sign = glyph(style);
        const QRectF bounds = sign.boundingRect();
        // Without limits, the width is the glyph's right edge plus 0.1 em.
        Extent result{bounds.right() + 0.1 * style.pixelSize(), -bounds.top(), bounds.bottom()};
        // Limits are laid out only when both are given; a single limit is ignored.
        if (lower_ && upper_) {
            const Style small = style.scripted();
            const Extent lower = lower_->extent(small);
            const Extent upper = upper_->extent(small);
            // The limits column begins just right of the sign, and the upper limit is moved right
            // by hookClearance.
            result.width = limitsLeft(bounds, style)
                         + std::max(lower.width, hookClearance + upper.width)
                         + 0.1 * style.pixelSize();
            result.ascent = std::max(result.ascent, -upperBaseline(bounds, upper) + upper.ascent);
            result.descent = std::max(result.descent, lowerBaseline(bounds, lower) + lower.descent);
        }
        return result;
    }

    void draw(QPainter& painter, QPointF origin, const Style& style) const override
    {
        // The head and foot of the sign fall on whole pixel rows, so that its ink is exactly
        // as tall as asked.
        const QRectF bounds = glyph(style).boundingRect();
        const qreal top = origin.y() + bounds.top();
        const QPointF snapped(origin.x(), origin.y() + std::round(top) - top);
        // For example, a glyph top at y 47.3 moves the whole sign up 0.3, onto row 47; with a
        // whole integralHeight, the foot also lands on a whole row.
        painter.fillPath(glyph(style).translated(snapped), painter.pen().color());
        if (lower_ && upper_) {
            const Style small = style.scripted();
            const qreal x = snapped.x() + limitsLeft(bounds, style);
            upper_->draw(painter,
                         {x + hookClearance,
                          snapped.y() + upperBaseline(bounds, upper_->extent(small))},
                         small);
            lower_->draw(painter, {x, snapped.y() + lowerBaseline(bounds, lower_->extent(small))},
                         small);
        }
    }

private:
    // The sign in coordinates relative to the baseline origin of the node.
    static QPainterPath glyph(const Style& style)
    {
        // The outline comes from a 200-pixel glyph and is then scaled, so its shape does not
        // depend on the small pixel size.
        QFont big(QStringLiteral("DejaVu Serif"));
        big.setPixelSize(200);
        big.setStyleStrategy(QFont::NoFontMerging);
        QPainterPath path;
        path.addText(0, 0, big, QString(QChar(0x222B)));
        const QRectF bounds = path.boundingRect();
        // Scaling by integralHeight over the glyph's height makes the outline exactly
        // integralHeight tall.
        const qreal scale = style.integralHeight / bounds.height();
        QTransform toPlace;
        // The transforms apply last first: move the bounds to (0, 0), scale, then place. The glyph
        // starts 0.05 em right of the origin, with its top half its height above the axis, lowered
        // by integralDrop.
        toPlace.translate(0.05 * style.pixelSize(),
                          -style.axisHeight() - style.integralHeight / 2 + style.integralDrop);
        constexpr qreal narrowing = 0.85;
        // The width is scaled by 0.85 of the height's factor.
        toPlace.scale(scale * narrowing, scale);
        toPlace.translate(-bounds.left(), -bounds.top());
        return toPlace.map(path);
    }

    // The head of the sign hooks over to the right, so the upper limit stands this many pixels
    // further right than the lower one, with a column of white between it and the hook.
    static constexpr qreal hookClearance = 2.0;

    static qreal limitsLeft(const QRectF& sign, const Style& style)
    {
        // The limits start 0.02 em right of the sign's right edge.
        return sign.right() + 0.02 * style.pixelSize();
    }
    // The upper limit's ink reaches just above the head of the sign, the lower one's just below its
    // foot.
    static qreal upperBaseline(const QRectF& sign, const Extent& upper)
    {
        // The upper limit's ink top ends up one pixel above the sign's top.
        return sign.top() - 1.0 + upper.ascent;
    }
    static qreal lowerBaseline(const QRectF& sign, const Extent& lower)
    {
        // The lower limit's ink bottom ends up one pixel below the sign's foot.
        return sign.bottom() + 1.0 - lower.descent;
    }

    NodePtr lower_;
    NodePtr upper_;
};

}  // namespace

NodePtr upright(const QString& text) { return std::make_shared<Text>(text, Face::Upright); }
NodePtr italic(const QString& text) { return std::make_shared<Text>(text, Face::Italic); }
NodePtr sequence(std::initializer_list<NodePtr> nodes)
{
    return sequence(std::vector<NodePtr>(nodes));
}
NodePtr sequence(std::vector<NodePtr> nodes)
{
    return std::make_shared<Sequence>(std::move(nodes));
}
NodePtr space(qreal ems, qreal stretch) { return std::make_shared<Space>(ems, stretch); }

NodePtr fraction(NodePtr numerator, NodePtr denominator)
{
    return std::make_shared<Fraction>(std::move(numerator), std::move(denominator));
}

NodePtr superscript(NodePtr base, NodePtr exponent)
{
    return std::make_shared<Superscript>(std::move(base), std::move(exponent));
}

NodePtr rigid(NodePtr node)
{
    // Its contents take no glue stretch, even inside stretched text.
    return std::make_shared<Restyled>(std::move(node),
                                      [](const Style& style) { return style.inner(); });
}

NodePtr fullSize(NodePtr node)
{
    // The script flag is cleared while glueStretch is kept, so the node is set at full size inside
    // a script.
    return std::make_shared<Restyled>(std::move(node), [](const Style& style) {
        Style unscripted = style;
        unscripted.script = false;
        return unscripted;
    });
}

// A bare sign, measured and drawn without limits.
NodePtr integralSign() { return std::make_shared<IntegralSign>(nullptr, nullptr); }

NodePtr integralSign(NodePtr lower, NodePtr upper)
{
    return std::make_shared<IntegralSign>(std::move(lower), std::move(upper));
}

// The spacings widen in steps: thin 0.17 em with stretch 0.5, binary 0.22 em, relation 0.28 em and
// word 0.8 em, with stretches 1, 2 and 3. Raising glueStretch therefore widens gaps around
// relations and between words fastest.
NodePtr thinSpace() { return space(0.17, 0.5); }
NodePtr binary(const QString& symbol)
{
    return sequence({space(0.22, 1.0), upright(symbol), space(0.22, 1.0)});
}
NodePtr relation(const QString& symbol)
{
    return sequence({space(0.28, 2.0), upright(symbol), space(0.28, 2.0)});
}
NodePtr wordSpace() { return space(0.8, 3.0); }

}  // namespace pictures::math
