// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What a research request is about: its search vocabulary, the kind of research asked for and the app it
// names. Values that live only in memory, handed from planning to competitor discovery.

#include <QString>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(MissionIntent, specificProduct, nicheHunting, benchmarkHunting)

// The kind of research the request's words ask for: nicheHunting when more niche words than benchmark
// words occur in it (each word counted once), benchmarkHunting otherwise. Never specificProduct, which only
// a named app gives. Traditional Chinese is folded to Simplified on both sides before matching.
MissionIntent detectMissionIntent(const QString& request);

struct MissionTerms {
    std::vector<QString> primaryTerms;
    std::vector<QString> broadTerms;
    std::vector<std::int64_t> genreIDs;
    std::vector<QString> suggestedRegions; // lower-case storefront codes
    MissionIntent intent = MissionIntent::benchmarkHunting;
    std::vector<QString> excludeTraits;      // noise words that veto an unrelated rival
    std::vector<QString> productConstraints; // product-form tags

    // The primary terms, then the broad ones, trimmed and lower-cased, without blanks or repeats, at most
    // `limit` (at least 1).
    std::vector<QString> searchTerms(std::size_t limit) const;

    friend bool operator==(const MissionTerms&, const MissionTerms&) = default;
};

struct MissionAnchorHint {
    QString appName;
    std::optional<QString> developer;

    // "Pixel Notes · Acme Labs", or the app name alone without a developer.
    QString displayText() const;

    friend bool operator==(const MissionAnchorHint&, const MissionAnchorHint&) = default;
};

} // namespace tavlin
