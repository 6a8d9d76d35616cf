// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The finished product of a research mission: the MVP opportunity report, written by the language model
// or, when the evidence or the model falls short, by the fallback builder. Saved inside the mission
// history and read by the report card, the saved-report screen and both exports. Strict, except for the
// product brief, whose keys each fall back to their empty value.

#include "language/Localized.h"
#include "research/model/MissionAssertion.h"
#include "research/model/MissionChartData.h"
#include "research/model/MissionCharter.h"
#include "research/model/MissionEvidenceSummary.h"
#include "research/model/MissionLaunchDigest.h"

#include <QString>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/json/fwd.hpp>
#include <optional>
#include <vector>

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(MissionReportSource, ai, fallback)

struct MissionReport {
    struct Section {
        QString id; // "s0", "s1", ... from a draft, "f0", "f1", ... from the fallback builder
        QString heading;
        QString body;
        QString sourceKey; // "Local stats", "On-device analysis", "AI generated" or empty

        friend bool operator==(const Section&, const Section&) = default;
    };

    struct ProductBrief {
        // Stored as "concept", a word C++ keeps for itself.
        QString productConcept; // what to build, one sentence
        QString targetUser;
        std::vector<QString> notDoing;
        std::vector<QString> differentiators;
        std::vector<QString> mvpScope;
        QString formAndPricing;
        QString firstMetric;

        boost::json::value toJson() const;
        static ProductBrief fromJson(const boost::json::value& json);

        friend bool operator==(const ProductBrief&, const ProductBrief&) = default;
    };

    struct Fallback {
        enum class Kind { evidenceBar, categoryOverlap, missingAPIKey, llmError, invalidDraft };
        BOOST_DESCRIBE_NESTED_ENUM(Kind, evidenceBar, categoryOverlap, missingAPIKey, llmError, invalidDraft)

        Kind kind = Kind::evidenceBar;
        QString detail;

        // Why no drafted report could be used, in the interface language, as both exports state it.
        static ProgramText reasonText(Kind kind);

        friend bool operator==(const Fallback&, const Fallback&) = default;
    };

    QString title;
    std::vector<Section> sections;
    std::vector<MissionAssertion> assertions;
    std::vector<AuditVerdict> verdicts; // one per assertion once audited
    MissionReportSource source = MissionReportSource::fallback;
    bool audited = false;
    MissionEvidenceSummary evidence;
    std::optional<ProductBrief> productBrief;
    std::optional<MissionChartData> charts;
    std::optional<MissionLaunchDigest> launch;
    std::optional<MissionCharter> charter;
    std::optional<Fallback> fallback; // read only when the source is the fallback builder

    std::int64_t passedCount() const;
    std::int64_t rejectedCount() const;
    // "Approved", "Review did not pass", "Unaudited · Quick mode", "Draft unavailable" or "Not enough
    // evidence"; the badge shows it localized.
    TextKey statusKey() const;

    friend bool operator==(const MissionReport&, const MissionReport&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionReport::Section, (), (id, heading, body, sourceKey))
BOOST_DESCRIBE_STRUCT(MissionReport::Fallback, (), (kind, detail))
BOOST_DESCRIBE_STRUCT(MissionReport, (),
                      (title, sections, assertions, verdicts, source, audited, evidence, productBrief, charts,
                       launch, charter, fallback))

} // namespace tavlin
