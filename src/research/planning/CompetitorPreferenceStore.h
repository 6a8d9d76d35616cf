// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Which scouted rivals the founder kept and which they deselected when confirming a mission's list,
// remembered across missions under a signature of the request's terms, newest first, at most 200 after a
// choice is recorded. GUI thread; kept in the user defaults under "tavlin.competitorPreferences" and read
// once, at creation. Stored data that cannot be read gives an empty store and is copied aside before the
// first write replaces it.

#include "platform/StoredRecord.h"
#include "research/model/CompetitorPreference.h"
#include "research/model/MissionTerms.h"

#include <QObject>
#include <optional>
#include <vector>

namespace tavlin {

class CompetitorPreferenceStore : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t capacity = 200;
    static inline const QString defaultsKey = QStringLiteral("tavlin.competitorPreferences");

    explicit CompetitorPreferenceStore(Defaults& defaults, QObject* parent = nullptr);

    // "g" and the first genre id, else "t:" and the first primary term lower-cased, else "none".
    static QString signature(const std::optional<MissionTerms>& terms);

    const std::vector<CompetitorPreference>& records() const { return records_; }
    std::size_t count(const std::optional<MissionTerms>& terms) const;
    CompetitorPreferenceSnapshot snapshot(const std::optional<MissionTerms>& terms) const;

    // The confirmed list: each competitor other than the anchor app is remembered as excluded when its id
    // is in `excludedIDs`, else as added, replacing what was remembered of it under the same signature.
    void recordGateA(const std::optional<MissionTerms>& terms,
                     const std::vector<MissionCompetitor>& competitors, const QSet<QString>& excludedIDs);
    void forget(const std::optional<MissionTerms>& terms);

Q_SIGNALS:
    // On a real change, and after every forget().
    void recordsChanged();

private:
    std::vector<CompetitorPreference> load();
    void persist();

    StoredRecord<std::vector<CompetitorPreference>> stored_;
    std::vector<CompetitorPreference> records_;
};

} // namespace tavlin
