// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "backend/SnapshotSyncService.h"

#include "backend/BackendBodies.h"
#include "backend/CrowdShareSetting.h"
#include "backend/DeviceSignedTransport.h"
#include "backend/KeychainStore.h"
#include "backend/SnapshotSyncError.h"
#include "core/Dates.h"
#include "core/Json.h"
#include "platform/Defaults.h"
#include "store/LookupMetadata.h"
#include "store/LookupMetadataStore.h"

#include <QHash>
#include <cmath>

namespace tavlin {

namespace {

// Turns one chart read into a snapshot upload and remembers what was sent. The upload checks the
// sharing switch and the marker, filters the rows, awaits the store metadata and the device id,
// builds the body and hands it to the transport. The markers are written only after the send
// returns, so an attempt that throws leaves them as they were and can be repeated. The limit of
// 100 rows applies both to the ranked entries and to the described apps.
constexpr std::size_t sharedRows = 100;

// An empty text leaves the field unset, so no field filled through here holds an empty string.
std::optional<QString> unlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Whole seconds since 1970, the fraction dropped toward zero.
std::optional<std::int64_t> unixSeconds(const std::optional<QDateTime>& date) {
    // An unset date and an invalid one both come out unset.
    if (!date || !date->isValid())
        return std::nullopt;
    // 1,999 ms give 1 and -1,500 ms give -1, as integer division truncates.
    return date->toMSecsSinceEpoch() / 1000;
}

// Without a record the chart row supplies everything. With one, the record leads: only the
// developer id and the genre id fall back to the row, while the developer, genre name, icon and
// store address are taken as the record has them. The name is the row's in both cases.
SnapshotAppPayload payloadOf(const RankingApp& app, std::int64_t id, const LookupMetadata* record) {
    SnapshotAppPayload payload;
    payload.id = id;
    payload.name = app.name;
    if (!record) {
        payload.dev = unlessEmpty(app.developer);
        payload.dev_id = app.artistId;
        payload.genre = app.genreId;
        payload.genre_en = unlessEmpty(app.category);
        payload.icon = unlessEmpty(app.artworkURLString);
        payload.store_url = unlessEmpty(app.storeURLString);
        return payload;
    }
    payload.dev = record->developer;
    payload.dev_id = record->developerId ? record->developerId : app.artistId;
    payload.genre = record->genreId ? record->genreId : app.genreId;
    payload.genre_en = record->genreName;
    payload.icon = record->iconURL;
    payload.store_url = record->storeURL;
    payload.dev_url = unlessEmpty(record->developerURL);
    payload.release_date = unixSeconds(record->releaseDate);
    payload.version_date = unixSeconds(record->versionDate);
    payload.age_rating = unlessEmpty(record->ageRating);
    return payload;
}

// Makes one row from a record whose rating and price the caller has found finite. A record passed
// in is written as available; 0 is not produced here.
SnapshotRegionMeta regionMetaOf(const LookupMetadata& record) {
    SnapshotRegionMeta meta;
    meta.id = record.appId;
    meta.rating = record.rating;
    meta.rating_count = record.ratingCount;
    meta.price = record.price;
    meta.currency = unlessEmpty(record.currency);
    meta.price_text = unlessEmpty(record.priceText);
    meta.version = unlessEmpty(record.version);
    meta.size_bytes = record.sizeBytes;
    meta.min_os = unlessEmpty(record.minOS);
    meta.available = 1;
    return meta;
}

// An unset value passes, as there is no number to write.
bool isFinite(const std::optional<double>& value) {
    return !value || std::isfinite(*value);
}

} // namespace

// These texts are part of the stored marker keys: changing one makes earlier uploads of that board
// count as not sent.
QString rawValue(SnapshotBoard board) {
    switch (board) {
    case SnapshotBoard::free:
        return QStringLiteral("free");
    case SnapshotBoard::paid:
        return QStringLiteral("paid");
    case SnapshotBoard::grossing:
        return QStringLiteral("grossing");
    case SnapshotBoard::newAll:
        return QStringLiteral("new");
    case SnapshotBoard::newFree:
        return QStringLiteral("new_free");
    case SnapshotBoard::newPaid:
        return QStringLiteral("new_paid");
    }
    return {};
}

SnapshotSyncService::SnapshotSyncService(Defaults& defaults, const CrowdShareSetting& sharing,
                                         LookupMetadataStore& metadata, KeychainStore& keychain,
                                         DeviceSignedTransport& transport)
    : defaults_(defaults)
    , sharing_(sharing)
    , metadata_(metadata)
    , keychain_(keychain)
    , transport_(transport) {}

// 01:30 on 1 March 2025 at UTC+3 gives "2025-02-28".
QString SnapshotSyncService::dayString(const QDateTime& date) {
    return date.toUTC().date().toString(QStringLiteral("yyyy-MM-dd"));
}

// Region "us" with newFree ends in "us.new_free". The region is used as given, so callers
// lower-case it first; "US" would name a different marker.
QString SnapshotSyncService::boardKey(const QString& region, SnapshotBoard board) {
    return QStringLiteral("tavlin.snapshot.uploaded.") + region + QLatin1Char('.') + rawValue(board);
}

bool SnapshotSyncService::hasUploaded(const QString& regionCode, SnapshotBoard board,
                                      const QDateTime& on) const {
    // The marker holds one day, the one written last. After an upload for the 5th, asking about
    // the 4th gives false.
    return defaults_.text(boardKey(regionCode.toLower(), board)) == dayString(on);
}

std::optional<QByteArray> SnapshotSyncService::makeBody(const QString& region, const QString& day,
                                                        const QDateTime& capturedAt, const QString& deviceId,
                                                        SnapshotBoard board,
                                                        const std::vector<std::vector<std::int64_t>>& entries,
                                                        const std::vector<RankingApp>& apps,
                                                        const std::vector<LookupMetadata>& metadata) {
    // The pointers lead into `metadata`, which must stay unchanged while the map is used. If two
    // records share an app id, the later one describes the app.
    QHash<std::int64_t, const LookupMetadata*> records;
    for (const LookupMetadata& record : metadata)
        records.insert(record.appId, &record);
    SnapshotUploadBody body;
    body.region = region;
    body.date = day;
    body.captured_at = internetDateTime(capturedAt);
    body.device_id = deviceId;
    body.boards.emplace(rawValue(board), entries);
    const std::size_t described = std::min(apps.size(), sharedRows);
    for (std::size_t index = 0; index < described; ++index) {
        const RankingApp& app = apps[index];
        const auto id = app.numericAppId();
        // An app without a name can still be ranked in `entries`; it only gets no description.
        if (!id || app.name.isEmpty())
            continue;
        body.apps.push_back(payloadOf(app, *id, records.value(*id, nullptr)));
    }
    for (const LookupMetadata& record : metadata) {
        // A number that is not finite has no JSON form; the whole body is refused rather than sent wrong.
        if (!isFinite(record.rating) || !isFinite(record.price))
            return std::nullopt;
        // Records are added whether or not their app is among the described rows.
        body.regions_meta.push_back(regionMetaOf(record));
    }
    return json::encode(body);
}

// The parameters are taken by value so that they live in the coroutine across its awaits.
Task<bool> SnapshotSyncService::upload(QString regionCode, SnapshotBoard board, std::vector<RankingApp> apps,
                                       QDateTime capturedAt, bool force, std::stop_token token) {
    if (!sharing_.isEnabled())
        throw SnapshotSyncError(SnapshotSyncError::Kind::notEnabled);
    const QString region = regionCode.toLower();
    const QString day = dayString(capturedAt);
    // `force` skips only this check; the markers are still rewritten after the send.
    if (!force && hasUploaded(region, board, capturedAt))
        co_return false;

    std::vector<std::vector<std::int64_t>> entries;
    // The limit counts rows looked at, not rows accepted: row 101 does not move up when an earlier
    // one is rejected.
    const std::size_t considered = std::min(apps.size(), sharedRows);
    for (std::size_t index = 0; index < considered; ++index) {
        const RankingApp& app = apps[index];
        const auto id = app.numericAppId();
        // Ranks are sent as the chart gave them, gaps included: rows ranked 1, 0 and 3 leave
        // entries for 1 and 3.
        if (id && *id >= 1 && app.rank >= 1 && app.rank <= 100)
            entries.push_back({*id, app.rank});
    }
    // With no usable row it ends here, before the metadata store and the keychain are asked.
    if (entries.empty())
        throw SnapshotSyncError(SnapshotSyncError::Kind::encoding);

    std::vector<std::int64_t> ids;
    // Ids come from the whole list, beyond the first 100 rows too. `apps` itself is kept, as the
    // body is built from it later.
    for (const RankingApp& app : apps)
        if (const auto id = app.numericAppId())
            ids.push_back(*id);
    const auto metadata = co_await metadata_.metadata(std::move(ids), region, token);
    const QString deviceId = co_await keychain_.deviceId(token);
    auto body = makeBody(region, day, capturedAt, deviceId, board, entries, apps, metadata);
    if (!body)
        throw SnapshotSyncError(SnapshotSyncError::Kind::encoding);
    co_await transport_.send(QStringLiteral("/api/snapshot"), std::move(*body),
                             region + QLatin1Char('/') + rawValue(board), token);
    // Keep this after the send: a marker written earlier would block the retry of a failed upload.
    // The day is that of the capture, not of the sending.
    defaults_.setText(boardKey(region, board), day);
    // Shared by the boards of a storefront, so an upload of any of them overwrites it.
    defaults_.setText(QStringLiteral("tavlin.snapshot.lastSnapshotDate.") + region, day);
    co_return true;
}

} // namespace tavlin
