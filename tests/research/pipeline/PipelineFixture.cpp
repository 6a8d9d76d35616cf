// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/research/pipeline/PipelineFixture.h"

#include "nlp/LocalNLPEngine.h"
#include "research/pipeline/TavlinCloneAgent.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"
#include "tests/support/TextEngine.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInRoutes.h"

namespace tavlin::test {

namespace {

// Runs inside the constructor's initializer list, so it may use only `dir` and `server`, which the
// base fixture has already built. The routes are added and the file written before Hosts::fromFile
// reads the returned path.
QString outsideHostsFile(const QTemporaryDir& dir, standins::StandInServer& server) {
    standins::addLaunchSiteRoute(server);
    standins::addNewsSearchRoute(server);
    standins::addNewsSiteRoute(server);
    const QString path = dir.path() + QStringLiteral("/outside-hosts.ini");
    // All five hosts lead to the one loopback server and differ only in their path prefix. The
    // check is non-fatal because a fatal googletest assertion cannot stand in a function that
    // returns a value.
    EXPECT_TRUE(standins::writeHostsFile(path, server,
                                         {{"storeAPI", "/store"},
                                          {"storeWeb", "/web"},
                                          {"launchSite", "/launches"},
                                          {"newsSearch", "/news-search"},
                                          {"newsSite", "/news"}}));
    return path;
}

bool startsWith(const standins::LlmPrompt& prompt, const char* text) {
    return prompt.system.startsWith(QLatin1String(text));
}

// Both texts must match the opening words of the system prompts the pipeline sends, including
// case. If that wording changes, the scripted rules below no longer match and their answers are
// not used.
constexpr char writerStart[] = "You are a senior mobile product strategist";
constexpr char auditorStart[] = "You are a skeptical research editor";

} // namespace

// Members are built in the order the header declares them, not in the order of this list.
// `outsideApi` takes the lookups, reviews and page gate, and `treasure` takes the cache, features
// and analysis clock, so those have to stay declared ahead of them.
PipelineFixture::PipelineFixture()
    : outsideHosts(Hosts::fromFile(outsideHostsFile(dir, server)))
    , outsideApi(http, outsideHosts, outsideLookups, outsideReviews, outsidePageGate)
    , treasureCache(dir.path() + QStringLiteral("/treasure"), writer)
    , treasure(api, treasureCache, TreasureAnalyzer(test::textEngine(), features, analysisClock), clock.clock,
               random)
    , launchRadar(outsideApi, clock.clock)
    , board(OfficePreview::agents()) {
    MissionDiscoveryService discovery{IntentPlannerService(accounts, http, probe),
                                      MissionTermExtractor(test::textEngine()),
                                      CompetitorScanner(api, charts),
                                      CompetitorAnchorResolver(api, charts, productTypes),
                                      CompetitorFitJudge(accounts, http),
                                      directionBuilder,
                                      preferences};
    // The launch radar goes in with the outside hosts behind it, while the landscape, metadata and
    // forensics services use the planning fixture's `api`.
    pipeline = std::make_unique<MissionPipeline>(
        board,
        MissionPipeline::Services{
            std::move(discovery), preferences, history, api, homeRegion, autoAudit,
            MissionLandscapeService(4, api, lookups, clock.clock, random),
            MissionMetadataProfiler(4, api, lookups, test::textEngine()), launchRadar,
            MissionForensicsService(4, treasure, api),
            MissionReportRunner(MissionDraftService(accounts, http), MissionAuditService(accounts, http)),
            clock.clock});
    addAccount(LLMProvider::openAI);
}

// The pipeline goes first, while the board and the services it was given still exist. Draining
// afterwards lets events that are already queued run before the other members are destroyed.
PipelineFixture::~PipelineFixture() {
    pipeline.reset();
    drainEvents();
}

// Each round waits until `done` holds or a task sleeps on the manual clock, then moves that clock
// 800 ms to wake it. 2000 rounds cover at most 1600 seconds of manual time. Giving up is silent,
// so callers have to check the state they waited for.
void PipelineFixture::spinPaced(const std::function<bool()>& done) {
    for (int round = 0; round < 2000 && !done(); ++round) {
        spinUntil([&] { return done() || clock.clock.sleepers() > 0; }, 20000);
        // If `done` turns true while a task is still asleep, the clock moves once more before the
        // loop ends. With no sleeper and `done` still false the wait has run out, and more rounds
        // would not help.
        if (clock.clock.sleepers() > 0)
            clock.clock.advance(std::chrono::milliseconds(800));
        else if (!done())
            break;
    }
}

void PipelineFixture::reach(OfficeMissionStage stage) {
    spinPaced([&] {
        // The second condition ends the wait as soon as the mission stops in another end stage, so
        // a failed mission is reported at once instead of using up the rounds.
        return board.stage() == stage ||
               (!pipeline->isWorking() && board.stage() != stage && isTerminal(board.stage()));
    });
    // The number is the failure's enum value. 0 is also printed when no failure was recorded.
    ASSERT_EQ(board.stage(), stage) << "failure " << int(pipeline->failure().value_or(MissionFailure{}));
}

void PipelineFixture::finishEvidence() {
    spinPaced([&] { return !pipeline->isWorking(); });
}

// An ordinary mission stops at the direction, then at the rivals, and returns on the third pass. A
// mission sent back to the direction choice takes further passes, and the limit of 12 keeps one
// that returns there again and again from looping forever.
void PipelineFixture::driveToEnd() {
    for (int stop = 0; stop < 12; ++stop) {
        spinPaced([&] { return !pipeline->isWorking(); });
        if (board.stage() == OfficeMissionStage::awaitingDirection)
            ASSERT_TRUE(pipeline->confirmDirection());
        else if (board.stage() == OfficeMissionStage::awaitingRivalConfirm)
            ASSERT_TRUE(pipeline->confirmRivals());
        else
            return;
    }
}

// A fatal failure in `reach` leaves only `reach`, so the asserted confirmations are what stop this
// method when a gate was not reached.
void PipelineFixture::runMission(const QString& text) {
    pipeline->start(text);
    reach(OfficeMissionStage::awaitingDirection);
    ASSERT_TRUE(pipeline->confirmDirection());
    reach(OfficeMissionStage::awaitingRivalConfirm);
    ASSERT_TRUE(pipeline->confirmRivals());
    finishEvidence();
}

// The rule keeps `answer`, so whatever it captures by reference has to live as long as prompts may
// still arrive.
void PipelineFixture::answerWriter(std::function<QString(const standins::LlmPrompt&)> answer) {
    llm->addRule({QStringLiteral("scripted writer"),
                  [](const standins::LlmPrompt& prompt) { return startsWith(prompt, writerStart); },
                  std::move(answer)});
}

void PipelineFixture::answerAuditor(std::function<QString(const standins::LlmPrompt&)> answer) {
    llm->addRule({QStringLiteral("scripted auditor"),
                  [](const standins::LlmPrompt& prompt) { return startsWith(prompt, auditorStart); },
                  std::move(answer)});
}

// Counts over all prompts recorded so far, so a test interested in one phase has to compare with
// an earlier count. An empty start matches every prompt.
int PipelineFixture::promptsStarting(const QString& systemStart) const {
    return int(std::count_if(llm->prompts().begin(), llm->prompts().end(),
                             [&](const auto& prompt) { return prompt.system.startsWith(systemStart); }));
}

} // namespace tavlin::test
