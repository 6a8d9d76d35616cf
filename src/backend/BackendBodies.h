// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The JSON bodies exchanged with the program's own backend. Members are named by their wire keys; request
// bodies are only encoded and answers only decoded, and an absent optional leaves its key out.

#include <QString>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tavlin {

struct DeviceRegisterBody {
    std::int64_t v = 1;
    QString platform = QStringLiteral("macos"); // the backend's name for this client
};
BOOST_DESCRIBE_STRUCT(DeviceRegisterBody, (), (v, platform))

struct DeviceRegisterResponse {
    QString key_id;
    QString secret;
};
BOOST_DESCRIBE_STRUCT(DeviceRegisterResponse, (), (key_id, secret))

// The body of any answer outside 2xx.
struct ServerErrorResponse {
    QString error; // such as "invalid_key"
};
BOOST_DESCRIBE_STRUCT(ServerErrorResponse, (), (error))

struct SnapshotAppPayload {
    std::int64_t id = 0;
    QString name;
    std::optional<QString> dev;
    std::optional<std::int64_t> dev_id;
    std::optional<std::int64_t> genre;
    std::optional<QString> genre_en;
    std::optional<QString> icon;
    std::optional<QString> store_url;
    std::optional<QString> dev_url;
    std::optional<std::int64_t> release_date; // whole seconds since 1970
    std::optional<std::int64_t> version_date;
    std::optional<QString> age_rating;

    friend bool operator==(const SnapshotAppPayload&, const SnapshotAppPayload&) = default;
};
BOOST_DESCRIBE_STRUCT(SnapshotAppPayload, (),
                      (id, name, dev, dev_id, genre, genre_en, icon, store_url, dev_url, release_date,
                       version_date, age_rating))

// One app as listed in the body's storefront.
struct SnapshotRegionMeta {
    std::int64_t id = 0;
    std::optional<double> rating;
    std::optional<std::int64_t> rating_count;
    std::optional<double> price;
    std::optional<QString> currency;
    std::optional<QString> price_text;
    std::optional<QString> version;
    std::optional<std::int64_t> size_bytes;
    std::optional<QString> min_os;
    std::optional<std::int64_t> available;

    friend bool operator==(const SnapshotRegionMeta&, const SnapshotRegionMeta&) = default;
};
BOOST_DESCRIBE_STRUCT(SnapshotRegionMeta, (),
                      (id, rating, rating_count, price, currency, price_text, version, size_bytes, min_os,
                       available))

struct SnapshotUploadBody {
    std::int64_t v = 1;
    QString region;
    QString date;        // the UTC day, "yyyy-MM-dd"
    QString captured_at; // "2026-05-01T08:30:00Z"
    QString device_id;
    // Per board name, rows of [numeric app id, rank].
    std::map<QString, std::vector<std::vector<std::int64_t>>> boards;
    std::vector<SnapshotAppPayload> apps;
    std::vector<SnapshotRegionMeta> regions_meta;
};
BOOST_DESCRIBE_STRUCT(SnapshotUploadBody, (),
                      (v, region, date, captured_at, device_id, boards, apps, regions_meta))

} // namespace tavlin
