// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "backend/SnapshotConfigStore.h"

#include "core/Clock.h"
#include "core/JsonCodec.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"

namespace tavlin {

namespace {

using namespace std::chrono_literals;

// Fetches the scanner's configuration and keeps the last good one in memory with the time it
// arrived. current answers from that copy while it is fresh and asks the backend otherwise. A
// missing URL, an unsuccessful status, an undecodable body, an HttpError or a cancellation all
// lead to the fallback chosen before the request.
constexpr auto configTimeout = 10s;

} // namespace

SnapshotConfig SnapshotConfig::fromJson(const boost::json::value& json) {
    SnapshotConfig config;
    config.clientHistoryDays = json::member<std::int64_t>(json, "client_history_days");
    config.scanMinMinutes = json::member<std::int64_t>(json, "scan_min_minutes");
    config.scanMaxMinutes = json::member<std::int64_t>(json, "scan_max_minutes");
    // Read as optional, unlike the three above: a document without this member gets 175.
    config.dailyRegionLimit =
        json::member<std::optional<std::int64_t>>(json, "daily_region_limit").value_or(175);
    return config;
}

boost::json::value SnapshotConfig::toJson() const {
    return boost::json::object{{"client_history_days", clientHistoryDays},
                               {"scan_min_minutes", scanMinMinutes},
                               {"scan_max_minutes", scanMaxMinutes},
                               {"daily_region_limit", dailyRegionLimit}};
}

SnapshotConfigStore::SnapshotConfigStore(HttpClient& http, const Hosts& hosts)
    : http_(http)
    , hosts_(hosts) {}

Task<SnapshotConfig> SnapshotConfigStore::current(std::stop_token token) {
    // A copy 21,599 seconds old is still served; at 21,600 it is fetched again.
    if (cached_ && fetchedAt_ && fetchedAt_->secsTo(Clock::shared().now()) < timeToLiveSeconds)
        co_return SnapshotConfig(*cached_); // a copy: co_return moves from what it is given
    const SnapshotConfig fallback = cached_.value_or(SnapshotConfig{});
    const auto url = hosts_.url(Host::backend, QStringLiteral("/api/config"));
    if (!url)
        co_return fallback;
    try {
        const HttpResponse response = co_await http_.get(*url, token, configTimeout);
        if (!response.isSuccess())
            co_return fallback;
        auto decoded = json::decode<SnapshotConfig>(response.body);
        if (!decoded)
            co_return fallback;
        // Copy and time change only after a good decode. A failed refresh leaves the old time in
        // place, so the next call tries again at once.
        cached_ = *decoded;
        fetchedAt_ = Clock::shared().now();
        co_return *decoded;
    } catch (const HttpError&) {
    } catch (const Cancelled&) {
    }
    // Cancellation ends here as well instead of being thrown, so a caller that must stop has to
    // look at its own token.
    co_return fallback;
}

} // namespace tavlin

TAVLIN_JSON_INSTANTIATE(tavlin::SnapshotConfig);
