// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A whole research mission on real neighbours over loopback: the planning fixture's stand-in store and
// LLM, plus the launch site and the news service, the Treasure cache in the test home, and a pipeline
// with its own board. A clock handed to the review analysis notes the threads that analyse.

#include "core/Random.h"
#include "llm/AutoAuditSetting.h"
#include "research/discovery/MissionProductTypeTool.h"
#include "research/evidence/MissionLaunchRadarService.h"
#include "research/model/MissionHistoryStore.h"
#include "research/pipeline/MissionPipeline.h"
#include "research/pipeline/OfficeMissionBoard.h"
#include "research/planning/CompetitorPreferenceStore.h"
#include "research/planning/MissionMarketProbeTool.h"
#include "store/HomeRegionSetting.h"
#include "tests/research/planning/PlanningFixture.h"
#include "tests/support/TextEngine.h"
#include "treasure/ReviewTreasureCache.h"
#include "treasure/ReviewTreasureService.h"
#include "treasure/TreasureFeatureStore.h"

#include <atomic>
#include <functional>
#include <thread>

namespace tavlin::test {

// The manual clock's time, counting the calls made on the GUI thread and off it.
class ThreadNotingClock final : public Clock {
public:
    explicit ThreadNotingClock(Clock& inner)
        : inner_(inner) {}
    QDateTime now() const override {
        (std::this_thread::get_id() == guiThread_ ? onGui : offGui)++;
        return inner_.now();
    }
    QTimeZone timeZone() const override { return inner_.timeZone(); }
    Task<void> sleep(std::chrono::milliseconds duration, std::stop_token token) override {
        return inner_.sleep(duration, std::move(token));
    }
    mutable std::atomic<int> onGui = 0;
    mutable std::atomic<int> offGui = 0;

private:
    Clock& inner_;
    std::thread::id guiThread_ = std::this_thread::get_id();
};

class PipelineFixture : public PacedPlanningFixture {
protected:
    static inline const QString prompt = QStringLiteral("A budget planner for students who share a flat");

    PipelineFixture();
    ~PipelineFixture() override;

    // Spins the event loop, moving the clock on through every pause, until `done` holds.
    void spinPaced(const std::function<bool()>& done);
    // Waits for the stage (or an end) and checks that the stage was reached.
    void reach(OfficeMissionStage stage);
    // From the prompt through both gates, all rivals kept, to the end of the evidence stage.
    void runMission(const QString& text = prompt);
    // Confirms the selected direction and all rivals at every stop until the mission ends.
    void driveToEnd();
    // After the gates: until the mission ended or went back to the direction choice.
    void finishEvidence();

    // Scripts the writer or the auditor ahead of the known prompts.
    void answerWriter(std::function<QString(const standins::LlmPrompt&)> answer);
    void answerAuditor(std::function<QString(const standins::LlmPrompt&)> answer);
    int promptsStarting(const QString& systemStart) const;

    Hosts outsideHosts;
    LookupMetadataStore outsideLookups{std::nullopt, writer};
    ReviewsCache outsideReviews{std::nullopt, writer};
    StorePageGate outsidePageGate;
    TavlinOnlineAPIService outsideApi;
    Random random{7};
    ThreadNotingClock analysisClock{clock.clock};
    TreasureFeatureStore features;
    ReviewTreasureCache treasureCache;
    ReviewTreasureService treasure;
    MissionLaunchRadarService launchRadar;
    CompetitorPreferenceStore preferences{defaults};
    MissionHistoryStore history{defaults};
    HomeRegionSetting homeRegion{defaults};
    AutoAuditSetting autoAudit{defaults};
    MissionMarketProbeTool probe{charts, api};
    MissionProductTypeSources productTypes{&api, &lookups, [this] { return accounts.nextConfiguration(); },
                                           &http};
    MissionDirectionBuilder directionBuilder{charts,
                                             MissionMetadataProfiler(4, api, lookups, test::textEngine())};
    OfficeMissionBoard board;
    std::unique_ptr<MissionPipeline> pipeline;
};

} // namespace tavlin::test
