// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/planning/IntentPlannerService.h"

#include "llm/LLMAccountStore.h"
#include "llm/LLMClient.h"
#include "research/discovery/MissionAnchorExtractor.h"
#include "research/discovery/MissionGenreVocabulary.h"
#include "research/discovery/MissionProductConstraint.h"
#include "research/model/MissionTextNormalizer.h"
#include "research/planning/IntentPlanLLM.h"
#include "research/planning/MissionPromptLibrary.h"
#include "store/StoreRegion.h"

#include <QStringList>

namespace tavlin {

using namespace Qt::StringLiterals;
using Mode = ResearchExecutionPlan::IntentMode;
using Role = LLMChatMessage::Role;

namespace {

// Builds a plan in stages, each of which can fall back on what is already there. plan() returns
// early for an empty request, a request in which an app is recognized, and an unusable
// configuration. Otherwise it makes one attempt, or two with a probe of the store between them,
// then normalizes the decoded answer or takes fallbackPlan(), and may ask for categories last. A
// failed request becomes an empty Attempt or no categories, so the next stage still runs, while
// cancelling a request leaves plan() as an exception.
QString toolResultsMessage(const QString& results) {
    return QStringList{
        u"Live App Store tool results:"_s,
        u"\"\"\""_s,
        results,
        u"\"\"\""_s,
        QString(),
        u"Now output the final blueprint JSON only. Do not call any tool again."_s,
        u"Use the tool results to order categoryCandidates, then fill the rest of the schema."_s}
        .join(u'\n');
}

QString planningRegion(const QString& homeRegionCode) {
    return StoreRegion::orSystemDefault(homeRegionCode.trimmed()).code();
}

// matched() in fallbackPlan() is given every known constraint as a candidate, so a constraint
// added to the enumeration's list is looked for without a change here.
std::vector<QString> constraintNames() {
    std::vector<QString> names;
    for (const MissionProductConstraint constraint : allMissionProductConstraints)
        names.push_back(rawValue(constraint));
    return names;
}

} // namespace

// The account store and the HTTP client are held by pointer and have to outlive the service and
// any plan() task still running; the probe is held by value.
IntentPlannerService::IntentPlannerService(LLMAccountStore& accounts, HttpClient& http,
                                           MissionMarketProbeTool probe)
    : accounts_(&accounts)
    , http_(&http)
    , probe_(probe) {}

Task<IntentPlanningResult> IntentPlannerService::plan(QString prompt, QString homeRegionCode,
                                                      std::stop_token token) const {
    const QString request = prompt.trimmed();
    // Settled once, so that the prompts, the probe and the plan's fallback region all go by the
    // same code.
    const QString region = planningRegion(homeRegionCode);
    if (request.isEmpty())
        co_return IntentPlanningResult{fallbackPlan(request, region, std::nullopt), std::nullopt, false};
    // The anchor is returned as found rather than through anchorHint(), which reads namedProduct,
    // a member fallbackPlan() does not fill in.
    if (auto named = MissionAnchorExtractor::extract(request))
        co_return IntentPlanningResult{fallbackPlan(request, region, named), named, false};

    // Taken once and used for both attempts and the category rescue, so one plan does not mix
    // configurations.
    const LLMConfiguration configuration = co_await accounts_->nextConfiguration();
    if (!configuration.isUsable()) {
        ResearchExecutionPlan fallback = fallbackPlan(request, region, std::nullopt);
        auto anchor = anchorHint(fallback);
        co_return IntentPlanningResult{std::move(fallback), std::move(anchor), false};
    }

    const QString system = MissionPromptLibrary::intentSystemPrompt();
    const QString user = MissionPromptLibrary::intentUserPrompt(request, region);
    const Attempt first =
        co_await attempt(configuration, {{Role::system, system}, {Role::user, user}}, token);
    std::optional<ResearchExecutionPlan> candidate = first.plan;
    // Tool calls win over a plan in the same reply: the probe runs and the model is asked again.
    // The first plan stays the candidate only in case the second attempt gives none.
    if (!first.calls.empty()) {
        const QString results = co_await probe_.execute(first.calls, region, token);
        // The answer's own tool calls are never run: one round of tools only.
        const Attempt second = co_await attempt(configuration,
                                                {{Role::system, system},
                                                 {Role::user, user},
                                                 {Role::assistant, first.raw},
                                                 {Role::user, toolResultsMessage(results)}},
                                                token);
        if (second.plan)
            candidate = second.plan;
    }

    IntentPlanningResult result;
    if (candidate) {
        result.plan = normalizing(std::move(*candidate), region);
        result.usedLLM = true;
    } else {
        result.plan = fallbackPlan(request, region, std::nullopt);
    }
    // This also runs on the fallback plan. When both attempts gave nothing but the rescue answers,
    // the result is the fallback plan with the rescued categories, and usedLLM is true.
    if (categoryUnresolved(result.plan, request)) {
        const auto categories =
            co_await IntentPlanLLM::rescueCategories(request, region, configuration, *http_, token);
        if (categories && !categories->empty()) {
            result.plan = applying(*categories, std::move(result.plan));
            result.usedLLM = true;
        }
    }
    result.anchor = anchorHint(result.plan);
    co_return result;
}

// `configuration` is a reference, which works because plan() awaits the task at once and keeps the
// object alive in its own frame. An Attempt without plan, calls or text stands for a failed
// request, so callers need no error handling.
Task<IntentPlannerService::Attempt> IntentPlannerService::attempt(const LLMConfiguration& configuration,
                                                                  std::vector<LLMChatMessage> messages,
                                                                  std::stop_token token) const {
    QString reply;
    try {
        const LLMClient client(configuration, *http_);
        reply = (co_await client.send(std::move(messages), maxTokens, temperature, token)).text;
    } catch (const Cancelled&) {
        // Rethrown ahead of the catch-all, so that a cancelled request does not turn into a
        // fallback plan.
        throw;
    } catch (...) {
        co_return Attempt{};
    }
    // The same text is read twice, as a plan and as tool calls, so both can be present at once.
    co_return Attempt{IntentPlanLLM::decode(reply), MissionToolCall::decode(reply), reply};
}

// The anchor decides the intent mode only; its name is not stored in the plan. Without one, the
// prompt is read as niche hunting or, failing that, as broad market discovery. The category is the
// first genre the prompt maps to, or an empty text when it maps to none.
ResearchExecutionPlan IntentPlannerService::fallbackPlan(const QString& prompt, const QString& region,
                                                         const std::optional<MissionAnchorHint>& anchor) {
    ResearchExecutionPlan plan;
    if (anchor)
        plan.intentMode = Mode::specificProductAnalysis;
    else
        plan.intentMode = detectMissionIntent(prompt) == MissionIntent::nicheHunting
                              ? Mode::exploreNicheOpportunity
                              : Mode::macroMarketDiscovery;
    plan.userGoalSummary = prompt;
    const auto genres = MissionGenreVocabulary::mappedGenres({prompt});
    plan.appStoreCategory = genres.empty() ? QString() : genres.front().englishName;
    plan.targetRegions = {region};
    plan.productConstraints = MissionProductConstraints::matched(
        MissionTextNormalizer::searchText(prompt, QString()), constraintNames());
    return plan;
}

ResearchExecutionPlan IntentPlannerService::normalizing(ResearchExecutionPlan plan, const QString& region) {
    std::vector<QString> regions;
    // Regions the store does not support are dropped and the rest are replaced by their codes, in
    // the order given. If none is left, the home region stands in, so the plan comes out with at
    // least one region.
    for (const QString& entry : plan.targetRegions) {
        if (const auto supported = StoreRegion::of(entry.trimmed()))
            regions.push_back(supported->code());
    }
    if (regions.empty())
        regions = {region};
    plan.targetRegions = std::move(regions);
    plan.productConstraints = MissionProductConstraints::normalized(plan.productConstraints);
    plan.marketScope = plan.marketScope.trimmed().toLower();
    return plan;
}

// One name in the pool that maps to a genre is enough. A genre found in the prompt also counts,
// since MissionDirectionBuilder::genres() turns to the prompt when the plan offers too few, so the
// extra request is spared.
bool IntentPlannerService::categoryUnresolved(const ResearchExecutionPlan& plan, const QString& prompt) {
    for (const QString& name : plan.categoryPool())
        if (MissionGenreVocabulary::genreID(name))
            return false;
    return MissionGenreVocabulary::mappedGenres({prompt}).empty();
}

// The old candidates are replaced, not added to: they are names that mapped to no genre. With {A,
// B}, A becomes the category and the candidates are A and B. An empty list leaves the category as
// it was but clears the candidates.
ResearchExecutionPlan IntentPlannerService::applying(const std::vector<QString>& categories,
                                                     ResearchExecutionPlan plan) {
    if (!categories.empty())
        plan.appStoreCategory = categories.front();
    plan.categoryCandidates = categories;
    return plan;
}

std::optional<MissionAnchorHint> IntentPlannerService::anchorHint(const ResearchExecutionPlan& plan) {
    // Both are needed: a product mentioned in a plan of another mode is not taken as the anchor.
    if (plan.intentMode != Mode::specificProductAnalysis || !plan.namedProduct)
        return std::nullopt;
    const QString appName = plan.namedProduct->appName.trimmed();
    if (appName.isEmpty())
        return std::nullopt;
    std::optional<QString> developer;
    // A blank developer is passed on as absent rather than as an empty text.
    if (plan.namedProduct->developer && !plan.namedProduct->developer->trimmed().isEmpty())
        developer = plan.namedProduct->developer->trimmed();
    return MissionAnchorHint{appName, developer};
}

} // namespace tavlin
