// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The controller of the research mission: all observable state of the one current mission, each automatic
// stage (planning, scouting, the evidence with the report) as a task under a fresh run identifier, and the
// two stops that belong to the user, the product direction and the rival gate. A stage applies its result
// only while its run is current; anything a replaced or cancelled run still brings is dropped. GUI thread;
// the evidence services do their analysis on the worker pool.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "research/evidence/MissionForensicsService.h"
#include "research/evidence/MissionLandscapeService.h"
#include "research/model/MissionCluster.h"
#include "research/model/MissionCompetitor.h"
#include "research/model/MissionDirection.h"
#include "research/model/MissionFailure.h"
#include "research/model/MissionLandscape.h"
#include "research/model/MissionLaunchDigest.h"
#include "research/model/MissionMetadataDigest.h"
#include "research/model/MissionReport.h"
#include "research/model/MissionTerms.h"
#include "research/pipeline/MissionReportRunner.h"
#include "research/planning/MissionDiscoveryService.h"
#include "research/planning/MissionMetadataProfiler.h"

#include <QObject>
#include <QSet>
#include <QUuid>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class Clock;
class CompetitorPreferenceStore;
class AutoAuditSetting;
class HomeRegionSetting;
class MissionHistoryStore;
class MissionLaunchRadarService;
class OfficeMissionBoard;
class TavlinOnlineAPIService;

class MissionPipeline : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds addLookupTimeout{20};
    static constexpr int evidenceConcurrency = 4;
    static constexpr std::size_t launchTermLimit = 12;

    // What a mission works with.
    struct Services {
        MissionDiscoveryService discovery;
        CompetitorPreferenceStore& preferences;
        MissionHistoryStore& history;
        TavlinOnlineAPIService& store;
        const HomeRegionSetting& homeRegion;
        const AutoAuditSetting& autoAudit;
        MissionLandscapeService landscapes;
        MissionMetadataProfiler profiler;
        MissionLaunchRadarService& launchRadar;
        MissionForensicsService forensics;
        MissionReportRunner runner;
        Clock& clock;
    };

    MissionPipeline(OfficeMissionBoard& board, Services services, QObject* parent = nullptr);
    ~MissionPipeline() override;

    OfficeMissionBoard& board() const { return board_; }
    const std::optional<MissionTerms>& terms() const { return terms_; }
    const std::optional<MissionAnchorHint>& anchor() const { return anchor_; }
    const std::vector<MissionDirection>& directions() const { return directions_; }
    const std::optional<MissionDirection>& selectedDirection() const { return selectedDirection_; }
    std::int64_t directionRetryCount() const { return directionRetryCount_; }
    const std::vector<MissionCompetitor>& competitors() const { return competitors_; }
    const std::vector<MissionCluster>& clusters() const { return clusters_; }
    const std::vector<MissionLandscape>& landscapes() const { return landscapes_; }
    const MissionMetadataDigest& metadataDigest() const { return metadataDigest_; }
    const MissionLaunchDigest& launchDigest() const { return launchDigest_; }
    const std::optional<MissionReport>& report() const { return report_; }
    const QString& scanRegionCode() const { return scanRegionCode_; }
    const std::optional<MissionFailure>& failure() const { return failure_; }
    bool isWorking() const { return isWorking_; }
    const QSet<QString>& excludedCompetitorIDs() const { return excludedCompetitorIDs_; }
    bool isAddingCompetitor() const { return isAddingCompetitor_; }
    const MissionDiscoveryService& discovery() const { return services_->discovery; }
    // The terms the last scouting searched with (the planned ones narrowed to the direction's genre):
    // the rival choices of the gate are recorded, counted and forgotten under them.
    const std::optional<MissionTerms>& scoutingTerms() const { return scoutingTerms_; }

    // The direction deck's pick from `directions`.
    void setSelectedDirection(std::optional<MissionDirection> direction);

    // The validated home storefront, lower case.
    QString homeRegionCode() const;
    // The stored switch, true unless a Boolean is stored.
    bool autoAuditEnabled() const;

    // A blank prompt is ignored; otherwise any running mission is cancelled and planning starts.
    void start(const QString& prompt);
    void cancel();
    bool confirmDirection();
    void beginScouting(MissionDirection direction);
    void beginForensics(std::vector<MissionCompetitor> confirmed);

    std::optional<MissionDirection> nextDirection(const std::optional<MissionDirection>& current) const;
    bool canRetryWithBackupDirection() const;
    // The identifier is the current run and `token` (the asking task's) has not been stopped.
    bool isCurrent(const QUuid& id, const std::stop_token& token) const;
    void settle(const QUuid& id);

    // The rival gate.
    std::vector<MissionCompetitor> selectedCompetitors() const;
    void toggleSelection(const MissionCompetitor& competitor);
    // True when the rival is in the list afterwards. A stopped token ends it with Cancelled.
    Task<bool> addCompetitor(QString text, std::stop_token token = {});
    bool confirmRivals();

Q_SIGNALS:
    // After any observable value changed.
    void changed();

private:
    template <class T, class U>
    void assign(T& field, U&& value);

    std::stop_token beginRun();
    void runStage(Task<void> stage);
    Task<void> runPlanning(QUuid id, QString prompt, QString regionCode, std::stop_token token);
    Task<void> runScouting(QUuid id, MissionDirection direction, std::stop_token token);
    Task<void> runForensics(QUuid id, std::vector<MissionCompetitor> confirmed, std::stop_token token);
    void fail(MissionFailure failure);

    MissionEvidenceSummary summarize(const std::vector<MissionCompetitor>& confirmed,
                                     const MissionForensicsResult& forensics,
                                     const QString& regionCode) const;
    void apply(MissionReportRunner::Outcome outcome);
    MissionReport attaching(MissionReport report) const;
    void persist(const MissionReport& report);
    void clearResults(const QString& regionCode);
    void forgetDeletedMission();

    OfficeMissionBoard& board_;
    // Shared with the stage tasks, whose evidence work may still be ending when the pipeline goes.
    std::shared_ptr<const Services> services_;

    std::optional<MissionTerms> terms_;
    std::optional<MissionAnchorHint> anchor_;
    std::vector<MissionDirection> directions_;
    std::optional<MissionDirection> selectedDirection_;
    std::int64_t directionRetryCount_ = 0;
    std::vector<MissionCompetitor> competitors_;
    std::vector<MissionCluster> clusters_;
    std::vector<MissionLandscape> landscapes_;
    MissionMetadataDigest metadataDigest_;
    MissionLaunchDigest launchDigest_;
    std::optional<MissionReport> report_;
    QString scanRegionCode_;
    std::optional<MissionFailure> failure_;
    bool isWorking_ = false;
    QSet<QString> excludedCompetitorIDs_;
    bool isAddingCompetitor_ = false;

    std::optional<MissionDecomposition> decomposition_;
    std::optional<MissionTerms> scoutingTerms_;
    std::optional<MissionDirection> scoutedDirection_;
    std::optional<QUuid> runID_;
    std::optional<QUuid> savedID_; // the saved entry of the finished mission shown
    // The running stage's scope, a child of the pipeline's; none while the mission waits or has ended.
    std::unique_ptr<TaskScope> run_;
    // Owns the stage tasks and stops them, and the run with them, when the pipeline goes: a stage or an
    // added rival resuming after that finds its token stopped and touches nothing.
    TaskScope stages_;
};

} // namespace tavlin
