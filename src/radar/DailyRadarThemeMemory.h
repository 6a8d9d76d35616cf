// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The themes the radar has delivered, so that it does not push the same opportunity every day: per theme
// key, when it was first and last delivered and how often. At most 400 records, none older than 30 days.

#include <QDateTime>
#include <QString>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <vector>

namespace tavlin {

struct DailyRadarThemeRecord {
    QDateTime firstSeenAt;
    QDateTime lastSeenAt;
    std::int64_t pushCount = 0;

    friend bool operator==(const DailyRadarThemeRecord&, const DailyRadarThemeRecord&) = default;
};
BOOST_DESCRIBE_STRUCT(DailyRadarThemeRecord, (), (firstSeenAt, lastSeenAt, pushCount))

struct DailyRadarThemeMemory {
    static constexpr std::size_t maximumRecords = 400;
    static constexpr std::int64_t retentionSeconds = 2'592'000;

    std::map<QString, DailyRadarThemeRecord> records;

    // Empty keys are skipped; a key listed twice counts twice. Prunes afterwards.
    void registerKeys(const std::vector<QString>& keys, const QDateTime& date);
    void prune(const QDateTime& cutoff, std::size_t keeping);

    friend bool operator==(const DailyRadarThemeMemory&, const DailyRadarThemeMemory&) = default;
};
BOOST_DESCRIBE_STRUCT(DailyRadarThemeMemory, (), (records))

} // namespace tavlin
