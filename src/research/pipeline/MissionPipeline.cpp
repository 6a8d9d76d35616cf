// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/pipeline/MissionPipeline.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "llm/AutoAuditSetting.h"
#include "llm/LLMAccountStore.h"
#include "platform/HttpClient.h"
#include "research/evidence/MissionChartDataService.h"
#include "research/evidence/MissionLaunchRadarService.h"
#include "research/model/MissionHistoryStore.h"
#include "research/pipeline/OfficeMissionBoard.h"
#include "research/pipeline/TavlinCloneAgent.h"
#include "research/planning/CompetitorPreferenceStore.h"
#include "store/AppLookup.h"
#include "store/AppStoreLinks.h"
#include "store/HomeRegionSetting.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"

#include <algorithm>

namespace tavlin {

namespace {

// Owns a started stage: a stop ends it quietly, anything else escaping is logged.
Task<void> detach(Task<void> stage) {
    try {
        co_await std::move(stage);
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
        qCWarning(logTasks) << "mission stage failed:" << error.what();
    }
}

// The identifier becomes decimal text, the form in which addCompetitor compares rivals and the
// exclusion set holds them.
MissionCompetitor competitorFrom(const AppLookup& lookup) {
    MissionCompetitor rival;
    rival.appId = QString::number(lookup.appId);
    rival.name = lookup.name;
    rival.developer = lookup.developer;
    rival.category = lookup.genreName;
    rival.artworkURLString = lookup.artworkURLString;
    rival.storeURLString = lookup.storeURLString;
    rival.rank = 0;
    rival.averageRating = lookup.averageRating;
    rival.ratingCount = lookup.ratingCount;
    rival.reason = MissionCompetitorReason::keywordMatch;
    return rival;
}

// Adds with saturation, so a huge count stays at the limit instead of wrapping to a negative one.
std::int64_t sizeSum(std::initializer_list<std::size_t> sizes) {
    std::int64_t total = 0;
    for (const auto size : sizes)
        total = saturatingAdd(total, saturatingCast<std::int64_t>(size));
    return total;
}

// The task's result, or none when it threw: the evidence services throw only Cancelled, and what a
// stopped run gathered is dropped anyway.
template <class T>
Task<std::optional<T>> ended(Task<T> task) {
    try {
        co_return co_await std::move(task);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

} // namespace

MissionPipeline::MissionPipeline(OfficeMissionBoard& board, Services services, QObject* parent)
    : QObject(parent)
    , board_(board)
    , services_(std::make_shared<const Services>(std::move(services)))
    , metadataDigest_(MissionMetadataDigest::empty())
    , launchDigest_(MissionLaunchDigest::empty())
    , scanRegionCode_(StoreRegionCatalog::systemDefaultCode()) {
    // With this object as the receiver, the connection ends when the pipeline is destroyed.
    connect(&services_->history, &MissionHistoryStore::entriesChanged, this,
            &MissionPipeline::forgetDeletedMission);
}

MissionPipeline::~MissionPipeline() = default;

// An equal value emits nothing. The field is written before the signal, so a directly connected
// slot reads the new value, but fields the caller assigns later still hold their old ones at that
// moment.
template <class T, class U>
void MissionPipeline::assign(T& field, U&& value) {
    if (field == value)
        return;
    field = std::forward<U>(value);
    Q_EMIT changed();
}

// The pick is stored as given. One that is not in the directions makes nextDirection begin again
// from the first.
void MissionPipeline::setSelectedDirection(std::optional<MissionDirection> direction) {
    assign(selectedDirection_, std::move(direction));
}

QString MissionPipeline::homeRegionCode() const {
    return StoreRegion::orSystemDefault(services_->homeRegion.code().trimmed()).code();
}

bool MissionPipeline::autoAuditEnabled() const {
    return services_->autoAudit.value();
}

// ---- run identity

bool MissionPipeline::isCurrent(const QUuid& id, const std::stop_token& token) const {
    // After cancel the identifier is empty and equals no given one, so every earlier run stops
    // being current.
    return runID_ == id && !token.stop_requested();
}

// The stages call this on their way out. For a replaced run it does nothing, which leaves the
// working flag and the scope of the newer run alone. The identifier stays set after settling, so
// addCompetitor can compare it while the mission waits at the rival gate.
void MissionPipeline::settle(const QUuid& id) {
    if (runID_ != id)
        return;
    assign(isWorking_, false);
    run_.reset();
}

// A stage's task starts at once and runs to its first wait, and an observer of the board may start a new
// mission from within the stage change, so the run's scope is in place before the board moves; the task
// of a run replaced that way starts stopped.
std::stop_token MissionPipeline::beginRun() {
    run_ = stages_.child();
    return run_->token();
}

// The stage's task belongs to the pipeline's scope, whose stop (the pipeline going, the program quitting)
// stops the run too.
void MissionPipeline::runStage(Task<void> stage) {
    // The scope's own token is ignored here because the stage was already given its run's token,
    // which comes from a child of this scope.
    stages_.spawn([stage = detach(std::move(stage))](std::stop_token) mutable -> Task<void> {
        co_await std::move(stage);
    });
}

// ---- start and cancel

void MissionPipeline::start(const QString& prompt) {
    const QString trimmed = prompt.trimmed();
    // Checked before the cancel, so a blank prompt leaves a running mission as it is.
    if (trimmed.isEmpty())
        return;
    cancel();
    const QUuid id = QUuid::createUuid();
    // Read once, so the results and the planning go by the same region even if the setting changes
    // meanwhile.
    const QString region = homeRegionCode();
    runID_ = id;
    clearResults(region);
    assign(isWorking_, true);
    const std::stop_token run = beginRun();
    board_.begin(trimmed);
    runStage(runPlanning(id, trimmed, region, run));
}

// Everything a mission found, for a new one or for none.
void MissionPipeline::clearResults(const QString& regionCode) {
    // Dropped before the first change is signalled, so a history change arriving during the
    // clearing finds no kept mission and does not clear a second time.
    savedID_.reset();
    assign(failure_, std::nullopt);
    assign(terms_, std::nullopt);
    assign(anchor_, std::nullopt);
    decomposition_.reset();
    scoutingTerms_.reset();
    scoutedDirection_.reset();
    assign(directions_, std::vector<MissionDirection>{});
    assign(selectedDirection_, std::nullopt);
    assign(directionRetryCount_, 0);
    assign(competitors_, std::vector<MissionCompetitor>{});
    assign(clusters_, std::vector<MissionCluster>{});
    assign(landscapes_, std::vector<MissionLandscape>{});
    assign(metadataDigest_, MissionMetadataDigest::empty());
    assign(launchDigest_, MissionLaunchDigest::empty());
    assign(report_, std::nullopt);
    assign(excludedCompetitorIDs_, QSet<QString>{});
    assign(isAddingCompetitor_, false);
    assign(scanRegionCode_, regionCode);
}

// A finished mission whose saved entry was deleted (a clearing, the report library) is no longer shown as
// if it were kept.
void MissionPipeline::forgetDeletedMission() {
    // A mission in progress is left alone. While persist saves, the stage has not settled and the
    // flag is still set, so a signal from that save ends here.
    if (!savedID_ || isWorking_ || board_.isRunning())
        return;
    const std::vector<MissionHistoryEntry>& saved = services_->history.entries();
    if (std::ranges::any_of(saved,
                            [this](const MissionHistoryEntry& entry) { return entry.id == *savedID_; }))
        return;
    cancel();
    clearResults(homeRegionCode());
}

// The run and its identifier go first, so whoever observes the board's changes finds no current
// run. The stopped stage's own settle no longer matches, which is why the working flag is cleared
// here. The results stay; start and forgetDeletedMission clear them separately.
void MissionPipeline::cancel() {
    run_.reset();
    runID_.reset();
    assign(isWorking_, false);
    board_.setStage(OfficeMissionStage::idle);
    board_.setProgress(0);
    board_.setPrompt({});
}

// ---- planning

Task<void> MissionPipeline::runPlanning(QUuid id, QString prompt, QString regionCode, std::stop_token token) {
    // Taken before the first wait, because after it the pipeline may be gone. The local token and
    // the copy of the services can still be used then, and the token has to be asked before any
    // member is touched.
    const std::stop_token lifetime = stages_.token();
    const auto services = services_;
    MissionDecomposition found = co_await services->discovery.decompose(prompt, regionCode, token);
    if (lifetime.stop_requested())
        co_return;
    // The board must also still be at the stage this result belongs to; otherwise the result is
    // dropped and the run merely settled.
    if (!isCurrent(id, token) || board_.stage() != OfficeMissionStage::decomposing) {
        settle(id);
        co_return;
    }
    // One of the two is enough to go on: an anchor without primary terms passes, and so do terms
    // without an anchor.
    if (found.terms.primaryTerms.empty() && !found.anchor) {
        fail(MissionFailure::emptyTerms);
        settle(id);
        co_return;
    }
    // Copied rather than moved, because the whole decomposition is kept below as the starting
    // point of each scouting.
    assign(terms_, found.terms);
    assign(anchor_, found.anchor);
    assign(directions_, found.directions);
    // The first direction is preselected, so confirmDirection can succeed without a pick by the
    // user.
    assign(selectedDirection_, directions_.empty() ? std::nullopt : std::optional(directions_.front()));
    assign(directionRetryCount_, 0);
    decomposition_ = std::move(found);
    if (directions_.empty())
        fail(MissionFailure::noCompetitors);
    else
        board_.enter(OfficeMissionStage::awaitingDirection);
    // If an observer of the stage change has started another mission, the identifier no longer
    // matches and this leaves the new run untouched.
    settle(id);
}

// The reason is stored before the board moves, so an observer of the failed stage can already read
// it. The run is not ended here; the calling stage settles it.
void MissionPipeline::fail(MissionFailure failure) {
    assign(failure_, failure);
    board_.finish(OfficeMissionStage::failed);
}

// ---- directions

bool MissionPipeline::confirmDirection() {
    if (board_.stage() != OfficeMissionStage::awaitingDirection || !selectedDirection_)
        return false;
    beginScouting(*selectedDirection_);
    return true;
}

// With directions 1, 2 and 3, the one after 1 is 2 and after 3 there is none. No current
// direction, or one that is not listed, gives 1.
std::optional<MissionDirection>
MissionPipeline::nextDirection(const std::optional<MissionDirection>& current) const {
    if (current) {
        const auto found =
            std::find_if(directions_.begin(), directions_.end(),
                         [&](const MissionDirection& entry) { return entry.id == current->id; });
        if (found != directions_.end()) {
            const auto next = std::next(found);
            return next == directions_.end() ? std::nullopt : std::optional(*next);
        }
    }
    return directions_.empty() ? std::nullopt : std::optional(directions_.front());
}

bool MissionPipeline::canRetryWithBackupDirection() const {
    // Counts 0 and 1 pass, so a plan gets at most two backup directions, and fewer when the list
    // ends earlier. The count starts again only with a new planning or a clearing.
    return directionRetryCount_ <= 1 && nextDirection(selectedDirection_).has_value();
}

// ---- scouting

void MissionPipeline::beginScouting(MissionDirection direction) {
    // Also the way in for a backup direction: the decomposition and the directions are kept for
    // the search, and only an earlier failure is dropped.
    const QUuid id = QUuid::createUuid();
    runID_ = id;
    assign(isWorking_, true);
    assign(failure_, std::nullopt);
    const std::stop_token run = beginRun();
    board_.enter(OfficeMissionStage::scouting);
    runStage(runScouting(id, std::move(direction), run));
}

Task<void> MissionPipeline::runScouting(QUuid id, MissionDirection direction, std::stop_token token) {
    if (!decomposition_) {
        // A run replaced before its task began finds the new mission's state, which is not its to fail.
        if (isCurrent(id, token))
            fail(MissionFailure::noCompetitors);
        settle(id);
        co_return;
    }
    // Works on a copy, so the planned genres survive for a later scouting in another direction.
    MissionDecomposition input = *decomposition_;
    // Narrows the search to one genre: planned genres 5 and 7 with a direction of genre 7 search
    // only 7.
    input.terms.genreIDs = {direction.genreID};
    input.directions = directions_;
    // This and the anchor flag are taken now because the input is moved into the search below.
    const MissionTerms searched = input.terms;
    const bool hadAnchor = input.anchor.has_value();
    const std::stop_token lifetime = stages_.token();
    const auto services = services_;
    std::exception_ptr error;
    std::optional<MissionCompetitorsFound> found;
    try {
        found = co_await services->discovery.findCompetitors(std::move(input), scanRegionCode_, token);
    } catch (const Cancelled&) {
        // When the pipeline itself is going, no member may be touched, so only a stop of this run
        // alone is settled.
        if (!lifetime.stop_requested())
            settle(id);
        co_return;
    } catch (...) {
        // Kept until after the lifetime check, so a failure too reaches the pipeline's members
        // only once that check has passed.
        error = std::current_exception();
    }
    if (lifetime.stop_requested())
        co_return;
    if (error) {
        if (isCurrent(id, token)) {
            // The answer for every error except a store error of the kind notFound, which is told
            // apart by whether the mission had an anchor.
            MissionFailure failure = MissionFailure::network;
            try {
                // Thrown again only to find its type; the last handler swallows whatever is not a
                // store error and leaves the network failure standing.
                std::rethrow_exception(error);
            } catch (const StoreError& storeError) {
                if (storeError.kind() == TavlinOnlineAPIError::notFound)
                    failure = hadAnchor ? MissionFailure::anchorNotFound : MissionFailure::noCompetitors;
            } catch (...) {
            }
            fail(failure);
        }
        settle(id);
        co_return;
    }
    if (isCurrent(id, token) && board_.stage() == OfficeMissionStage::scouting) {
        assign(competitors_, std::move(found->competitors));
        // Exclusions refer to the list just replaced, so the new one starts with every rival
        // selected.
        assign(excludedCompetitorIDs_, QSet<QString>{});
        // The region comes from the result, not from the request; added rivals, the evidence and
        // the saved entry go by it from here on.
        assign(scanRegionCode_, found->regionCode);
        scoutingTerms_ = searched;
        // Kept apart from the selected direction, which can still be changed while the gate is
        // open. The summary needs the direction these rivals were searched under.
        scoutedDirection_ = direction;
        board_.enter(OfficeMissionStage::awaitingRivalConfirm);
    }
    settle(id);
}

// ---- the rival gate

std::vector<MissionCompetitor> MissionPipeline::selectedCompetitors() const {
    std::vector<MissionCompetitor> selected;
    std::copy_if(
        competitors_.begin(), competitors_.end(), std::back_inserter(selected),
        [&](const MissionCompetitor& rival) { return !excludedCompetitorIDs_.contains(rival.appId); });
    return selected;
}

void MissionPipeline::toggleSelection(const MissionCompetitor& competitor) {
    if (board_.stage() != OfficeMissionStage::awaitingRivalConfirm)
        return;
    QSet<QString> excluded = excludedCompetitorIDs_;
    // The removal tells whether the rival was excluded; if it was not, it is now. The work is done
    // on a copy so that assign can compare old and new.
    if (!excluded.remove(competitor.appId))
        excluded.insert(competitor.appId);
    assign(excludedCompetitorIDs_, std::move(excluded));
}

Task<bool> MissionPipeline::addCompetitor(QString text, std::stop_token token) {
    if (board_.stage() != OfficeMissionStage::awaitingRivalConfirm)
        co_return false;
    const auto appId = AppStoreLinks::extractAppId(text);
    if (!appId)
        co_return false;
    const QString idText = QString::number(*appId);
    // A function and not a stored answer, because it is asked again after the lookup: another
    // paste may have added the same rival meanwhile.
    const auto listed = [&] {
        return std::any_of(competitors_.begin(), competitors_.end(),
                           [&](const MissionCompetitor& rival) { return rival.appId == idText; });
    };
    if (listed())
        co_return true;
    // The gate may be left while the lookup runs: the rival joins only the list it was pasted into.
    const auto gateRun = runID_;
    const std::stop_token lifetime = stages_.token();
    assign(isAddingCompetitor_, true);
    std::optional<AppLookup> found;
    try {
        // A region code that is not known skips the lookup, and the empty result then counts as
        // not found.
        if (const auto storefront = StoreRegion::of(scanRegionCode_))
            found = co_await services_->store.lookup(*appId, *storefront, addLookupTimeout, token);
    } catch (const Cancelled&) {
        if (!lifetime.stop_requested() && runID_ == gateRun)
            assign(isAddingCompetitor_, false);
        // Passed on, so the caller can tell its own stop from a rival that was not found.
        throw;
    } catch (const std::exception&) {
    }
    // The order matters: the local token is asked first, since the run identifier is a member and
    // may be gone with the pipeline.
    if (lifetime.stop_requested() || runID_ != gateRun)
        co_return false;
    assign(isAddingCompetitor_, false);
    if (!found || board_.stage() != OfficeMissionStage::awaitingRivalConfirm)
        co_return false;
    if (listed())
        co_return true;
    auto rivals = competitors_;
    rivals.push_back(competitorFrom(*found));
    assign(competitors_, std::move(rivals));
    QSet<QString> excluded = excludedCompetitorIDs_;
    // The added rival joins as selected, even if its identifier was still among the excluded.
    excluded.remove(idText);
    assign(excludedCompetitorIDs_, std::move(excluded));
    co_return true;
}

bool MissionPipeline::confirmRivals() {
    if (board_.stage() != OfficeMissionStage::awaitingRivalConfirm)
        return false;
    auto selected = selectedCompetitors();
    // With every rival excluded the gate stays open and nothing is recorded.
    if (selected.empty())
        return false;
    // Recorded before the evidence stage starts, while the list still holds the excluded rivals;
    // that stage later narrows it to the confirmed ones.
    services_->preferences.recordGateA(scoutingTerms_ ? scoutingTerms_ : terms_, competitors_,
                                       excludedCompetitorIDs_);
    beginForensics(std::move(selected));
    return true;
}

// ---- evidence

void MissionPipeline::beginForensics(std::vector<MissionCompetitor> confirmed) {
    const QUuid id = QUuid::createUuid();
    runID_ = id;
    assign(isWorking_, true);
    const std::stop_token run = beginRun();
    board_.enter(OfficeMissionStage::forensics);
    runStage(runForensics(id, std::move(confirmed), run));
}

Task<void> MissionPipeline::runForensics(QUuid id, std::vector<MissionCompetitor> confirmed,
                                         std::stop_token token) {
    // Copied before the waits, so all the evidence and the summary speak of the same region.
    const QString region = scanRegionCode_;
    const std::stop_token lifetime = stages_.token();
    const auto services = services_;
    // A task runs from its creation, so the landscapes, the profiles and the launch radar are
    // under way while the forensics is awaited. The results are collected afterwards, one by one.
    auto landscapesTask = services->landscapes.landscapes(confirmed, region, token);
    auto metadataTask = services->profiler.profile(confirmed, StoreRegion::codeOrAsGiven(region), token);
    // The limit covers only the search terms; the names of the confirmed rivals come on top. With
    // 12 terms and 5 rivals the filter gets 17 entries. The list is built before the first wait,
    // as the terms are a member.
    std::vector<QString> launchTerms = terms_ ? terms_->searchTerms(launchTermLimit) : std::vector<QString>{};
    for (const auto& rival : confirmed)
        launchTerms.push_back(rival.name);
    auto launchTask = services->launchRadar.raw(token);

    // Every child ends before the stage does, also when it was stopped, so none outlives what it uses.
    const MissionForensicsResult forensics =
        (co_await ended(services->forensics.forensics(confirmed, region, token,
                                                      [this, lifetime](double share) {
                                                          // The callback may fire while the pipeline is going,
                                                          // and the board is reached through it, so the token
                                                          // is asked first.
                                                          if (!lifetime.stop_requested())
                                                              board_.setProgress(share);
                                                      })))
            .value_or(MissionForensicsResult{});
    std::vector<MissionLandscape> landscapes =
        (co_await ended(std::move(landscapesTask))).value_or(std::vector<MissionLandscape>{});
    MissionMetadataDigest metadata =
        (co_await ended(std::move(metadataTask))).value_or(MissionMetadataDigest::empty());
    // The radar is fetched without regard to the mission; only here is it cut down to the terms
    // and names gathered above.
    const MissionLaunchDigest launch =
        (co_await ended(std::move(launchTask))).value_or(MissionLaunchDigest::empty()).filtered(launchTerms);
    // First the pipeline's life, then the run: the second check reads members.
    if (lifetime.stop_requested())
        co_return;
    if (!isCurrent(id, token)) {
        settle(id);
        co_return;
    }
    // From here the list holds only the confirmed rivals, and persist saves it in that form.
    assign(competitors_, confirmed);
    assign(clusters_, forensics.clusters);
    assign(landscapes_, std::move(landscapes));
    // Has to be in place before the summary is made, because summarize reads the profiles from the
    // member and not from a parameter.
    assign(metadataDigest_, std::move(metadata));
    assign(launchDigest_, launch);

    MissionReportRunner::Inputs inputs{summarize(confirmed, forensics, region),
                                       confirmed,
                                       forensics.clusters,
                                       landscapes_,
                                       metadataDigest_,
                                       launch,
                                       autoAuditEnabled()};
    std::optional<MissionReportRunner::Outcome> outcome;
    try {
        outcome = co_await services->runner.run(std::move(inputs), board_, token);
    } catch (const Cancelled&) {
        if (!lifetime.stop_requested())
            settle(id);
        co_return;
    }
    if (lifetime.stop_requested())
        co_return;
    // The outcome is set at this point, since each exception from the runner has already left the
    // function. A run replaced during the report changes nothing.
    if (isCurrent(id, token))
        apply(std::move(*outcome));
    settle(id);
}

MissionEvidenceSummary MissionPipeline::summarize(const std::vector<MissionCompetitor>& confirmed,
                                                  const MissionForensicsResult& forensics,
                                                  const QString& regionCode) const {
    MissionEvidenceSummary summary;
    summary.prompt = board_.prompt();
    for (const auto& rival : confirmed)
        summary.competitorNames.push_back(rival.name);
    summary.competitorCount = saturatingCast<std::int64_t>(confirmed.size());
    summary.reviewCount = forensics.reviewCount;
    summary.clusterCount = saturatingCast<std::int64_t>(forensics.clusters.size());
    summary.regionCode = regionCode;
    summary.freshnessDays = forensics.freshnessDays(services_->clock.now());
    // Both are needed: 40 reviews that formed no cluster are not review evidence.
    summary.hasReviewEvidence = summary.reviewCount >= 1 && !forensics.clusters.empty();
    summary.metadataCoverage = saturatingCast<std::int64_t>(metadataDigest_.profiles.size());
    summary.metadataSignalCount =
        sizeSum({metadataDigest_.sharedFeatures.size(), metadataDigest_.uniqueFeatures.size(),
                 metadataDigest_.sharedTitleKeywords.size(), metadataDigest_.updateThemes.size()});
    // Two profiles with 2 shared features and 1 update theme reach the 3 signals and count. A
    // single profile does not, however many signals it has.
    summary.hasMetadataEvidence = *summary.metadataCoverage >= 2 && *summary.metadataSignalCount >= 3;
    // Rivals of a direction outside the planned genres belong to the research too.
    std::vector<std::int64_t> genreIDs = terms_ ? terms_->genreIDs : std::vector<std::int64_t>{};
    // Planned genres 5 and 7 with a scouted genre 9 count rivals of 5, 7 and 9. An empty list
    // stays empty, so the direction's genre alone never becomes the measure, and a genre of 0 is
    // not added.
    if (!genreIDs.empty() && scoutedDirection_ && scoutedDirection_->genreID != 0 &&
        std::find(genreIDs.begin(), genreIDs.end(), scoutedDirection_->genreID) == genreIDs.end())
        genreIDs.push_back(scoutedDirection_->genreID);
    summary.relatedCompetitorCount = MissionEvidenceSummary::countRelatedCompetitors(genreIDs, confirmed);
    return summary;
}

// ---- the outcome

void MissionPipeline::apply(MissionReportRunner::Outcome outcome) {
    using Kind = MissionReportRunner::Outcome::Kind;
    // An outcome without a report ends the same way as an unavailable audit: the mission fails and
    // nothing is saved.
    if (outcome.kind == Kind::auditUnavailable || !outcome.report) {
        assign(failure_, MissionFailure::auditUnavailable);
        board_.finish(OfficeMissionStage::failed);
        return;
    }
    // Completed before it is published, so the report shown and the one saved carry the same
    // charts and launch data.
    const MissionReport charted = attaching(std::move(*outcome.report));
    assign(report_, charted);
    if (outcome.kind == Kind::rejected) {
        // A rejection with a backup left goes back to the user with the next direction
        // preselected. The rejected report stays visible but is not saved. With four directions
        // the first two rejections raise the count to 1 and 2, and the third is saved as the final
        // result.
        if (const auto next = nextDirection(selectedDirection_); next && canRetryWithBackupDirection()) {
            assign(directionRetryCount_, directionRetryCount_ + 1);
            assign(selectedDirection_, next);
            board_.enter(OfficeMissionStage::awaitingDirection);
            return;
        }
        persist(charted);
        board_.finish(OfficeMissionStage::rejected);
        return;
    }
    // Saved before the board finishes, so an observer of the last stage finds the entry already in
    // the history.
    persist(charted);
    board_.finish(OfficeMissionStage::done);
}

MissionReport MissionPipeline::attaching(MissionReport report) const {
    // Reads the digest, landscapes and clusters from the members, so the evidence stage must have
    // stored them before the outcome is applied.
    auto radar = MissionChartDataService::radar(metadataDigest_, landscapes_, report.productBrief);
    auto opportunity = MissionChartDataService::opportunity(clusters_);
    auto kano = MissionChartDataService::kano(clusters_);
    // A chart may be absent or present without content. One with content is enough to attach all
    // three as they are; with none, the report keeps the charts it came with.
    const bool drawable = (radar && !radar->series.empty()) ||
                          (opportunity && !opportunity->points.empty()) || (kano && !kano->signals.empty());
    if (drawable)
        report.charts = MissionChartData{std::move(radar), std::move(opportunity), std::move(kano)};
    // Launch data already in the report wins. Otherwise the digest is attached even without
    // signals, as long as it names sources that were unread.
    if (!report.launch && (!launchDigest_.signals.empty() || !launchDigest_.unreadSources.empty()))
        report.launch = launchDigest_;
    return report;
}

void MissionPipeline::persist(const MissionReport& report) {
    MissionHistoryEntry entry;
    // The prompt is read from the board, so the entry has to be made before a cancel empties it.
    entry.prompt = board_.prompt();
    entry.regionCode = scanRegionCode_;
    entry.competitors = competitors_;
    entry.clusters = clusters_;
    entry.landscapes = landscapes_;
    entry.metadata = metadataDigest_;
    entry.launch = launchDigest_;
    entry.report = report;
    // Remembered so that forgetDeletedMission can notice when this very entry disappears from the
    // history.
    savedID_ = services_->history.save(std::move(entry));
}

} // namespace tavlin
