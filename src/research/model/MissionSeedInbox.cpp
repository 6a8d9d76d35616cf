// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionSeedInbox.h"

#include <QStringList>

namespace tavlin {

// Words a radar seed as an English research prompt and holds at most one seed until it is taken.
// deliver replaces a seed still waiting, and take empties the inbox, so a second take returns
// nothing until the next delivery.
QString DailyRadarMissionSeed::preferredPrompt() const {
    QStringList sentences;
    sentences << QStringLiteral("Find a differentiated product direction in the ") +
                     (category.isEmpty() ? QStringLiteral("mobile app") : category) +
                     QStringLiteral(" market for ") + regionName + QLatin1Char('.');
    sentences << QStringLiteral("Radar evidence: ") + evidenceDigest;
    sentences << QStringLiteral("Reference app: ") + appName + QStringLiteral(" by ") + developer +
                     QLatin1Char('.');
    if (priceModelHint && !priceModelHint->isEmpty())
        sentences << QStringLiteral("Monetization hint: ") + *priceModelHint + QLatin1Char('.');
    sentences << QStringLiteral(
        "Prefer a niche that avoids a head-on clone of the reference app, and keep the first "
        "version small enough for a solo developer to ship.");
    return sentences.join(QLatin1Char(' '));
}

void MissionSeedInbox::deliver(const DailyRadarMissionSeed& seed) {
    // Compared before the assignment, which would make both sides equal. Delivering the same seed
    // twice raises the revision twice but emits pendingChanged once.
    const bool changed = pending_ != seed;
    pending_ = seed;
    ++revision_;
    if (changed)
        Q_EMIT pendingChanged();
    Q_EMIT revisionChanged(revision_);
}

std::optional<DailyRadarMissionSeed> MissionSeedInbox::take() {
    std::optional<DailyRadarMissionSeed> seed = std::move(pending_);
    // Moving from an optional leaves it engaged with a moved-from seed, so without the reset
    // pending() would still report one.
    pending_.reset();
    if (seed)
        Q_EMIT pendingChanged();
    return seed;
}

} // namespace tavlin
