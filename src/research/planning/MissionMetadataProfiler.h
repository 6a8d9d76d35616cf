// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The official-metadata evidence of a set of competitors: one profile per app whose store lookup can be
// had (title, feature and update themes, age, price model, purchases, rating) and a digest of the themes
// and title words the rivals share. Fresh lookup metadata is used as it is; only what is missing is looked
// up, a few requests at a time with random pauses. In-app purchases are read in the China storefront only.

#include "core/Task.h"
#include "research/model/MissionCompetitor.h"
#include "research/model/MissionMetadataDigest.h"
#include "store/LookupMetadata.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <stop_token>
#include <vector>

namespace tavlin {

class LocalNLPEngine;
class LookupMetadataStore;
class TavlinOnlineAPIService;

class MissionMetadataProfiler {
public:
    // Themes are the phrases `engine` finds.
    MissionMetadataProfiler(int maxConcurrent, TavlinOnlineAPIService& service, LookupMetadataStore& metadata,
                            const LocalNLPEngine& engine);

    int maxConcurrent() const { return maxConcurrent_; }
    // Where the profiles' metadata is read from, and where the lookups for missing ones leave it.
    LookupMetadataStore& lookupMetadata() const { return *metadata_; }

    // Never fails; competitors without a numeric id or without metadata get no profile.
    Task<MissionMetadataDigest> profile(std::vector<MissionCompetitor> competitors, QString regionCode,
                                        std::stop_token token = {}) const;

    static MissionMetadataProfile makeProfile(const LookupMetadata& metadata,
                                              std::vector<MetadataPurchase> purchases, const QDateTime& now,
                                              const LocalNLPEngine& engine);
    // The first `limit` phrases of the text's first 4000 characters, without generic or repeated ones.
    static std::vector<QString> themes(const QString& text, std::size_t limit, const LocalNLPEngine& engine);
    // Whole days from `from` to `to` in the local calendar; 0 when negative.
    static std::int64_t days(const QDateTime& from, const QDateTime& to);
    // The words of a tagline, split at the title separators and spaces; the tagline itself when none is
    // two characters long.
    static std::vector<QString> titleKeywords(const QString& title);
    static MissionMetadataDigest aggregate(std::vector<MissionMetadataProfile> profiles);

private:
    Task<std::map<std::int64_t, LookupMetadata>>
    cachedMetadata(std::vector<std::int64_t> ids, QString regionCode, std::stop_token token) const;
    Task<void> fetchMetadata(std::vector<std::int64_t> ids, QString regionCode, std::stop_token token) const;
    Task<std::map<std::int64_t, std::vector<MetadataPurchase>>>
    purchases(std::vector<std::int64_t> ids, QString regionCode, std::stop_token token) const;

    int maxConcurrent_;
    TavlinOnlineAPIService* service_;
    LookupMetadataStore* metadata_;
    const LocalNLPEngine* engine_;
};

} // namespace tavlin
