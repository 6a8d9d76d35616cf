// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The summary of a finished run (brief, quality verdict and findings), sent to the program's backend once
// per radar slot while crowd sharing is on.

#include "core/Completion.h"
#include "core/Task.h"
#include "radar/DailyRadarModels.h"

#include <QByteArray>
#include <deque>
#include <stop_token>

namespace tavlin {

class CrowdShareSetting;
class Defaults;
class DeviceSignedTransport;

class DailyRadarSyncService {
public:
    static inline const QString markerPrefix = QStringLiteral("tavlin.radar.uploaded.");
    static inline const QString path = QStringLiteral("/api/radar");

    // Sends nothing while `sharing` is off.
    DailyRadarSyncService(Defaults& defaults, const CrowdShareSetting& sharing,
                          DeviceSignedTransport& transport)
        : defaults_(defaults)
        , sharing_(sharing)
        , transport_(transport) {}

    // True only when the summary was sent and accepted.
    Task<bool> upload(DailyRadarRun run, DailyRadarConfig config, bool force, std::stop_token token);

    static std::optional<QByteArray> makeBody(const DailyRadarRun& run, const QString& region,
                                              const QString& slot);

private:
    Defaults& defaults_;
    const CrowdShareSetting& sharing_;
    DeviceSignedTransport& transport_;
    void passTurn();

    bool busy_ = false;
    std::deque<Completion<void>::Resolver> waiting_;
};

} // namespace tavlin
