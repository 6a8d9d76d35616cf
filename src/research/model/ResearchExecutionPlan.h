// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The research blueprint of one request, as the planner asks a language model for it or fills it without
// one. Read from model output, so it decodes leniently: each field that is missing or does not decode takes
// its default on its own, the intent mode is read from near-miss values, and the outline may come under
// "reportSections". Only a top level that is not an object fails.

#include <QString>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/json/fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace tavlin {

struct ResearchExecutionPlan {
    enum class IntentMode { specificProductAnalysis, exploreNicheOpportunity, macroMarketDiscovery };
    BOOST_DESCRIBE_NESTED_ENUM(IntentMode, specificProductAnalysis, exploreNicheOpportunity,
                               macroMarketDiscovery)

    struct SearchDimension {
        QString dimension;
        std::vector<QString> keywords;
        QString purpose;

        friend bool operator==(const SearchDimension&, const SearchDimension&) = default;
    };

    struct NamedProduct {
        QString appName;
        std::optional<QString> developer;

        friend bool operator==(const NamedProduct&, const NamedProduct&) = default;
    };

    IntentMode intentMode = IntentMode::exploreNicheOpportunity;
    QString userGoalSummary;
    QString appStoreCategory; // one English App Store category name
    std::vector<QString> targetRegions;
    std::vector<SearchDimension> searchMatrix;
    std::vector<QString> nlpFocusTags;
    std::vector<QString> reportOutline;
    std::optional<NamedProduct> namedProduct;
    std::vector<QString> excludeTraits;
    std::vector<QString> categoryCandidates; // most likely first
    std::vector<QString> productConstraints;
    QString marketScope; // "head", "mid" or "long-tail", taken as it comes

    // The category, then the candidates, trimmed, without blanks and case-insensitive repeats; at most 3.
    std::vector<QString> categoryPool() const;
    // Every keyword of the matrix in order, trimmed and lower-cased, without blanks or repeats.
    std::vector<QString> allKeywords() const;

    // The exact raw value, else "SPECIFIC" or "MACRO" anywhere in it, else exploreNicheOpportunity.
    static IntentMode intentModeFrom(QStringView text);
    static ResearchExecutionPlan fromJson(const boost::json::value& json);

    friend bool operator==(const ResearchExecutionPlan&, const ResearchExecutionPlan&) = default;
};

constexpr std::string_view enumRawValue(ResearchExecutionPlan::IntentMode mode) {
    using enum ResearchExecutionPlan::IntentMode;
    switch (mode) {
    case specificProductAnalysis:
        return "SPECIFIC_PRODUCT_ANALYSIS";
    case exploreNicheOpportunity:
        return "EXPLORE_NICHE_OPPORTUNITY";
    case macroMarketDiscovery:
        return "MACRO_MARKET_DISCOVERY";
    }
    return {};
}

BOOST_DESCRIBE_STRUCT(ResearchExecutionPlan::SearchDimension, (), (dimension, keywords, purpose))
BOOST_DESCRIBE_STRUCT(ResearchExecutionPlan::NamedProduct, (), (appName, developer))
BOOST_DESCRIBE_STRUCT(ResearchExecutionPlan, (),
                      (intentMode, userGoalSummary, appStoreCategory, targetRegions, searchMatrix,
                       nlpFocusTags, reportOutline, namedProduct, excludeTraits, categoryCandidates,
                       productConstraints, marketScope))

} // namespace tavlin
