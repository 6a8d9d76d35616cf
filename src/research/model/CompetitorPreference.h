// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A rival the user kept or deselected when confirming a mission's list, remembered under the signature of
// the request's terms, and the choices that apply to one request.

#include "research/model/MissionCompetitor.h"

#include <QDateTime>
#include <QSet>
#include <QUuid>

namespace tavlin {

struct CompetitorPreference {
    enum class Polarity { excluded, added };
    BOOST_DESCRIBE_NESTED_ENUM(Polarity, excluded, added)

    QUuid id;
    QString signature; // "none", "g" and a genre id, or "t:" and a lower-cased term
    Polarity polarity = Polarity::excluded;
    MissionCompetitor competitor; // as it was scouted, complete
    QDateTime createdAt;

    friend bool operator==(const CompetitorPreference&, const CompetitorPreference&) = default;
};

BOOST_DESCRIBE_STRUCT(CompetitorPreference, (), (id, signature, polarity, competitor, createdAt))

struct CompetitorPreferenceSnapshot {
    QSet<QString> excludedIDs;                       // app ids the user deselected
    std::vector<MissionCompetitor> addedCompetitors; // in the store's record order

    // The competitors whose app id was not excluded, in order.
    std::vector<MissionCompetitor> removingBlocked(const std::vector<MissionCompetitor>& competitors) const;
    // The competitors followed by the added ones not yet among them, exactly as stored, while fewer than
    // `limit` are listed.
    std::vector<MissionCompetitor> filling(const std::vector<MissionCompetitor>& competitors,
                                           std::size_t limit) const;
};

} // namespace tavlin
