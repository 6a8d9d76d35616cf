// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A string table's rule for choosing among the forms of a text with a count, as its header writes it:
// "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);".
// The expression is C's integer arithmetic, comparisons, logic and the conditional operator over n.

#include <QByteArray>
#include <memory>
#include <optional>

namespace tavlin {

class PluralRule {
public:
    struct Node;

    // English's rule: one form for 1, another for every other count.
    PluralRule();
    // Nothing when the header has no plural rule or it cannot be read.
    static std::optional<PluralRule> fromHeader(const QByteArray& header);

    int formCount() const { return formCount_; }
    // Always inside 0 ..< formCount().
    int formFor(qint64 count) const;

private:
    int formCount_ = 2;
    std::shared_ptr<const Node> expression_; // none: English's
};

} // namespace tavlin
