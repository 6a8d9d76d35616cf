// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/MissionProductConstraint.h"

#include "research/discovery/MissionProductWordLists.h"
#include "research/discovery/MissionTermMatcher.h"
#include "research/model/MissionTextNormalizer.h"

#include <QStringList>
#include <algorithm>

namespace tavlin {
namespace {

// Folds loose constraint words into canonical names and tests a text for the signals of those
// names, reading both from fixed word tables. Names pass through normalized, which unifies the
// spelling, follows one alias and keeps the result only if productConstraintFromRaw knows it.
// matched starts from that list and hands each constraint's signal words to a term matcher, so a
// constraint counts as soon as one of its signals is found.
QString fromView(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// The numeric value of the enum is the row number, so a new constraint needs its row at the same
// position in the table. A value beyond the table makes at() throw.
const MissionProductWordLists::ConstraintSignals& rowOf(MissionProductConstraint constraint) {
    return MissionProductWordLists::constraintSignals.at(std::size_t(constraint));
}

} // namespace

QString rawValue(MissionProductConstraint constraint) {
    return fromView(rowOf(constraint).rawValue);
}

std::optional<MissionProductConstraint> productConstraintFromRaw(const QString& raw) {
    for (const MissionProductConstraint constraint : allMissionProductConstraints)
        if (raw == rawValue(constraint))
            return constraint;
    return std::nullopt;
}

std::vector<QString> signalWords(MissionProductConstraint constraint) {
    std::vector<QString> words;
    for (const std::u16string_view word : rowOf(constraint).signalWords)
        words.push_back(fromView(word));
    return words;
}

std::vector<QString> MissionProductConstraints::normalized(const std::vector<QString>& names) {
    std::vector<QString> kept;
    for (const QString& name : names) {
        QString key = MissionTextNormalizer::simplified(name).toLower();
        // Brings the word to the spelling of the alias table: "Buy Once" becomes "buy-once", which
        // the table turns into "one-time-purchase".
        key.replace(u'_', u'-').replace(u' ', u'-');
        key = key.trimmed();
        for (const auto& alias : MissionProductWordLists::constraintAliases)
            if (key == fromView(alias.alias)) {
                key = fromView(alias.rawValue);
                break;
            }
        // Canonical names without an alias row, such as "offline", pass this check unchanged. "buy
        // once" and "pay once" lead to the same name, which is kept once.
        if (productConstraintFromRaw(key) && std::find(kept.begin(), kept.end(), key) == kept.end())
            kept.push_back(key);
    }
    return kept;
}

std::vector<QString> MissionProductConstraints::matched(const QString& searchText,
                                                        const std::vector<QString>& constraints) {
    std::vector<QString> hits;
    for (const QString& name : normalized(constraints)) {
        // normalized returns only names that productConstraintFromRaw accepts, so the optional
        // holds a value here.
        const MissionTermMatcher signals(signalWords(*productConstraintFromRaw(name)),
                                         MissionMatchRule::wholePhrase);
        const std::vector<bool> found = signals.matches(searchText);
        if (std::find(found.begin(), found.end(), true) != found.end())
            hits.push_back(name);
    }
    return hits;
}

QString MissionProductConstraints::vocabulary() {
    QStringList names;
    for (const MissionProductConstraint constraint : allMissionProductConstraints)
        names.append(rawValue(constraint));
    return names.join(QStringLiteral(", "));
}

} // namespace tavlin
