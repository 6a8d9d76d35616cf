// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The launch list of a period from the program's own backend, with the public feed standing in for
// today when the backend has none to give. The request is plain: no device credential, no crowd sharing.
// With no backend address set it fails as an unreachable backend would.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "launches/LaunchPost.h"

#include <QByteArrayView>
#include <QDateTime>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class Hosts;
class HttpClient;
class ProductHuntCache;
class ProductHuntFeedService;

class ProductHuntLaunchService {
public:
    ProductHuntLaunchService(HttpClient& http, const Hosts& hosts, ProductHuntFeedService& feed);

    // Never empty. Throws ProductHuntFeedError (for today, the feed's), or Cancelled.
    Task<std::vector<LaunchPost>> fetchPosts(LaunchPeriod period, std::stop_token token);
    // Fetches the period's launches and stores them in `cache`. The work is the service's: it goes on to
    // the end when the caller stops waiting, who then gets Cancelled.
    Task<std::vector<LaunchPost>> fetchAndStore(LaunchPeriod period, ProductHuntCache& cache,
                                                std::stop_token token);

    // The launches of a backend answer in order, dropping those without a name or a discussion page.
    // Throws ProductHuntFeedError(decoding) when the body does not decode or no launch is left.
    static std::vector<LaunchPost> launchesFrom(QByteArrayView body);
    // RFC 3339 with or without fractional seconds, after trimming.
    static std::optional<QDateTime> parseDate(const QString& text);

private:
    Task<std::vector<LaunchPost>> fetchSnapshot(LaunchPeriod period, std::stop_token token);

    HttpClient& http_;
    const Hosts& hosts_;
    ProductHuntFeedService& feed_;
    TaskScope refreshes_;
};

} // namespace tavlin
