// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionLaunchDigest.h"

#include "core/Format.h"
#include "core/JsonCodec.h"
#include "core/Text.h"
#include "language/Localized.h"

#include <algorithm>

namespace tavlin {

// Narrows a digest of launch signals to those that mention given terms, and turns signals into
// prompt lines. Both filtered and evidenceLines read a const digest and return new values, so the
// shared empty digest can be handed out by reference. Feed names come in two forms: sourceLabel
// keeps one fixed text for prompt lines, while unreadNote puts the name through localization for
// the screen.
QString MissionLaunchSignal::sourceLabel(Source source) {
    return source == Source::hackerNews ? QStringLiteral("Hacker News") : QStringLiteral("Product Hunt");
}

QString MissionLaunchSignal::unreadNote(Source source) {
    const QString name = source == Source::hackerNews ? localized("Hacker News") : localized("Product Hunt");
    return formatLocalized(localized("%@ could not be read right now."), name);
}

const MissionLaunchDigest& MissionLaunchDigest::empty() {
    static const MissionLaunchDigest digest;
    return digest;
}

MissionLaunchDigest MissionLaunchDigest::filtered(const std::vector<QString>& terms) const {
    QStringList needles;
    for (const QString& term : terms)
        if (QString needle = term.trimmed().toLower(); graphemeCount(needle) >= 2)
            needles.append(std::move(needle));
    // Copied before any matching, so even a result without signals still tells a feed that failed
    // from one with no match.
    MissionLaunchDigest kept{{}, unreadSources};
    if (needles.isEmpty())
        return kept;
    for (const MissionLaunchSignal& signal : signals) {
        // The space keeps the title's last word from fusing with the summary's first. Matching is
        // by substring: "art" also keeps "Smart Home".
        const QString text = (signal.title + u' ' + signal.summary).toLower();
        if (std::any_of(needles.begin(), needles.end(),
                        [&](const QString& needle) { return text.contains(needle); }))
            kept.signals.push_back(signal);
    }
    return kept;
}

QStringList MissionLaunchDigest::evidenceLines(std::size_t limit) const {
    QStringList lines;
    for (std::size_t index = 0; index < std::min(limit, signals.size()); ++index) {
        const MissionLaunchSignal& signal = signals[index];
        QStringList facts{signal.title};
        // Tests presence, not value: a stored 0 still prints "0 points", while an absent count
        // prints nothing.
        if (signal.points)
            facts.append(format(u"%lld points", *signal.points));
        if (signal.commentCount)
            facts.append(format(u"%lld comments", *signal.commentCount));
        if (!signal.summary.isEmpty())
            facts.append(signal.summary);
        lines.append(
            format(u"- [%@] %@", MissionLaunchSignal::sourceLabel(signal.source), facts.join(u" — ")));
    }
    return lines;
}

TAVLIN_JSON_INSTANTIATE(MissionLaunchDigest);

} // namespace tavlin
