// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The launch radar: at most twelve recent launches and front-page stories from the launch site's Atom feed
// and the news search, newest first, as outside context for a mission and the daily radar. One shared
// instance keeps what each source answered for 900 seconds so that its users share one pair of requests.
// It never fails: a source that cannot be read contributes nothing, is named in the digest's unread
// sources, and is asked again by the next read. GUI thread.

#include "core/Task.h"
#include "research/model/MissionLaunchDigest.h"

#include <QByteArrayView>
#include <QDateTime>
#include <chrono>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class Clock;
class TavlinOnlineAPIService;

class MissionLaunchRadarService {
public:
    static constexpr std::chrono::seconds cacheLifetime{900};
    static constexpr std::chrono::seconds requestTimeout{15};
    static constexpr std::size_t perSourceLimit = 6;
    static constexpr std::size_t digestLimit = 12;

    MissionLaunchRadarService(TavlinOnlineAPIService& store, Clock& clock);

    // Each source's cached answer while it is fresh, else a new read of it. Only an answer that was read
    // is cached; a read that was stopped returns what it got and caches nothing.
    Task<MissionLaunchDigest> raw(std::stop_token token = {});
    Task<MissionLaunchDigest> digest(std::vector<QString> terms, std::stop_token token = {});

    // The launch-feed signals of an Atom document: the first six entries, those without a title or link
    // skipped; the entries finished before a break in the XML count.
    static std::vector<MissionLaunchSignal> launchSignals(QByteArrayView atom);
    // The news signals of a search answer; none when it does not decode.
    static std::vector<MissionLaunchSignal> newsSignals(QByteArrayView json, const QString& newsSiteBase);
    // The same, telling an answer that does not decode from one without stories.
    static std::optional<std::vector<MissionLaunchSignal>> readNews(QByteArrayView json,
                                                                    const QString& newsSiteBase);

private:
    using Signals = std::vector<MissionLaunchSignal>;
    struct Cached {
        QDateTime storedAt;
        Signals signals;
    };

    // None when the source could not be read.
    Task<std::optional<Signals>> fetchLaunches(std::stop_token token) const;
    Task<std::optional<Signals>> fetchNews(std::stop_token token) const;
    bool isFresh(const std::optional<Cached>& cached) const;

    TavlinOnlineAPIService& store_;
    Clock& clock_;
    std::optional<Cached> launches_;
    std::optional<Cached> news_;
};

// A feed content or story text as one line of at most 160 characters: entities decoded, tags dropped,
// white space collapsed, trailing link labels removed; empty when it is only a web address.
QString missionLaunchPlainText(const QString& text);
// "&#233;" and "&#x1F600;" as their characters; references that are no Unicode scalar stay as written.
QString decodeNumericEntities(const QString& text);

} // namespace tavlin
