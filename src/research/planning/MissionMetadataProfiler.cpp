// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/planning/MissionMetadataProfiler.h"

#include "core/BoundedGroup.h"
#include "core/Clock.h"
#include "core/Format.h"
#include "core/Offload.h"
#include "core/Random.h"
#include "core/Text.h"
#include "nlp/LocalNLPEngine.h"
#include "nlp/NLPGenericTerms.h"
#include "store/AppLookup.h"
#include "store/AppNameFormatter.h"
#include "store/InAppPurchase.h"
#include "store/LookupMetadataStore.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"

#include <QSet>
#include <algorithm>
#include <map>

namespace tavlin {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Builds a profile for each competitor from its store metadata and condenses the profiles into one
// digest of shared and rival-specific themes. Cached metadata is read first, only the gaps are
// requested, and the cache is then read again, since the lookups hand nothing back directly.
// Purchases are fetched last, for apps that have metadata. The slow text work then runs on the
// pool, on data it owns and with one common time. A failed lookup or purchase request costs that
// app its data and not the whole digest.
constexpr qsizetype phraseTextLimit = 4000;
constexpr std::size_t featureThemeLimit = 10;
constexpr std::size_t updateThemeLimit = 6;
// The comparison is strict: 365 days since the last update is not yet dormant, 366 is.
constexpr std::int64_t dormantAfterDays = 365;
constexpr std::size_t purchaseLimit = 6;
constexpr auto lookupTimeout = 20s;
// After every few requests a random pause, so that the store sees no burst.
Task<void> pauseAWhile(std::stop_token token) {
    return sleepFor(std::chrono::milliseconds(Random::shared().uniformInt(300, 800)), token);
}

// The space is left out on purpose of this list: titleKeywords splits on it separately within each
// piece.
constexpr char16_t titleSeparators[] = u"、,，|｜/／·•;；&+＆\n";

// A code that is not recognized is still wrapped as a region and passed on instead of being
// rejected.
QString normalizedRegion(const QString& code) {
    return StoreRegion::of(code).value_or(StoreRegion(code)).code();
}

// Counts texts by their lower-cased trimmed form and shows each by the first form met.
class Counter {
public:
    // Generic words and texts under two UTF-16 units are dropped here, so they can't appear in any
    // ranking.
    void add(const QString& text) {
        const QString trimmed = text.trimmed();
        if (trimmed.size() < 2 || NLPGenericTerms::isGeneric(trimmed))
            return;
        const QString key = trimmed.toLower();
        ++counts_[key];
        // try_emplace keeps the first spelling: "Sleep" followed by "sleep" counts two and is
        // shown as "Sleep".
        labels_.try_emplace(key, trimmed);
    }

    // `minimum` is inclusive, and the limit is applied after sorting, so the texts cut off are the
    // ones with the lowest counts.
    std::vector<QString> ranked(int minimum, std::size_t limit) const {
        std::vector<std::pair<QString, int>> kept;
        for (const auto& [key, count] : counts_)
            if (count >= minimum)
                kept.emplace_back(key, count);
        // The map is in key order already, so a stable sort by count leaves equal counts by key.
        std::stable_sort(kept.begin(), kept.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<QString> labels;
        for (const auto& entry : kept) {
            if (labels.size() >= limit)
                break;
            // `at` can't throw, because `add` puts every counted key in both maps.
            labels.push_back(labels_.at(entry.first));
        }
        return labels;
    }

    // The texts met exactly `count` times, in key order.
    std::vector<QString> withCount(int count, std::size_t limit) const {
        std::vector<QString> labels;
        for (const auto& [key, seen] : counts_) {
            if (labels.size() >= limit)
                break;
            if (seen == count)
                labels.push_back(labels_.at(key));
        }
        return labels;
    }

private:
    std::map<QString, int> counts_;
    std::map<QString, QString> labels_;
};

// Adds each text once per profile: a theme repeated inside one listing counts once.
void addOnce(Counter& counter, QSet<QString>& seen, const std::vector<QString>& texts) {
    // `seen` belongs to one profile and must be fresh for the next. With a set shared by all
    // profiles no count could rise above one, and nothing would be found to be shared.
    for (const QString& text : texts) {
        const QString key = text.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        counter.add(text);
    }
}

} // namespace

// The three services are kept as pointers and must outlive the profiler, its copies and its
// running tasks.
MissionMetadataProfiler::MissionMetadataProfiler(int maxConcurrent, TavlinOnlineAPIService& service,
                                                 LookupMetadataStore& metadata, const LocalNLPEngine& engine)
    : maxConcurrent_(maxConcurrent)
    , service_(&service)
    , metadata_(&metadata)
    , engine_(&engine) {}

// Returns the empty digest when no competitor has a usable numeric ID or when no metadata can be
// found even after the lookups.
Task<MissionMetadataDigest> MissionMetadataProfiler::profile(std::vector<MissionCompetitor> competitors,
                                                             QString regionCode,
                                                             std::stop_token token) const {
    const std::vector<std::int64_t> ids = numericAppIds(competitors);
    if (ids.empty())
        co_return MissionMetadataDigest::empty();

    auto cached = co_await cachedMetadata(ids, regionCode, token);
    std::vector<std::int64_t> missing;
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(missing),
                 [&](std::int64_t id) { return !cached.contains(id); });
    if (!missing.empty()) {
        co_await fetchMetadata(missing, normalizedRegion(regionCode), token);
        // The lookup results become visible only through this second read. `merge` overwrites
        // nothing, as the IDs asked for are just those that `cached` lacks.
        cached.merge(co_await cachedMetadata(missing, regionCode, token));
    }
    if (cached.empty())
        co_return MissionMetadataDigest::empty();

    // An app without metadata gets no profile, so asking for its purchases would waste a request.
    std::vector<std::int64_t> cachedIds;
    for (const auto& entry : cached)
        cachedIds.push_back(entry.first);
    auto purchaseLists = co_await purchases(cachedIds, regionCode, token);

    // The time is read once, so the ages of all profiles are measured against the same moment.
    const QDateTime now = Clock::shared().now();
    // The lambda owns its data, so the work on the pool does not depend on this coroutine's
    // locals. The engine is captured as a pointer and has to stay alive until the work is done.
    co_return co_await offload(token, [ids, cached = std::move(cached),
                                       purchaseLists = std::move(purchaseLists), now, engine = engine_] {
        std::vector<MissionMetadataProfile> profiles;
        // Walking `ids` instead of the map keeps the profiles in the order of the ID list; the map
        // would sort them by number.
        for (const std::int64_t id : ids) {
            const auto found = cached.find(id);
            if (found == cached.end())
                continue;
            const auto bought = purchaseLists.find(id);
            profiles.push_back(
                makeProfile(found->second,
                            bought == purchaseLists.end() ? std::vector<MetadataPurchase>{} : bought->second,
                            now, *engine));
        }
        return aggregate(std::move(profiles));
    });
}

Task<std::map<std::int64_t, LookupMetadata>>
MissionMetadataProfiler::cachedMetadata(std::vector<std::int64_t> ids, QString regionCode,
                                        std::stop_token token) const {
    const auto entries = co_await metadata_->metadata(std::move(ids), std::move(regionCode), token);
    std::map<std::int64_t, LookupMetadata> byId;
    // If the store returns several entries for one app, the first one wins.
    for (const LookupMetadata& entry : entries)
        byId.try_emplace(entry.appId, entry);
    co_return byId;
}

Task<void> MissionMetadataProfiler::fetchMetadata(std::vector<std::int64_t> ids, QString regionCode,
                                                  std::stop_token token) const {
    // A concurrency below one switches the requests off, and the digest is then built from cached
    // metadata alone.
    if (maxConcurrent_ < 1)
        co_return;
    TavlinOnlineAPIService* service = service_;
    co_await boundedMap(
        std::move(ids), maxConcurrent_, token,
        [service, regionCode](std::int64_t id, std::stop_token stop) -> Task<bool> {
            // Everything is caught inside the task of the single app, so one failure can't end the
            // lookups of the others.
            try {
                co_await service->lookup(id, StoreRegion(regionCode), lookupTimeout, stop);
            } catch (...) {
                // The app simply stays without metadata.
            }
            // The value carries no meaning: the results of this map are not read, and a failed
            // lookup returns true as well.
            co_return true;
        },
        pauseAWhile);
}

Task<std::map<std::int64_t, std::vector<MetadataPurchase>>>
MissionMetadataProfiler::purchases(std::vector<std::int64_t> ids, QString regionCode,
                                   std::stop_token token) const {
    std::map<std::int64_t, std::vector<MetadataPurchase>> lists;
    // Purchases are read for the cn storefront alone; elsewhere the map stays empty, and the
    // profiles get empty lists.
    if (regionCode.toLower() != u"cn"_s || ids.empty() || maxConcurrent_ < 1)
        co_return lists;
    TavlinOnlineAPIService* service = service_;
    const QString region = normalizedRegion(regionCode);
    // `ids` is copied here, not moved, because the loop below still needs it to pair each list
    // with its app by index.
    const std::vector<std::vector<MetadataPurchase>> listed = co_await boundedMap(
        ids, maxConcurrent_, token,
        [service, region](std::int64_t id, std::stop_token stop) -> Task<std::vector<MetadataPurchase>> {
            std::vector<MetadataPurchase> purchases;
            try {
                const auto found = co_await service->inAppPurchases(id, StoreRegion(region), stop);
                for (const InAppPurchase& purchase : found) {
                    if (purchases.size() >= purchaseLimit)
                        break;
                    purchases.push_back({purchase.name, purchase.price});
                }
            } catch (...) {
                // A page that can't be read lists no purchases.
            }
            co_return purchases;
        },
        pauseAWhile);
    for (std::size_t index = 0; index < ids.size(); ++index)
        lists[ids[index]] = listed[index];
    co_return lists;
}

// Fields the metadata lacks stay unset or empty instead of being filled with a guess, so a missing
// rating gives an empty text and not "0.0".
MissionMetadataProfile MissionMetadataProfiler::makeProfile(const LookupMetadata& metadata,
                                                            std::vector<MetadataPurchase> purchases,
                                                            const QDateTime& now,
                                                            const LocalNLPEngine& engine) {
    MissionMetadataProfile profile;
    profile.appId = QString::number(metadata.appId);
    profile.name = metadata.name;
    profile.titleCore = AppNameFormatter::displayName(metadata.name);
    profile.titleSuffix = AppNameFormatter::suffix(metadata.name).value_or(QString());
    profile.category = metadata.genreName;
    profile.featureThemes = themes(metadata.summary, featureThemeLimit, engine);
    profile.updateThemes = themes(metadata.releaseNotes.value_or(QString()), updateThemeLimit, engine);
    profile.version = metadata.version;
    if (metadata.versionDate)
        profile.daysSinceUpdate = days(*metadata.versionDate, now);
    if (metadata.releaseDate)
        profile.ageDays = days(*metadata.releaseDate, now);
    // An app whose update date is unknown counts as zero days old here, so it is never reported as
    // dormant.
    profile.isDormant = profile.daysSinceUpdate.value_or(0) > dormantAfterDays;
    profile.priceText = metadata.priceText;
    // A numeric price decides on its own: 2.99 is paid, 0 is free. The model is unknown only when
    // both the price and its text are missing.
    if (metadata.price)
        profile.priceModel = *metadata.price > 0 ? MetadataPriceModel::paid : MetadataPriceModel::free;
    else
        profile.priceModel =
            metadata.priceText.isEmpty() ? MetadataPriceModel::unknown : MetadataPriceModel::free;
    profile.purchases = std::move(purchases);
    profile.ratingText = metadata.rating ? format(u"%.1f", *metadata.rating) : QString();
    profile.ratingCount = metadata.ratingCount;
    return profile;
}

std::vector<QString> MissionMetadataProfiler::themes(const QString& text, std::size_t limit,
                                                     const LocalNLPEngine& engine) {
    // The text is cut before the phrase search, which bounds the engine's work on very long
    // descriptions.
    const QString trimmed = graphemePrefix(text.trimmed(), phraseTextLimit);
    if (trimmed.isEmpty())
        return {};
    std::vector<QString> taken;
    QSet<QString> seen;
    // The phrases keep the engine's order, and generic or repeated ones are skipped without using
    // up the limit.
    for (const QString& phrase : engine.phrases(trimmed, {}, true)) {
        if (taken.size() >= limit)
            break;
        const QString key = phrase.toLower();
        if (key.size() < 2 || NLPGenericTerms::isGeneric(phrase) || seen.contains(key))
            continue;
        seen.insert(key);
        taken.push_back(phrase);
    }
    return taken;
}

// Counts full days in the clock's time zone, so the result does not depend on the zone the dates
// came in. A start that lies in the future gives 0.
std::int64_t MissionMetadataProfiler::days(const QDateTime& from, const QDateTime& to) {
    const QTimeZone zone = Clock::shared().timeZone();
    const QDateTime start = from.toTimeZone(zone);
    const QDateTime end = to.toTimeZone(zone);
    qint64 whole = start.date().daysTo(end.date());
    // A last day that is not complete is taken off: from 1 March 18:00 to 3 March 09:00 the dates
    // differ by two, but two days after the start is 18:00, past the end, so the result is 1.
    if (whole > 0 && start.addDays(whole) > end)
        --whole;
    else if (whole < 0)
        return 0;
    return std::max<qint64>(whole, 0);
}

// "Sleep Sounds & White Noise" gives Sleep, Sounds, White and Noise. Repeats stay in the list; the
// caller removes them per profile.
std::vector<QString> MissionMetadataProfiler::titleKeywords(const QString& title) {
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return {};
    // The array's size includes the closing null character, which is not a separator and is left
    // out by the minus one.
    const QStringView separators(titleSeparators, std::size(titleSeparators) - 1);
    std::vector<QString> words;
    QString piece;
    const auto flush = [&] {
        for (const QString& word : piece.split(u' ', Qt::SkipEmptyParts)) {
            const QString cleaned = word.trimmed();
            if (cleaned.size() >= 2)
                words.push_back(cleaned);
        }
        piece.clear();
    };
    for (const QChar character : trimmed) {
        if (separators.contains(character))
            flush();
        else
            piece += character;
    }
    // The last piece has no separator after it, so without this call the end of the title would be
    // lost.
    flush();
    // A title made only of one-letter pieces, such as "a|b", is kept whole rather than giving no
    // keyword.
    if (words.empty())
        words.push_back(trimmed);
    return words;
}

// Every count is a number of profiles, not of mentions. If two of three rivals offer "timer" and
// one offers "export", the first is a shared feature and the second a unique one.
MissionMetadataDigest MissionMetadataProfiler::aggregate(std::vector<MissionMetadataProfile> profiles) {
    Counter features;
    Counter titleWords;
    Counter updates;
    for (const MissionMetadataProfile& profile : profiles) {
        QSet<QString> seenFeatures;
        QSet<QString> seenWords;
        QSet<QString> seenUpdates;
        addOnce(features, seenFeatures, profile.featureThemes);
        addOnce(titleWords, seenWords, titleKeywords(profile.titleSuffix));
        addOnce(updates, seenUpdates, profile.updateThemes);
    }
    MissionMetadataDigest digest;
    digest.sharedFeatures = features.ranked(2, 12);
    // With a single profile every theme has a count of one, and all of them would pass for unique,
    // so the list is left empty.
    if (profiles.size() != 1)
        // Only what one rival alone offers: a theme two rivals share is never rival-specific, even when
        // more than twelve are shared and it did not make the shared list.
        digest.uniqueFeatures = features.withCount(1, 12);
    digest.sharedTitleKeywords = titleWords.ranked(2, 8);
    digest.updateThemes = updates.ranked(2, 8);
    // When no update theme is common to two rivals, those seen in one are listed instead, so that
    // the digest still shows recent work.
    if (digest.updateThemes.empty())
        digest.updateThemes = updates.ranked(1, 8);
    // The dormant apps must be counted before the profiles are moved into the digest, which leaves
    // the local list without its contents.
    digest.dormantCount =
        std::count_if(profiles.begin(), profiles.end(), [](const auto& p) { return p.isDormant; });
    digest.profiles = std::move(profiles);
    return digest;
}

} // namespace tavlin
