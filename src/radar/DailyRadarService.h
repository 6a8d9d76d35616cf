// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One daily radar run from start to end: whether the slot needs one, the storefront it scans, the stored
// record, the stages one after another on the GUI thread, the status, the summary upload and the
// notification. Observed by the radar screens and the tray through `isRunning` and `stage`.

#include "core/TaskScope.h"
#include "radar/DailyRadarBriefWriter.h"
#include "radar/DailyRadarChartScanner.h"
#include "radar/DailyRadarMediaScanner.h"
#include "radar/DailyRadarSemanticClusterer.h"
#include "radar/DailyRadarTreasureScanner.h"

#include <QObject>
#include <functional>

namespace tavlin {

class DailyRadarFeedbackStore;
class MissionLaunchRadarService;
class DailyRadarStore;
class DailyRadarSyncService;

BOOST_DEFINE_ENUM_CLASS(DailyRadarStage, idle, scanningCharts, scanningTreasure, concluding, finished)

struct DailyRadarFavoriteRef {
    std::int64_t appId = 0;
    QString regionCode;
    QString name;

    friend bool operator==(const DailyRadarFavoriteRef&, const DailyRadarFavoriteRef&) = default;
};

struct DailyRadarInput {
    QString selectedRegionCode; // the home storefront as the caller read it
    std::vector<DailyRadarFavoriteRef> favorites;
};

// What a run reaches outside itself.
struct DailyRadarServiceParts {
    DailyRadarStore& store;
    DailyRadarFeedbackStore& feedback;
    DailyRadarSyncService& sync;
    ChartService& charts;
    RankingCache& chartCache;
    RankSnapshotStore& rankHistory;
    ReviewTreasureService& treasure;
    LLMAccountStore& llmAccounts;
    HttpClient& http;
    DailyRadarMediaScanner::DigestSource launchDigest;
    std::function<void(const QString& title, const QString& body)> notify;
};

class DailyRadarService : public QObject {
    Q_OBJECT

public:
    explicit DailyRadarService(DailyRadarServiceParts parts, QObject* parent = nullptr);
    // The launch radar's whole digest, unfiltered, as the media stage reads it.
    static DailyRadarMediaScanner::DigestSource launchDigestOf(MissionLaunchRadarService& launchRadar);

    bool isRunning() const { return isRunning_; }
    DailyRadarStage stage() const { return stage_; }
    DailyRadarStore& store() const { return parts_.store; }

    void setLaunchDigest(DailyRadarMediaScanner::DigestSource source);

    // Never throws: the slot's run, the newest stored run while another is in progress, or the run just
    // finished.
    Task<DailyRadarRun> run(DailyRadarConfig config, DailyRadarInput input, DailyRadarTrigger trigger,
                            bool force, QDateTime now);

    // "Daily Radar Ready" with the headline, for a succeeded run.
    static std::pair<QString, QString> notificationTexts(const DailyRadarRun& run);

Q_SIGNALS:
    void isRunningChanged(bool running);
    void stageChanged(tavlin::DailyRadarStage stage);

private:
    void setRunning(bool running);
    void setStage(DailyRadarStage stage);
    QString resolveRegion(const DailyRadarConfig& config, const DailyRadarInput& input, const QDateTime& now);
    static std::vector<DailyRadarCandidate> treasureCandidates(std::vector<DailyRadarCandidate> fromCharts,
                                                               const DailyRadarInput& input,
                                                               const DailyRadarConfig& config);
    Task<DailyRadarRun> perform(DailyRadarConfig config, DailyRadarInput input, DailyRadarTrigger trigger,
                                QString slotKey, QDateTime now);

    DailyRadarServiceParts parts_;
    DailyRadarLanguageModel model_;
    bool isRunning_ = false;
    DailyRadarStage stage_ = DailyRadarStage::idle;
    TaskScope scope_; // last: stops runs and uploads before the parts they use go away
};

} // namespace tavlin
