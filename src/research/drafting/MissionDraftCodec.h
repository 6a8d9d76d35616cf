// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The draft the writer model answers with, as one JSON object, and how it becomes an unaudited report.
// Decoding is strict: a missing required key or a value of another JSON type anywhere gives no draft at
// all. Mapping repairs what is out of range (priorities, tier levels, prices, percentages) and never fails.
// Pure; any thread.

#include "research/model/MissionEvidenceSummary.h"
#include "research/model/MissionReport.h"

#include <QString>
#include <boost/describe/class.hpp>
#include <boost/json/fwd.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

struct MissionDraftDTO {
    struct SectionDTO {
        QString heading;
        QString body;
        std::optional<QString> source;
    };

    struct AssertionDTO {
        QString priority;
        QString statement;
        QString evidence;
        std::optional<std::int64_t> sourceCount;
    };

    struct BriefDTO {
        std::optional<QString> productConcept; // "concept"
        std::optional<QString> targetUser;
        std::optional<std::vector<QString>> notDoing;
        std::optional<std::vector<QString>> differentiators;
        std::optional<std::vector<QString>> mvpScope;
        std::optional<QString> formAndPricing;
        std::optional<QString> firstMetric;

        static BriefDTO fromJson(const boost::json::value& json);
    };

    struct CharterDTO {
        struct NamingDTO {
            std::optional<QString> name;
            std::optional<std::vector<QString>> alternates;
            std::optional<QString> genre;
            std::optional<QString> pitch;
            std::optional<QString> timeline;
            std::optional<QString> techStack;
        };
        struct TierDTO {
            std::optional<QString> level;
            std::optional<std::int64_t> monthlyDownloads;
            std::optional<double> conversionPercent;
        };
        struct RevenueDTO {
            std::optional<QString> pricingModel;
            std::optional<double> unitPriceUSD;
            std::optional<double> netUnitRevenueUSD;
            std::optional<std::vector<TierDTO>> tiers;
            std::optional<QString> basis;
        };
        struct StageDTO {
            std::optional<QString> version;
            std::optional<QString> title;
            std::optional<QString> badge;
            std::optional<std::vector<QString>> items;
        };
        struct SegmentDTO {
            std::optional<QString> name;
            std::optional<double> share;
            std::optional<QString> detail;
        };
        struct PlayDTO {
            std::optional<QString> channel;
            std::optional<QString> tactic;
        };
        struct ASODTO {
            std::optional<QString> title;
            std::optional<QString> subtitle;
            std::optional<QString> hook;
        };

        std::optional<NamingDTO> naming;
        std::optional<RevenueDTO> revenue;
        std::optional<std::vector<StageDTO>> roadmap;
        std::optional<std::vector<SegmentDTO>> segments;
        std::optional<std::vector<PlayDTO>> plays;
        std::optional<ASODTO> aso;
    };

    std::optional<QString> title;
    std::vector<SectionDTO> sections;
    std::vector<AssertionDTO> assertions;
    std::optional<BriefDTO> productBrief;
    std::optional<CharterDTO> charter;
};

BOOST_DESCRIBE_STRUCT(MissionDraftDTO::SectionDTO, (), (heading, body, source))
BOOST_DESCRIBE_STRUCT(MissionDraftDTO::AssertionDTO, (), (priority, statement, evidence, sourceCount))
BOOST_DESCRIBE_STRUCT(MissionDraftDTO::CharterDTO::NamingDTO, (),
                      (name, alternates, genre, pitch, timeline, techStack))
BOOST_DESCRIBE_STRUCT(MissionDraftDTO::CharterDTO::TierDTO, (), (level, monthlyDownloads, conversionPercent))
BOOST_DESCRIBE_STRUCT(MissionDraftDTO::CharterDTO::RevenueDTO, (),
                      (pricingModel, unitPriceUSD, netUnitRevenueUSD, tiers, basis))
BOOST_DESCRIBE_STRUCT(MissionDraftDTO::CharterDTO::StageDTO, (), (version, title, badge, items))
BOOST_DESCRIBE_STRUCT(MissionDraftDTO::CharterDTO::SegmentDTO, (), (name, share, detail))
BOOST_DESCRIBE_STRUCT(MissionDraftDTO::CharterDTO::PlayDTO, (), (channel, tactic))
BOOST_DESCRIBE_STRUCT(MissionDraftDTO::CharterDTO::ASODTO, (), (title, subtitle, hook))
BOOST_DESCRIBE_STRUCT(MissionDraftDTO::CharterDTO, (), (naming, revenue, roadmap, segments, plays, aso))
BOOST_DESCRIBE_STRUCT(MissionDraftDTO, (), (title, sections, assertions, productBrief, charter))

namespace MissionDraftCodec {

// The object between the first "{" and the last "}" of the answer; nothing when it does not decode.
std::optional<MissionDraftDTO> decode(const QString& answer);
// The unaudited AI report of the draft: ids "s0…" and "a0…", verdicts empty, no charts or launches.
MissionReport map(const MissionDraftDTO& draft, const MissionEvidenceSummary& evidence);

// "Local stats", "On-device analysis" or "AI generated", from the letters of the tag alone.
QString sourceKey(const std::optional<QString>& source);
std::optional<MissionReport::ProductBrief>
productBrief(const std::optional<MissionDraftDTO::BriefDTO>& brief);
std::optional<MissionCharter> charter(const std::optional<MissionDraftDTO::CharterDTO>& charter);

} // namespace MissionDraftCodec

} // namespace tavlin
