// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One chart read of one storefront as a crowd-shared snapshot, sent to the backend at most once per
// storefront, board and UTC day. Apps are described with the store metadata this device has cached. The
// markers of what was sent are kept in the user defaults. A serialized service on the GUI thread.

#include "core/Task.h"
#include "store/RankingApp.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class CrowdShareSetting;
class Defaults;
class DeviceSignedTransport;
class KeychainStore;
class LookupMetadataStore;
struct LookupMetadata;

// The six chart boards of crowd sharing, in rotation order.
enum class SnapshotBoard { free, paid, grossing, newAll, newFree, newPaid };

inline constexpr std::array<SnapshotBoard, 6> allSnapshotBoards{
    SnapshotBoard::free,   SnapshotBoard::paid,    SnapshotBoard::grossing,
    SnapshotBoard::newAll, SnapshotBoard::newFree, SnapshotBoard::newPaid};

// "free", "paid", "grossing", "new", "new_free", "new_paid": the key in the body, the markers and the log.
QString rawValue(SnapshotBoard board);

class SnapshotSyncService {
public:
    SnapshotSyncService(Defaults& defaults, const CrowdShareSetting& sharing, LookupMetadataStore& metadata,
                        KeychainStore& keychain, DeviceSignedTransport& transport);

    // True when sent; false when this storefront and board were already sent on the capture's UTC day
    // (and `force` is false). Throws SnapshotSyncError (notEnabled while crowd sharing is off) or Cancelled.
    Task<bool> upload(QString regionCode, SnapshotBoard board, std::vector<RankingApp> apps,
                      QDateTime capturedAt, bool force, std::stop_token token);
    bool hasUploaded(const QString& regionCode, SnapshotBoard board, const QDateTime& on) const;

    // "yyyy-MM-dd" of the instant in UTC.
    static QString dayString(const QDateTime& date);
    static QString boardKey(const QString& region, SnapshotBoard board);
    // The encoded body; none when a number in it is not finite.
    static std::optional<QByteArray>
    makeBody(const QString& region, const QString& day, const QDateTime& capturedAt, const QString& deviceId,
             SnapshotBoard board, const std::vector<std::vector<std::int64_t>>& entries,
             const std::vector<RankingApp>& apps, const std::vector<LookupMetadata>& metadata);

private:
    Defaults& defaults_;
    const CrowdShareSetting& sharing_;
    LookupMetadataStore& metadata_;
    KeychainStore& keychain_;
    DeviceSignedTransport& transport_;
};

} // namespace tavlin
