/*
 * Builds the seven formulas of the table's integral column as trees of layout nodes from
 * MathLayout. Small helpers in the unnamed namespace name the recurring pieces: italic letters,
 * upright function names followed by a thin space, operators with their spacing, differentials,
 * powers and a bracketed condition. With these, the public function reads as a row-by-row list.
 * The trees carry no size or position; they are measured and drawn later against a Style.
 */
#include "TableFormulas.h"

namespace pictures {
namespace {

using namespace math;

NodePtr up(const char* text) { return upright(QString::fromUtf8(text)); }
NodePtr it(const char* text) { return italic(QString::fromUtf8(text)); }
NodePtr z() { return it("z"); }
NodePtr n() { return it("n"); }
NodePtr t() { return it("t"); }
NodePtr pi() { return it("π"); }
NodePtr plus() { return binary(QStringLiteral("+")); }
// The minus sign here is set with binary spacing. A unary minus, such as the leading one in rows
// two and six, is set as a plain upright glyph so that it stays tight against its operand.
NodePtr minus() { return binary(QString::fromUtf8("−")); }
NodePtr equals() { return relation(QStringLiteral("=")); }
// The thin space comes before the d, so z dz reads as two factors. The d is italic like the
// variable that follows it.
NodePtr d(NodePtr variable) { return sequence({thinSpace(), it("d"), std::move(variable)}); }
// A function name and the space before its argument.
NodePtr fn(const char* name) { return sequence({up(name), thinSpace()}); }
NodePtr pow(NodePtr base, NodePtr exponent)
{
    return superscript(std::move(base), std::move(exponent));
}
// n − k in an exponent, set tight as exponents are.
NodePtr nLess(const char* k) { return sequence({n(), up("−"), up(k)}); }
// Unlike nLess, this version spaces its minus as a binary operator. It is used at the text size,
// in denominators and inside the parentheses of nMinusOneTimesPower.
NodePtr nMinusOne() { return sequence({n(), minus(), up("1")}); }
// (n − 1) zⁿ⁻¹
NodePtr nMinusOneTimesPower()
{
    return sequence({up("("), nMinusOne(), up(")"), thinSpace(), pow(z(), nLess("1"))});
}
// `inside` is taken by value so the brackets can be added to it in place, without a copy at the
// call site.
NodePtr condition(std::vector<NodePtr> inside)
{
    inside.insert(inside.begin(), up("("));
    inside.push_back(up(")"));
    // Only the bracketed part is wrapped in rigid. Any stretch in the word space before it stays
    // free, so justifying the line can widen the gap in front of the condition but not the spacing
    // inside it.
    return sequence({wordSpace(), rigid(sequence(std::move(inside)))});
}
// ∫ from 0 to π of f² nt dt. π is a lower-case letter: at the limits' size it would be
// 6 rows tall against the 8 of the 0 beneath the sign, and hard to read. At the text size
// it is as tall as the 0, and the same as the π of π / 2.
NodePtr squareOverHalfTurn(const char* f)
{
    return sequence({integralSign(up("0"), fullSize(pi())), pow(up(f), up("2")), thinSpace(), n(),
                     t(), d(t())});
}

}  // namespace

std::array<NodePtr, 7> integralColumnFormulas()
{
    // The rows follow the order of the header's list. Rows three, five and six end in a condition.
    // The seventh row joins two definite integrals and π / 2 with equals signs.
    return {
        sequence({integralSign(),
                  fn("csc"),
                  z(),
                  d(z()),
                  equals(),
                  fn("ln"),
                  fn("tan"),
                  fraction(z(), up("2")),
                  equals(),
                  fn("ln"),
                  up("("),
                  fn("csc"),
                  z(),
                  minus(),
                  fn("cot"),
                  z(),
                  up(")"),
                  equals(),
                  fraction(up("1"), up("2")),
                  thinSpace(),
                  fn("ln"),
                  fraction(sequence({up("1"), minus(), fn("cos"), z()}),
                           sequence({up("1"), plus(), fn("cos"), z()}))}),

        sequence({integralSign(),
                  pow(z(), n()),
                  thinSpace(),
                  fn("sin"),
                  z(),
                  d(z()),
                  equals(),
                  up("−"),
                  pow(z(), n()),
                  thinSpace(),
                  fn("cos"),
                  z(),
                  plus(),
                  n(),
                  thinSpace(),
                  integralSign(),
                  pow(z(), nLess("1")),
                  thinSpace(),
                  fn("cos"),
                  z(),
                  d(z())}),

        sequence({integralSign(), fraction(sequence({fn("sin"), z()}), pow(z(), n())), d(z()),
                  equals(), fraction(sequence({up("−"), fn("sin"), z()}), nMinusOneTimesPower()),
                  plus(), fraction(up("1"), nMinusOne()), thinSpace(), integralSign(),
                  fraction(sequence({fn("cos"), z()}), pow(z(), nLess("1"))), d(z()),
                  condition({n(), relation(QStringLiteral(">")), up("1")})}),

        sequence({integralSign(),
                  fraction(z(), sequence({pow(up("cos"), up("2")), thinSpace(), z()})), d(z()),
                  equals(), z(), thinSpace(), fn("tan"), z(), plus(), fn("ln"), fn("cos"), z()}),

        sequence({integralSign(), pow(up("tan"), n()), thinSpace(), z(), d(z()), equals(),
                  fraction(sequence({pow(up("tan"), nLess("1")), thinSpace(), z()}), nMinusOne()),
                  minus(), integralSign(), pow(up("tan"), nLess("2")), thinSpace(), z(), d(z()),
                  condition({n(), relation(QString::fromUtf8("≠")), up("1")})}),

        sequence({integralSign(), fraction(sequence({fn("cos"), z()}), pow(z(), n())), d(z()),
                  equals(), up("−"), fraction(sequence({fn("cos"), z()}), nMinusOneTimesPower()),
                  minus(), fraction(up("1"), nMinusOne()), thinSpace(), integralSign(),
                  fraction(sequence({fn("sin"), z()}), pow(z(), nLess("1"))), d(z()),
                  condition({n(), relation(QStringLiteral(">")), up("1")})}),

        sequence({squareOverHalfTurn("sin"), equals(), squareOverHalfTurn("cos"), equals(),
                  fraction(pi(), up("2")),
                  condition({it("n an integer,"), space(0.3, 0.0), n(),
                             relation(QString::fromUtf8("≠")), up("0")})}),
    };
}

}  // namespace pictures
