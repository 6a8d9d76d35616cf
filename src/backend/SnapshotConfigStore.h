// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The backend's steering of the background scanner: one small document fetched from "/api/config", kept
// for six hours in memory. It never fails: when the backend cannot be had (or no backend is set) it
// answers with the last good document, and before the first with the defaults.

#include "core/Task.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <stop_token>

namespace boost::json {
class value;
}

namespace tavlin {

class Hosts;
class HttpClient;

struct SnapshotConfig {
    std::int64_t clientHistoryDays = 90;
    std::int64_t scanMinMinutes = 8;
    std::int64_t scanMaxMinutes = 25;
    std::int64_t dailyRegionLimit = 175;

    // The values arrive as the backend sends them; the scanner applies its own bounds.
    static SnapshotConfig fromJson(const boost::json::value& json);
    boost::json::value toJson() const;

    friend bool operator==(const SnapshotConfig&, const SnapshotConfig&) = default;
};

class SnapshotConfigStore {
public:
    static constexpr qint64 timeToLiveSeconds = 21'600;

    SnapshotConfigStore(HttpClient& http, const Hosts& hosts);

    Task<SnapshotConfig> current(std::stop_token token = {});

private:
    HttpClient& http_;
    const Hosts& hosts_;
    std::optional<SnapshotConfig> cached_;
    std::optional<QDateTime> fetchedAt_;
};

} // namespace tavlin
