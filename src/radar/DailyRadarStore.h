// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The radar's lasting state in the user defaults: the configuration, the 30 newest runs, the storefront
// rotation and the theme memory. Every change is written at once. GUI thread.

#include "radar/DailyRadarModels.h"
#include "radar/DailyRadarThemeMemory.h"
#include "radar/RadarSchedule.h"

#include <QObject>

namespace tavlin {

class Defaults;

class DailyRadarStore : public QObject {
    Q_OBJECT

public:
    static inline const QString configKey = QStringLiteral("tavlin.dailyRadar.config");
    static inline const QString runsKey = QStringLiteral("tavlin.dailyRadar.runs");
    static inline const QString rotationKey = QStringLiteral("tavlin.dailyRadar.rotation");
    static inline const QString themeMemoryKey = QStringLiteral("tavlin.dailyRadar.themeMemory");
    static constexpr std::size_t runLimit = 30;

    explicit DailyRadarStore(Defaults& defaults, QObject* parent = nullptr);

    const DailyRadarConfig& config() const { return config_; }
    const std::vector<DailyRadarRun>& runs() const { return runs_; } // newest first
    const RadarRegionRotation& rotation() const { return rotation_; }
    const DailyRadarThemeMemory& themeMemory() const { return themeMemory_; }

    // What every settings control of the radar calls with its edited copy.
    void updateConfig(const DailyRadarConfig& config);
    void clearRuns();
    void removeRun(const QUuid& id);

    std::optional<DailyRadarRun> run(const QString& slotKey) const;
    std::optional<DailyRadarRun> run(const QUuid& id) const;
    // Runs started on the day that count against the daily batch limit: all but forced ones.
    std::int64_t scheduledRunCount(const QString& dayKey) const;

    DailyRadarRun beginRun(DailyRadarTrigger trigger, std::vector<QString> regionCodes,
                           std::optional<QString> slotKey);
    // A run no longer stored is not written back.
    void finishRun(const DailyRadarRun& run);
    // Stamps one finding of one run; findings share ids, so the finding is named by its position too.
    bool markHandedOff(const QString& findingId, const QUuid& runId, const QDateTime& at,
                       std::optional<std::size_t> findingIndex = std::nullopt);
    QString takeRegion(const QString& dayKey, const QDateTime& now, const std::vector<QString>& preferred);
    void recordThemes(const std::vector<QString>& keys, const QDateTime& at);

Q_SIGNALS:
    void configChanged();
    void runsChanged();
    void rotationChanged();
    void themeMemoryChanged();
    // After every change of the settings and every succeeded run: the scheduler reconciles on it.
    void configUpdated();

private:
    void setRuns(std::vector<DailyRadarRun> runs);

    Defaults& defaults_;
    DailyRadarConfig config_;
    std::vector<DailyRadarRun> runs_;
    RadarRegionRotation rotation_;
    DailyRadarThemeMemory themeMemory_;
};

} // namespace tavlin
