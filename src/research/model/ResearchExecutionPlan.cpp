// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/ResearchExecutionPlan.h"

#include "core/JsonCodec.h"

#include <QSet>

namespace tavlin {

// Builds a plan from JSON key by key and derives two deduplicated lists from it, the categories
// and the keywords. The intent text goes through a lenient match on its way into the plan, while
// the other fields go through a shared member reader with an empty fallback. The list builders
// read only the plan's own fields, so they work as well on a plan that was filled without JSON.
ResearchExecutionPlan::IntentMode ResearchExecutionPlan::intentModeFrom(QStringView text) {
    return lenientEnum<IntentMode>(
        text,
        {{u"SPECIFIC", IntentMode::specificProductAnalysis}, {u"MACRO", IntentMode::macroMarketDiscovery}},
        IntentMode::exploreNicheOpportunity);
}

ResearchExecutionPlan ResearchExecutionPlan::fromJson(const boost::json::value& json) {
    const boost::json::object& object = json::detail::readObject(json);
    ResearchExecutionPlan plan;
    // A value that is not a string leaves the member's initial mode, the same one that
    // unrecognised text ends in.
    if (const auto* mode = object.if_contains("intentMode"); mode && mode->is_string())
        plan.intentMode = intentModeFrom(json::detail::readString(*mode));
    const auto texts = [&](std::string_view key) {
        return json::memberOr<std::vector<QString>>(object, key, {});
    };
    plan.userGoalSummary = json::memberOr<QString>(object, "userGoalSummary", {});
    plan.appStoreCategory = json::memberOr<QString>(object, "appStoreCategory", {});
    plan.targetRegions = texts("targetRegions");
    plan.searchMatrix = json::memberOr<std::vector<SearchDimension>>(object, "searchMatrix", {});
    plan.nlpFocusTags = texts("nlpFocusTags");
    plan.reportOutline = texts("reportOutline");
    // The second key is read also when the first is present but holds an empty list.
    if (plan.reportOutline.empty())
        plan.reportOutline = texts("reportSections");
    plan.namedProduct = json::memberOr<std::optional<NamedProduct>>(object, "namedProduct", std::nullopt);
    plan.excludeTraits = texts("excludeTraits");
    plan.categoryCandidates = texts("categoryCandidates");
    plan.productConstraints = texts("productConstraints");
    plan.marketScope = json::memberOr<QString>(object, "marketScope", {});
    return plan;
}

std::vector<QString> ResearchExecutionPlan::categoryPool() const {
    std::vector<QString> pool;
    QSet<QString> seen;
    std::vector<QString> candidates{appStoreCategory};
    candidates.insert(candidates.end(), categoryCandidates.begin(), categoryCandidates.end());
    for (const QString& candidate : candidates) {
        QString trimmed = candidate.trimmed();
        // The lower-cased text serves only as the key, so the first spelling is the one kept: "
        // Games", "games", "Finance" gives "Games", "Finance".
        if (trimmed.isEmpty() || seen.contains(trimmed.toLower()))
            continue;
        seen.insert(trimmed.toLower());
        pool.push_back(std::move(trimmed));
        // Counted after the insertion, so blanks and repeats use up none of the three places.
        if (pool.size() == 3)
            break;
    }
    return pool;
}

std::vector<QString> ResearchExecutionPlan::allKeywords() const {
    std::vector<QString> keywords;
    QSet<QString> seen;
    for (const SearchDimension& dimension : searchMatrix) {
        for (const QString& keyword : dimension.keywords) {
            QString cleaned = keyword.trimmed().toLower();
            if (cleaned.isEmpty() || seen.contains(cleaned))
                continue;
            seen.insert(cleaned);
            keywords.push_back(std::move(cleaned));
        }
    }
    return keywords;
}

TAVLIN_JSON_INSTANTIATE(ResearchExecutionPlan);

} // namespace tavlin
