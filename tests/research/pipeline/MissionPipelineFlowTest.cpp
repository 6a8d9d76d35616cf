// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Whole missions over loopback: from the prompt through both decisions to a saved report, each way a
// report can end, rival choices remembered under the terms scouting searched, and new starts in the middle
// of every stage.
#include "research/model/AIResearchPreview.h"
#include "store/AppGenre.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/research/pipeline/PipelineFixture.h"
#include "tests/support/standins/InventedApp.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;
using Stage = OfficeMissionStage;

namespace {

// Adds two steps for the tests that break off a mission in the middle of gathering evidence: one
// brings it to that point, the other wakes whatever is left over afterwards.
class MissionFlow : public test::PipelineFixture {
protected:
    // Through both gates, until the evidence is being fetched.
    void startGatheringEvidence() {
        pipeline->start(prompt);
        reach(Stage::awaitingDirection);
        // A fatal check in here leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(pipeline->confirmDirection());
        reach(Stage::awaitingRivalConfirm);
        // Counted before the confirmation, so the wait below ends only once the evidence stage has
        // sent a request of its own and work is really in flight.
        const std::size_t before = server.requests().size();
        ASSERT_TRUE(pipeline->confirmRivals());
        test::spinUntil([&] { return server.requests().size() > before; });
    }

    // Moves the clock through every pause still waiting, then lets the outstanding work end.
    void letTheClockRunOut() {
        // A woken task may go to sleep again, so the sleepers are counted anew each round after
        // the events have run. The bound of 50 rounds, 40 seconds of manual time, keeps a task
        // that always sleeps again from hanging the test.
        for (int round = 0; round < 50 && clock.clock.sleepers() > 0; ++round) {
            clock.clock.advance(std::chrono::milliseconds(800));
            test::drainEvents();
        }
        // Covers the work that waits for the network or the writer and not for the clock.
        test::finishOutstandingWork(http, writer);
    }
};

// A verdict for each assertion of the audit message, all with the same outcome.
QString verdictsFor(const standins::LlmPrompt& prompt, const QString& outcome) {
    // Takes the id from each line of the audit message that starts with "- id=" and ends it at the
    // semicolon. The multiline option lets ^ match at every line start and not only at the
    // beginning of the text.
    static const QRegularExpression line(u"^- id=([^;]*);"_s, QRegularExpression::MultilineOption);
    QStringList verdicts;
    // The ids have to be the ones from the message, so that each verdict refers to an assertion of
    // the report under audit. Both placeholders are filled in one arg() call, so a percent sign
    // inside an id is not taken for a placeholder.
    for (auto match = line.globalMatch(prompt.lastUserText()); match.hasNext();)
        verdicts << uR"({"assertionId": "%1", "challenge": "Really?", "evidenceSupported": false,
                       "outcome": "%2", "note": ""})"_s.arg(match.next().captured(1), outcome);
    return uR"({"verdicts": [%1]})"_s.arg(verdicts.join(u", "_s));
}

} // namespace

TEST_F(MissionFlow, APromptRunsThroughBothGatesToASavedReportWithChartData) {
    // The spaces and the line break around the prompt must not survive: the saved entry is later
    // compared with the bare prompt.
    pipeline->start(u"  "_s + prompt + u"\n"_s);
    EXPECT_TRUE(pipeline->isWorking());
    reach(Stage::awaitingDirection);
    ASSERT_FALSE(pipeline->directions().empty());
    EXPECT_EQ(pipeline->selectedDirection(), pipeline->directions().front());
    // A mission that waits for a decision does not count as working. The other gate's confirmation
    // is refused here and leaves the mission where it is.
    EXPECT_FALSE(pipeline->isWorking());
    EXPECT_FALSE(pipeline->confirmRivals());

    ASSERT_TRUE(pipeline->confirmDirection());
    EXPECT_FALSE(pipeline->confirmDirection()); // scouting
    reach(Stage::awaitingRivalConfirm);
    const auto scouted = pipeline->competitors();
    // Three are needed because one is deselected below and the report must still find at least two
    // related rivals.
    ASSERT_GE(scouted.size(), 3u);
    const auto& searched = pipeline->scoutingTerms();
    ASSERT_TRUE(searched);
    // Scouting searches only in the genre of the chosen direction, not in those of the other
    // planned ones.
    EXPECT_EQ(searched->genreIDs, std::vector<std::int64_t>{pipeline->selectedDirection()->genreID});

    // Deselect the last rival, paste its link again (it stays deselected), and paste an unknown link.
    pipeline->toggleSelection(scouted.back());
    // A deselected rival stays in the list and is only marked as excluded; it leaves the list once
    // the rivals are confirmed.
    EXPECT_EQ(pipeline->selectedCompetitors().size(), scouted.size() - 1);
    EXPECT_TRUE(runPaced(pipeline->addCompetitor(scouted.back().storeURLString)));
    EXPECT_TRUE(pipeline->excludedCompetitorIDs().contains(scouted.back().appId));
    EXPECT_FALSE(runPaced(pipeline->addCompetitor(u"no link here"_s)));

    ASSERT_TRUE(pipeline->confirmRivals());
    // The stage changes within the call itself, before any event has run. The choice is stored for
    // all scouted rivals, the deselected one included, so a later mission can tell a rejected
    // rival from a new one.
    EXPECT_EQ(board.stage(), Stage::forensics);
    // Later missions read the choice under the same terms scouting searched with.
    EXPECT_EQ(preferences.count(searched), scouted.size());
    EXPECT_TRUE(preferences.snapshot(searched).excludedIDs.contains(scouted.back().appId));
    // Review mining reports its share of the rivals as each one is done.
    std::vector<double> shares;
    // Connected before the evidence work is allowed to run, so no step is missed. The stage check
    // keeps the progress of later stages out of the list.
    QObject::connect(&board, &OfficeMissionBoard::progressChanged, [&](double share) {
        if (board.stage() == Stage::forensics)
            shares.push_back(share);
    });
    finishEvidence();
    ASSERT_FALSE(shares.empty());
    // The share may never fall, and it has to end at exactly 1 before the next stage begins.
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_DOUBLE_EQ(shares.back(), 1.0);

    ASSERT_EQ(board.stage(), Stage::done) << int(pipeline->failure().value_or(MissionFailure{}));
    const auto& report = pipeline->report();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->audited);
    EXPECT_EQ(report->rejectedCount(), 0);
    ASSERT_TRUE(report->charts);
    EXPECT_TRUE(report->charts->radar || report->charts->opportunity || report->charts->kano);
    // From here on the pipeline holds only the confirmed rivals, and the report's own count has to
    // agree with that.
    EXPECT_EQ(pipeline->competitors().size(), scouted.size() - 1);
    EXPECT_FALSE(pipeline->clusters().empty());
    EXPECT_FALSE(pipeline->landscapes().empty());
    EXPECT_EQ(report->evidence.competitorCount, std::int64_t(scouted.size() - 1));
    EXPECT_EQ(report->evidence.regionCode, pipeline->scanRegionCode());
    EXPECT_TRUE(report->evidence.hasReviewEvidence);
    EXPECT_GE(*report->evidence.relatedCompetitorCount, 2);

    ASSERT_EQ(history.entries().size(), 1u);
    const auto& saved = history.entries().front();
    // The saved entry is compared piece by piece with what the pipeline still holds, so the
    // history and the screen cannot show different results.
    EXPECT_EQ(saved.prompt, prompt);
    EXPECT_EQ(saved.report, *report);
    EXPECT_EQ(saved.competitors, pipeline->competitors());
    EXPECT_EQ(saved.clusters, pipeline->clusters());
    EXPECT_TRUE(saved.metadata && saved.launch);
    EXPECT_FALSE(pipeline->isWorking());

    // The news search was asked in its real form, and no review was analysed on the GUI thread.
    const auto& requests = server.requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const auto& request) {
        return request.path == u"/news-search/api/v1/search"_s &&
               request.query.queryItemValue(u"tags"_s) == u"front_page"_s;
    }));
    // The first check gives the second its meaning: if no review had been analysed at all, a count
    // of zero on the GUI thread would prove nothing.
    EXPECT_GT(analysisClock.offGui.load(), 0);
    EXPECT_EQ(analysisClock.onGui.load(), 0);
}

TEST_F(MissionFlow, EachOutcomeEndsTheMissionItsOwnWay) {
    // saved and audits are the numbers that one mission adds, not running totals.
    struct Case {
        const char* name;
        std::function<void()> script;
        Stage end;
        std::size_t saved;
        int audits;
    };
    // The order matters because the scripts pile up. The quick case still has the auditor without
    // usable verdicts, but with auditing switched off it is never asked. The last case keeps that
    // setting and adds a writer that refuses.
    const std::vector<Case> cases{
        {"approved", [] {}, Stage::done, 1, 1},
        // Each script stays in place for the cases after it.
        {"audit unavailable", [this] { answerAuditor([](const auto&) { return u"No verdicts today."_s; }); },
         Stage::failed, 0, 1},
        {"quick", [this] { autoAudit.set(false); }, Stage::done, 1, 0},
        {"fallback", [this] { answerWriter([](const auto&) { return u"I would rather not."_s; }); },
         Stage::done, 1, 0},
    };
    for (const Case& mission : cases) {
        SCOPED_TRACE(mission.name);
        mission.script();
        // Prompts and history grow across the cases, so both are noted before each mission and
        // only the difference is checked.
        const int auditsBefore = promptsStarting(u"You are a skeptical research editor"_s);
        const std::size_t savedBefore = history.entries().size();
        runMission();
        EXPECT_EQ(board.stage(), mission.end);
        EXPECT_EQ(history.entries().size() - savedBefore, mission.saved);
        EXPECT_EQ(promptsStarting(u"You are a skeptical research editor"_s) - auditsBefore, mission.audits);
        EXPECT_FALSE(pipeline->isWorking());
        if (mission.end == Stage::failed) {
            // The two kinds of refusal end differently. Without usable verdicts the mission fails
            // and leaves neither a report nor a history entry, while a writer that gives no draft
            // still leads to a fallback report that is saved.
            EXPECT_EQ(pipeline->failure(), MissionFailure::auditUnavailable);
            EXPECT_FALSE(pipeline->report());
        } else {
            ASSERT_TRUE(pipeline->report());
            EXPECT_EQ(history.entries().front().report, *pipeline->report());
        }
    }
    // Four missions leave three entries, newest first: fallback, quick, approved. The failed one
    // is missing.
    ASSERT_EQ(history.entries().size(), 3u);
    EXPECT_EQ(history.entries()[0].report.source, MissionReportSource::fallback);
    EXPECT_FALSE(history.entries()[1].report.audited); // quick
    EXPECT_TRUE(history.entries()[2].report.audited);
}

TEST_F(MissionFlow, ARejectedReportWaitsAtTheDirectionGateTwiceThenIsSaved) {
    // Rejects every assertion on every attempt, so no revision can rescue the report and each
    // direction has to be used up.
    answerAuditor([](const standins::LlmPrompt& prompt) { return verdictsFor(prompt, u"reject"_s); });
    pipeline->start(prompt);
    reach(Stage::awaitingDirection);
    const auto directions = pipeline->directions();
    ASSERT_GE(directions.size(), 2u);
    // A rejected mission moves to another direction at most twice, and less often if the plan runs
    // out. Three directions allow two switches and so three attempts; two directions allow one
    // switch.
    const std::size_t switches = std::min<std::size_t>(2, directions.size() - 1);
    for (std::size_t attempt = 0; attempt <= switches; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(pipeline->confirmDirection());
        reach(Stage::awaitingRivalConfirm);
        ASSERT_TRUE(pipeline->confirmRivals());
        finishEvidence();
        ASSERT_TRUE(pipeline->report());
        EXPECT_GT(pipeline->report()->rejectedCount(), 0);
        // A rejection before the last attempt leads back to the direction gate with the next
        // planned direction already selected, which is why the loop can simply confirm again.
        // Nothing is saved until the attempts are used up.
        if (attempt < switches) {
            EXPECT_EQ(board.stage(), Stage::awaitingDirection);
            EXPECT_EQ(board.progress(), 0);
            EXPECT_EQ(pipeline->directionRetryCount(), std::int64_t(attempt + 1));
            EXPECT_EQ(pipeline->selectedDirection(), directions[attempt + 1]);
            EXPECT_TRUE(history.entries().empty());
        }
    }
    // Only the last rejection is final, and it is the only one that enters the history. With three
    // attempts the auditor has been asked six times by then.
    EXPECT_EQ(board.stage(), Stage::rejected);
    ASSERT_EQ(history.entries().size(), 1u);
    EXPECT_EQ(history.entries().front().report, *pipeline->report());
    // Two audits and one revision per attempt.
    EXPECT_EQ(promptsStarting(u"You are a skeptical research editor"_s), int(2 * (switches + 1)));
}

TEST_F(MissionFlow, ANewStartInTheMiddleOfAnyStageLeavesNoTraceOfTheOldRun) {
    const QString other = u"A workout log for climbers"_s;
    // Without auditing switched on the last stage in the list would never be entered, and its
    // round would not restart anything.
    autoAudit.set(true);
    for (const Stage stage :
         {Stage::decomposing, Stage::scouting, Stage::forensics, Stage::drafting, Stage::auditing}) {
        SCOPED_TRACE(int(stage));
        // Each round has to begin with an empty history, or the check for exactly one entry would
        // count the rounds before.
        history.clearAll();
        bool restarted = false;
        const auto connection =
            QObject::connect(&board, &OfficeMissionBoard::stageChanged, [&](Stage entered) {
                // The new run passes through the same stage, so without the flag it would restart
                // itself again and again. The start happens inside the stage signal, while the old
                // run is still in the middle of its change.
                if (entered == stage && !restarted) {
                    restarted = true;
                    pipeline->start(other);
                }
            });
        pipeline->start(prompt);
        driveToEnd();
        ASSERT_TRUE(restarted);
        // The handler refers to variables of this round, so it must be gone before they are.
        QObject::disconnect(connection);
        EXPECT_EQ(board.stage(), Stage::done);
        EXPECT_EQ(board.prompt(), other);
        ASSERT_EQ(history.entries().size(), 1u);
        EXPECT_EQ(history.entries().front().prompt, other);
        // Checks the evidence as well as the prompt, since leftovers of the old run could also
        // slip into the report's contents.
        EXPECT_EQ(pipeline->report()->evidence.prompt, other);
        EXPECT_FALSE(pipeline->isWorking());
    }
}

TEST_F(MissionFlow, ABlankStartChangesNothingAndTheGateActsOnlyAtItsStage) {
    pipeline->start(prompt);
    reach(Stage::awaitingDirection);
    ASSERT_TRUE(pipeline->confirmDirection());
    // A blank prompt is refused before anything is reset, so the scouting under way goes on and
    // still reaches its gate.
    pipeline->start(u" \n\t"_s);
    EXPECT_EQ(board.stage(), Stage::scouting);
    EXPECT_TRUE(pipeline->isWorking());
    reach(Stage::awaitingRivalConfirm);
    // A copy, because the list itself grows below and is compared with this earlier state.
    const auto rivals = pipeline->competitors();

    // An unknown app id fails its lookup; a known one outside the list joins it selected at the end.
    EXPECT_FALSE(runPaced(pipeline->addCompetitor(u"https://apps.apple.com/us/app/x/id99"_s)));
    EXPECT_FALSE(pipeline->isAddingCompetitor());
    EXPECT_EQ(pipeline->competitors(), rivals);

    // Two pastes of one new app while its lookup runs add it once, selected, at the end.
    const auto link = [&](qint64 after) {
        // Searches upwards for the first app the invented store knows and the scouted list lacks.
        // The loop has no upper bound and relies on such an app existing.
        for (qint64 id = after + 1;; ++id)
            if (standins::InventedApp::withId(id) &&
                std::none_of(rivals.begin(), rivals.end(),
                             [&](const auto& rival) { return rival.appId == QString::number(id); }))
                return u"https://apps.apple.com/us/app/x/id%1"_s.arg(id);
    };
    const QString pasted = link(rivals.front().numericAppId().value_or(1400015000));
    // Both calls are made before either is allowed to finish, so the second meets a lookup that is
    // still running. Both report success, yet the list grows by one.
    auto first = pipeline->addCompetitor(pasted);
    auto second = pipeline->addCompetitor(pasted);
    EXPECT_TRUE(pipeline->isAddingCompetitor());
    EXPECT_TRUE(runPaced(std::move(first)));
    EXPECT_TRUE(runPaced(std::move(second)));
    ASSERT_EQ(pipeline->competitors().size(), rivals.size() + 1);
    const auto added = pipeline->competitors().back();
    EXPECT_TRUE(pasted.endsWith(added.appId));
    EXPECT_EQ(added.rank, 0);
    EXPECT_EQ(added.reason, MissionCompetitorReason::keywordMatch);
    EXPECT_FALSE(pipeline->excludedCompetitorIDs().contains(added.appId));

    // All rivals are selected at this point, so one toggle each deselects them all. With nothing
    // selected the confirmation is refused and the gate stays open.
    for (const auto& rival : pipeline->competitors())
        pipeline->toggleSelection(rival);
    EXPECT_FALSE(pipeline->confirmRivals());
    EXPECT_EQ(board.stage(), Stage::awaitingRivalConfirm);

    // A lookup that ends after the gate was left adds nothing.
    auto late = pipeline->addCompetitor(link(added.numericAppId().value_or(1400015000)));
    // Cancelling leaves the gate while the lookup is still running. Its late result has to be
    // dropped, while the rivals already listed stay.
    pipeline->cancel();
    EXPECT_FALSE(runPaced(std::move(late)));
    EXPECT_EQ(pipeline->competitors().size(), rivals.size() + 1);
    EXPECT_EQ(board.stage(), Stage::idle);
    EXPECT_TRUE(board.prompt().isEmpty());
    // Every rival is still excluded, so a toggle that took effect would lower the count by one.
    // The unchanged count shows that the call is ignored away from the gate, and so is a link to a
    // rival already in the list.
    pipeline->toggleSelection(rivals.front());
    EXPECT_EQ(pipeline->excludedCompetitorIDs().size(), qsizetype(rivals.size() + 1));
    EXPECT_FALSE(runPaced(pipeline->addCompetitor(rivals.front().storeURLString)));
    EXPECT_FALSE(pipeline->confirmDirection());
}

TEST_F(MissionFlow, BackupDirectionsFollowThePlannedOrderWithoutWrapping) {
    // The region setting is trimmed and lower-cased before use.
    homeRegion.setCode(u"DE "_s);
    pipeline->start(prompt);
    EXPECT_EQ(pipeline->scanRegionCode(), u"de"_s);
    reach(Stage::awaitingDirection);
    const auto directions = pipeline->directions();
    ASSERT_GE(directions.size(), 2u);
    // Differs from the first direction in its id alone, so this shows that directions are looked
    // up by id. An unknown one is treated like none and leads to the first.
    MissionDirection stranger = directions.front();
    stranger.id = u"direction-none"_s;
    EXPECT_EQ(pipeline->nextDirection(std::nullopt), directions.front());
    EXPECT_EQ(pipeline->nextDirection(stranger), directions.front());
    EXPECT_EQ(pipeline->nextDirection(directions.front()), directions[1]);
    // After the last direction there is no next one. Wrapping round would offer directions that
    // had already been tried.
    EXPECT_FALSE(pipeline->nextDirection(directions.back()));
    EXPECT_TRUE(pipeline->canRetryWithBackupDirection());
    pipeline->setSelectedDirection(directions.back());
    EXPECT_FALSE(pipeline->canRetryWithBackupDirection());

    // A code that is not in the catalog falls back to the system's default region.
    homeRegion.setCode(u"atlantis"_s);
    EXPECT_EQ(pipeline->homeRegionCode(), StoreRegionCatalog::systemDefaultCode());
}

TEST_F(MissionFlow, APipelineThatGoesWhileItsEvidenceIsGatheredIsNotWokenIntoAfterwards) {
    ASSERT_NO_FATAL_FAILURE(startGatheringEvidence());
    // Destroys the pipeline while requests are open and pauses are waiting. Running the clock on
    // then wakes whatever remains, and anything that still reached into the pipeline would touch
    // freed memory.
    pipeline.reset();
    letTheClockRunOut();
    EXPECT_TRUE(history.entries().empty());
}

TEST_F(MissionFlow, QuittingWhileTheEvidenceIsGatheredStopsTheStageAndSavesNothing) {
    ASSERT_NO_FATAL_FAILURE(startGatheringEvidence());
    // Unlike in the test before, the pipeline still exists here; only its tasks are stopped.
    TaskScope::stopAllForQuit();
    letTheClockRunOut();
    // No sleeper may remain, which also shows that the helper ended because everything was done
    // and not because it ran out of rounds.
    EXPECT_EQ(clock.clock.sleepers(), 0u);
    // The stop is neither a failure nor a cancellation, so the board keeps showing the stage it
    // was in.
    EXPECT_EQ(board.stage(), Stage::forensics);
    EXPECT_TRUE(history.entries().empty());
}

// The demo's own path: a plain idea against the stand-ins alone, with their model answering as a careful
// one would, ends in an approved report whose claims rest on the evidence the mission gathered; so does
// each idea the console offers.
TEST_F(MissionFlow, APlainIdeaEndsInAnApprovedReportOnItsOwnEvidence) {
    const QString idea = u"A habit tracker that keeps my daily streaks"_s;
    pipeline->start(idea);
    reach(Stage::awaitingDirection);
    const auto& directions = pipeline->directions();
    ASSERT_GE(directions.size(), 2u);
    // The first direction is the idea itself, without its leading article and with a capital. Each
    // backup puts the name of its own genre in front of the same text.
    EXPECT_EQ(directions.front().title, u"Habit tracker that keeps my daily streaks"_s);
    for (std::size_t i = 1; i < directions.size(); ++i) {
        const auto genre = AppGenre::genre(int(directions[i].genreID));
        ASSERT_TRUE(genre);
        EXPECT_EQ(directions[i].title,
                  genre->localizedName() + u" · Habit tracker that keeps my daily streaks"_s);
    }

    QStringList ideas{idea};
    for (const TextKey& inspiration : AIResearchPreview::inspirations())
        ideas << QString::fromUtf8(inspiration.english);
    for (const QString& text : ideas) {
        SCOPED_TRACE(text.toStdString());
        // The first idea already waits at the direction gate from the checks above, so only the
        // others have to be started.
        if (text != idea) {
            pipeline->start(text);
            reach(Stage::awaitingDirection);
        }
        ASSERT_TRUE(pipeline->confirmDirection());
        reach(Stage::awaitingRivalConfirm);
        const QString genre = pipeline->selectedDirection()->categoryName;
        ASSERT_GE(pipeline->competitors().size(), 2u);
        for (const auto& rival : pipeline->competitors())
            EXPECT_EQ(rival.category, genre) << rival.name.toStdString();
        // The prompts of all ideas pile up in one list. The search for the writer's prompt starts
        // at this mark, or it would find the one from an earlier idea.
        const std::size_t asked = llm->prompts().size();
        ASSERT_TRUE(pipeline->confirmRivals());
        finishEvidence();

        ASSERT_EQ(board.stage(), Stage::done) << int(pipeline->failure().value_or(MissionFailure{}));
        const auto& report = pipeline->report();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->source, MissionReportSource::ai);
        EXPECT_TRUE(report->audited);
        EXPECT_STREQ(report->statusKey().english, "Approved");
        ASSERT_FALSE(report->assertions.empty());
        const auto writer = std::find_if(
            llm->prompts().begin() + std::ptrdiff_t(asked), llm->prompts().end(), [](const auto& prompt) {
                return prompt.system.startsWith(u"You are a senior mobile product strategist"_s);
            });
        ASSERT_NE(writer, llm->prompts().end());
        // The evidence of each claim has to appear word for word in what the writer was given, so
        // a claim resting on invented evidence fails here.
        for (const auto& assertion : report->assertions)
            EXPECT_TRUE(writer->lastUserText().contains(assertion.evidence))
                << assertion.evidence.toStdString();
    }
    EXPECT_EQ(history.entries().size(), std::size_t(ideas.size()));
}
