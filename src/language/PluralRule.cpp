// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "language/PluralRule.h"

#include "core/Numbers.h"

#include <QRegularExpression>
#include <string_view>
#include <vector>

namespace tavlin {

// Turns the plural expression of a table's header into a tree of constant nodes and walks that
// tree for each count. fromHeader cuts the number of forms and the expression out of the header,
// the parser builds the tree, and formFor evaluates it and keeps the answer inside the range of
// forms. A null from a parser step travels up and makes the whole rule unreadable. Copies of a
// rule share one tree. A node's op views a literal in the parser, not the header text, so the tree
// outlives the text it came from.
struct PluralRule::Node {
    enum class Kind { count, number, unary, binary, conditional } kind = Kind::number;
    std::string_view op;
    qint64 value = 0;
    std::vector<std::shared_ptr<const Node>> operands;
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::shared_ptr<const Node>;

// A recursive descent over C's precedence levels, from the conditional down to a primary.
class Parser {
public:
    explicit Parser(std::string_view text)
        : text_(text) {}

    NodePtr parseAll() {
        NodePtr root = conditional();
        skipBlanks();
        // Text left over after a complete expression refuses the whole: "n 1" parses n, stops
        // before the 1 and gives null.
        return root && at_ == text_.size() ? root : nullptr;
    }

private:
    // Rows run from the loosest binding to the tightest. In a row the longer operator stands
    // first: were "<" tried before "<=", "n<=4" would lose its "<" and fail on "=4". Rows shorter
    // than six are padded with empty views, which binary() has to skip because take() matches an
    // empty token anywhere.
    static constexpr std::string_view levels[][6] = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"},
    };

    void skipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n'))
            ++at_;
    }

    // Blanks before the token are consumed even when it does not match; the token itself only when
    // it does. at_ never passes the end of the text, so substr gives a short or empty piece there
    // and does not throw.
    bool take(std::string_view token) {
        skipBlanks();
        if (text_.substr(at_, token.size()) != token)
            return false;
        at_ += token.size();
        return true;
    }

    // Both branches parse a full conditional again, so chains group to the right: "a ? 0 : b ? 1 :
    // 2" reads as a ? 0 : (b ? 1 : 2).
    NodePtr conditional() {
        NodePtr condition = binary(0);
        if (!condition || !take("?"))
            return condition;
        NodePtr yes = conditional();
        if (!yes || !take(":"))
            return nullptr;
        NodePtr no = conditional();
        if (!no)
            return nullptr;
        return std::make_shared<const Node>(Node{Node::Kind::conditional, {}, 0, {condition, yes, no}});
    }

    // Parses the operands one level tighter and folds each new one into `left`, which groups equal
    // operators to the left: "n-2-1" becomes (n-2)-1. Past the last row it hands over to unary().
    NodePtr binary(std::size_t level) {
        if (level == std::size(levels))
            return unary();
        NodePtr left = binary(level + 1);
        while (left) {
            std::string_view matched;
            for (std::string_view op : levels[level])
                if (!op.empty() && take(op)) {
                    matched = op;
                    break;
                }
            if (matched.empty())
                break;
            NodePtr right = binary(level + 1);
            if (!right)
                return nullptr;
            left = std::make_shared<const Node>(Node{Node::Kind::binary, matched, 0, {left, right}});
        }
        return left;
    }

    NodePtr unary() {
        if (take("!")) {
            NodePtr operand = unary();
            return operand ? std::make_shared<const Node>(Node{Node::Kind::unary, "!", 0, {operand}})
                           : nullptr;
        }
        if (take("(")) {
            NodePtr inner = conditional();
            return inner && take(")") ? inner : nullptr;
        }
        if (take("n"))
            return std::make_shared<const Node>(Node{Node::Kind::count, {}, 0, {}});
        skipBlanks();
        qint64 value = 0;
        const std::size_t start = at_;
        // Saturating steps keep an overlong number at the largest qint64 instead of overflowing.
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            value = saturatingAdd(saturatingMultiply<qint64>(value, 10), qint64(text_[at_++] - '0'));
        if (at_ == start)
            return nullptr;
        return std::make_shared<const Node>(Node{Node::Kind::number, {}, value, {}});
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Comparisons and logic give 0 or 1, as in C, so a rule such as "n != 1" is itself a form index: 0
// for one, 1 for the rest.
qint64 evaluate(const Node& node, qint64 n) {
    switch (node.kind) {
    case Node::Kind::count:
        return n;
    case Node::Kind::number:
        return node.value;
    case Node::Kind::unary:
        return !evaluate(*node.operands[0], n);
    case Node::Kind::conditional:
        return evaluate(*node.operands[0], n) ? evaluate(*node.operands[1], n)
                                              : evaluate(*node.operands[2], n);
    case Node::Kind::binary:
        break;
    }
    const qint64 a = evaluate(*node.operands[0], n);
    // Both logical operators are settled before the right operand is evaluated below, which keeps
    // C's short circuit.
    if (node.op == "&&")
        return a && evaluate(*node.operands[1], n);
    if (node.op == "||")
        return a || evaluate(*node.operands[1], n);
    const qint64 b = evaluate(*node.operands[1], n);
    if (node.op == "==")
        return a == b;
    if (node.op == "!=")
        return a != b;
    if (node.op == "<")
        return a < b;
    if (node.op == ">")
        return a > b;
    if (node.op == "<=")
        return a <= b;
    if (node.op == ">=")
        return a >= b;
    if (node.op == "+")
        return saturatingAdd(a, b);
    if (node.op == "-")
        return saturatingSubtract(a, b);
    if (node.op == "*")
        return saturatingMultiply(a, b);
    if (b == 0)
        return 0; // a broken rule never divides by zero
    return node.op == "/" ? a / b : a % b;
}

} // namespace

PluralRule::PluralRule() = default;

std::optional<PluralRule> PluralRule::fromHeader(const QByteArray& header) {
    // The multiline option lets the anchors match at any line of the header, as the rule stands
    // among other fields. The expression runs up to its semicolon or the end of the line.
    static const QRegularExpression line(
        QStringLiteral("^Plural-Forms:\\s*nplurals\\s*=\\s*(\\d+)\\s*;\\s*plural\\s*=([^;\\n]*);?\\s*$"),
        QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromUtf8(header));
    if (!match.hasMatch())
        return std::nullopt;
    // A number too large for int converts to 0, which the range check below refuses.
    const int count = match.captured(1).toInt();
    // The parser only views this string, so it has to be a named value that lives until parsing
    // ends.
    const std::string expression = match.captured(2).toStdString();
    NodePtr root = Parser(expression).parseAll();
    if (count < 1 || count > 6 || !root)
        return std::nullopt;
    PluralRule rule;
    rule.formCount_ = count;
    rule.expression_ = std::move(root);
    return rule;
}

// With the three-form rule quoted in the header file, 21 gives 0, 22 gives 1, and 11 gives 2,
// because 11%100 is 11 and 11%10 is below 2.
int PluralRule::formFor(qint64 count) const {
    if (!expression_)
        return count == 1 ? 0 : 1;
    // A negative count takes the form of its magnitude, -3 that of 3; the saturating subtraction
    // covers the smallest qint64, which has no positive counterpart. The English rule above takes
    // the count as it is, so -1 gets form 1.
    const qint64 form = evaluate(*expression_, count < 0 ? saturatingSubtract<qint64>(0, count) : count);
    // A result outside the range falls back to the last form, so callers can index a list of
    // formCount() forms with it.
    return form >= 0 && form < formCount_ ? int(form) : formCount_ - 1;
}

} // namespace tavlin
