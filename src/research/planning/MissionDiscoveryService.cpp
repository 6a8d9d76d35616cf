// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/planning/MissionDiscoveryService.h"

#include "core/Offload.h"
#include "core/Text.h"
#include "nlp/LocalNLPEngine.h"
#include "research/discovery/MissionGenreVocabulary.h"
#include "research/discovery/MissionProductConstraint.h"
#include "research/planning/CompetitorPreferenceStore.h"
#include "store/TavlinOnlineAPIService.h"

#include <QSet>
#include <algorithm>

namespace tavlin {

namespace {

// Turns a request into a decomposition and later a decomposition into competitors, by chaining the
// collaborators it is given. The planner runs first, because both the product directions and the
// merge with the on-device terms read its plan. The second step takes the decomposition back as
// its input: an anchor in it sends the search to the resolver, otherwise its merged terms drive
// the scanner. Both paths then share one tail of removing blocked apps, judging the rest and
// filling up. The static methods hold the merge rules and touch no member.
constexpr std::size_t retrievalLimit = 12;
// Caps the plan's genres only. On-device genres can be added on top of it, so the merged list may
// be longer than three.
constexpr std::size_t planGenreLimit = 3;

} // namespace

// The direction builder and the preference store are kept as pointers to the caller's objects, so
// both must outlive this service and its running tasks.
MissionDiscoveryService::MissionDiscoveryService(IntentPlannerService planner, MissionTermExtractor extractor,
                                                 CompetitorScanner scanner,
                                                 CompetitorAnchorResolver anchorResolver,
                                                 CompetitorFitJudge fitJudge,
                                                 const MissionDirectionBuilder& directionBuilder,
                                                 CompetitorPreferenceStore& preferences)
    : planner_(planner)
    , extractor_(extractor)
    , scanner_(scanner)
    , anchorResolver_(std::move(anchorResolver))
    , fitJudge_(fitJudge)
    , directionBuilder_(&directionBuilder)
    , preferences_(&preferences) {}

// The text parameters are taken by value because the coroutine still reads them after its first
// suspension.
Task<MissionDecomposition> MissionDiscoveryService::decompose(QString prompt, QString homeRegionCode,
                                                              std::stop_token token) const {
    const IntentPlanningResult planning = co_await planner_.plan(prompt, homeRegionCode, token);
    // Word tagging and vectors are slow; they run on the pool.
    MissionTerms onDevice = co_await offload(token, [extractor = extractor_, prompt, homeRegionCode] {
        return extractor.extract(prompt, homeRegionCode);
    });
    // The directions are built from the raw plan and the prompt, not from the merged terms.
    std::vector<MissionDirection> directions =
        co_await directionBuilder_->build(planning.plan, prompt, homeRegionCode, token);
    co_return MissionDecomposition{merge(planning, prompt, std::move(onDevice)), planning.anchor,
                                   planning.plan, std::move(directions)};
}

Task<MissionCompetitorsFound> MissionDiscoveryService::findCompetitors(MissionDecomposition decomposition,
                                                                       QString regionCode,
                                                                       std::stop_token token) const {
    std::vector<MissionCompetitor> candidates;
    QString foundRegion;
    // `regionCode` steers only the anchor path. The scanner gets no region argument, just the
    // terms, and each path reports the region its candidates came from.
    if (decomposition.anchor) {
        auto resolution = co_await anchorResolver_.resolve(*decomposition.anchor, regionCode, token);
        candidates = std::move(resolution.competitors);
        foundRegion = std::move(resolution.regionCode);
    } else {
        auto scan = co_await scanner_.scan(decomposition.terms, token);
        candidates = std::move(scan.competitors);
        foundRegion = std::move(scan.regionCode);
    }
    // One snapshot serves both the blocking before the judge and the filling after it, so the two
    // steps work from the same preferences. Blocked apps go first and so never reach the judge.
    const CompetitorPreferenceSnapshot snapshot = preferences_->snapshot(decomposition.terms);
    std::vector<MissionCompetitor> judged =
        co_await fitJudge_.filter(decomposition.plan.userGoalSummary, snapshot.removingBlocked(candidates),
                                  decomposition.terms.productConstraints, token);
    // Filling comes before the empty check, so a search whose candidates were all rejected can
    // still succeed with apps the user kept.
    std::vector<MissionCompetitor> filled = snapshot.filling(judged, competitorLimit);
    if (filled.empty())
        throw StoreError(TavlinOnlineAPIError::notFound);
    co_return MissionCompetitorsFound{std::move(filled), std::move(foundRegion)};
}

// Each field has its own rule: the search terms come from one source or the other, genres and
// regions prefer the plan, and traits and constraints are the union of both with the on-device
// ones first.
MissionTerms MissionDiscoveryService::merge(const IntentPlanningResult& planning, const QString& prompt,
                                            MissionTerms onDevice) {
    const ResearchExecutionPlan& plan = planning.plan;
    std::vector<std::int64_t> planGenres;
    for (const QString& category : plan.categoryPool())
        if (const auto id = MissionGenreVocabulary::genreID(category))
            planGenres.push_back(*id);
    // An empty list here means that the on-device terms are used, either because no LLM wrote the
    // plan or because none of its keywords passed the filter.
    const std::vector<QString> retrieval = planning.usedLLM ? retrievalTerms(plan) : std::vector<QString>{};

    MissionTerms merged;
    merged.primaryTerms = retrieval.empty() ? onDevice.primaryTerms : retrieval;
    merged.broadTerms = retrieval.empty() ? onDevice.broadTerms : std::vector<QString>{};
    if (planGenres.empty()) {
        merged.genreIDs = onDevice.genreIDs;
    } else {
        const std::size_t leading = std::min(planGenres.size(), planGenreLimit);
        merged.genreIDs.assign(planGenres.begin(), planGenres.begin() + std::ptrdiff_t(leading));
        // The on-device genres join only when the on-device terms do. Each is compared with the
        // plan's leading genres alone: 6002, 6007 from the plan and 6007, 6026 from the device
        // give 6002, 6007, 6026. The iterators are taken anew each time because push_back may move
        // the storage.
        if (retrieval.empty())
            for (const std::int64_t id : onDevice.genreIDs)
                if (std::find(merged.genreIDs.begin(), merged.genreIDs.begin() + std::ptrdiff_t(leading),
                              id) == merged.genreIDs.begin() + std::ptrdiff_t(leading))
                    merged.genreIDs.push_back(id);
    }
    merged.suggestedRegions = plan.targetRegions.empty() ? onDevice.suggestedRegions : plan.targetRegions;
    merged.intent = resolveIntent(planning, prompt);

    merged.excludeTraits = onDevice.excludeTraits;
    QSet<QString> seen;
    for (const QString& trait : onDevice.excludeTraits)
        seen.insert(trait.toLower());
    // The comparison ignores case and outer spaces: after an on-device "Ads", a plan trait " ads "
    // is skipped. A trait that is added keeps its own spelling.
    for (const QString& trait : plan.excludeTraits) {
        const QString key = trait.trimmed().toLower();
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        merged.excludeTraits.push_back(trait);
    }

    // Both lists are normalized before they meet, so a plain equality test is enough to find
    // duplicates.
    merged.productConstraints = MissionProductConstraints::normalized(onDevice.productConstraints);
    for (const QString& constraint : MissionProductConstraints::normalized(plan.productConstraints))
        if (std::find(merged.productConstraints.begin(), merged.productConstraints.end(), constraint) ==
            merged.productConstraints.end())
            merged.productConstraints.push_back(constraint);
    return merged;
}

std::vector<QString> MissionDiscoveryService::retrievalTerms(const ResearchExecutionPlan& plan) {
    std::vector<QString> kept;
    for (const QString& keyword : plan.allKeywords()) {
        if (kept.size() >= retrievalLimit)
            break;
        QString compact = keyword;
        // The spaces are removed only to measure the keyword: "a b" counts as two characters and
        // is kept with its space, while " x " counts as one and is dropped.
        compact.removeIf([](QChar c) { return c.isSpace(); });
        if (graphemeCount(compact) > 1 && std::find(kept.begin(), kept.end(), keyword) == kept.end())
            kept.push_back(keyword);
    }
    return kept;
}

// An anchor or a plan for one specific product outranks the wording of the prompt. Otherwise
// whatever the detection reports besides niche hunting becomes benchmark hunting.
MissionIntent MissionDiscoveryService::resolveIntent(const IntentPlanningResult& planning,
                                                     const QString& prompt) {
    if (planning.anchor ||
        planning.plan.intentMode == ResearchExecutionPlan::IntentMode::specificProductAnalysis)
        return MissionIntent::specificProduct;
    return detectMissionIntent(prompt) == MissionIntent::nicheHunting ? MissionIntent::nicheHunting
                                                                      : MissionIntent::benchmarkHunting;
}

} // namespace tavlin
