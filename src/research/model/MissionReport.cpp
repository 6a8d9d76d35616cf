// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionReport.h"

#include "core/JsonCodec.h"

#include <algorithm>

namespace tavlin {
namespace {

// Maps the product brief to and from JSON, words the reasons for a fallback, and derives a
// report's status from its source, audit flag and verdicts. The status is computed on each call
// rather than stored, so it follows changes to those fields. passedCount and rejectedCount share
// countOutcome, and statusKey builds on the rejected count alone.
std::int64_t countOutcome(const std::vector<AuditVerdict>& verdicts, AuditVerdict::Outcome outcome) {
    return std::count_if(verdicts.begin(), verdicts.end(),
                         [&](const AuditVerdict& verdict) { return verdict.outcome == outcome; });
}

} // namespace

MissionReport::ProductBrief MissionReport::ProductBrief::fromJson(const boost::json::value& json) {
    const boost::json::object& object = json::detail::readObject(json);
    const auto text = [&](std::string_view key) { return json::memberOr<QString>(object, key, {}); };
    const auto list = [&](std::string_view key) {
        return json::memberOr<std::vector<QString>>(object, key, {});
    };
    // Designated initializers must follow the order in which the struct declares its fields;
    // reordering the fields there stops this from compiling.
    return {
        .productConcept = text("concept"),
        .targetUser = text("targetUser"),
        .notDoing = list("notDoing"),
        .differentiators = list("differentiators"),
        .mvpScope = list("mvpScope"),
        .formAndPricing = text("formAndPricing"),
        .firstMetric = text("firstMetric"),
    };
}

boost::json::value MissionReport::ProductBrief::toJson() const {
    // These keys must stay equal to the ones fromJson reads. A key renamed on one side only would
    // load as an empty value without an error, since each member has a default.
    return boost::json::object{
        {"concept", json::toValue(productConcept)},  {"targetUser", json::toValue(targetUser)},
        {"notDoing", json::toValue(notDoing)},       {"differentiators", json::toValue(differentiators)},
        {"mvpScope", json::toValue(mvpScope)},       {"formAndPricing", json::toValue(formAndPricing)},
        {"firstMetric", json::toValue(firstMetric)},
    };
}

ProgramText MissionReport::Fallback::reasonText(Kind kind) {
    switch (kind) {
    case Kind::evidenceBar:
        return localized("Review and metadata evidence both fell below the bar.");
    case Kind::categoryOverlap:
        return localized("Locked competitors do not match the target category.");
    case Kind::missingAPIKey:
        return localized("No language model API key is configured.");
    case Kind::llmError:
        return localized("The language model request failed.");
    // The last kind leaves the switch and shares the final return, so the function returns a text
    // for a value outside the listed kinds as well.
    case Kind::invalidDraft:
        break;
    }
    return localized("The language model returned an unusable draft.");
}

std::int64_t MissionReport::passedCount() const {
    return countOutcome(verdicts, AuditVerdict::Outcome::pass);
}

std::int64_t MissionReport::rejectedCount() const {
    return countOutcome(verdicts, AuditVerdict::Outcome::reject);
}

TextKey MissionReport::statusKey() const {
    if (source == MissionReportSource::fallback) {
        using enum Fallback::Kind;
        // The presence test guards the dereferences after it. A fallback report without a fallback
        // record counts as "Not enough evidence", as do evidenceBar and categoryOverlap.
        const bool draftFailed = fallback && (fallback->kind == missingAPIKey || fallback->kind == llmError ||
                                              fallback->kind == invalidDraft);
        return draftFailed ? textKey("Draft unavailable") : textKey("Not enough evidence");
    }
    // Must come before the verdicts are counted: an unaudited report without verdicts has zero
    // rejections and would otherwise read "Approved".
    if (!audited)
        return textKey("Unaudited · Quick mode");
    // One rejection is enough: nine passes and one reject give "Review did not pass".
    return rejectedCount() == 0 ? textKey("Approved") : textKey("Review did not pass");
}

TAVLIN_JSON_INSTANTIATE(MissionReport);

} // namespace tavlin
