// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/drafting/MissionDraftCodec.h"

#include "core/JsonCodec.h"
#include "language/Localized.h"

#include <algorithm>

namespace tavlin {

// Turns the writer model's JSON answer into a draft object and then into an unaudited report.
// `decode` yields the raw draft, in which nearly every field may be absent; `map` then builds the
// report, using the small helpers for defaults and limits and calling productBrief and charter for
// the two optional parts. Those two give nothing when their content is missing or judged empty, so
// a report carries no hollow part. The ids that `map` hands out by position are the ones by which
// the audit later pairs its verdicts with the assertions.
MissionDraftDTO::BriefDTO MissionDraftDTO::BriefDTO::fromJson(const boost::json::value& json) {
    const boost::json::object& object = json::detail::readObject(json);
    const auto text = [&](std::string_view key) { return json::member<std::optional<QString>>(object, key); };
    const auto list = [&](std::string_view key) {
        return json::member<std::optional<std::vector<QString>>>(object, key);
    };
    // Written by hand because the JSON key "concept" is a keyword in C++20 and cannot name a
    // member; the other keys equal their member names.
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

namespace MissionDraftCodec {

namespace {

// Case is ignored, and any text other than P0 or P1, such as "high", becomes p2. This matters for
// the audit, which asks for two sources only of a p0.
MissionAssertion::Priority priority(const QString& text) {
    const QString upper = text.toUpper();
    if (upper == u"P0")
        return MissionAssertion::Priority::p0;
    if (upper == u"P1")
        return MissionAssertion::Priority::p1;
    return MissionAssertion::Priority::p2;
}

MissionCharter::Tier::Level level(const std::optional<QString>& text) {
    // A missing level becomes empty text and so ends as baseline, like any unknown word.
    const QString lower = text.value_or(QString()).toLower();
    if (lower == u"conservative")
        return MissionCharter::Tier::Level::conservative;
    if (lower == u"optimistic")
        return MissionCharter::Tier::Level::optimistic;
    return MissionCharter::Tier::Level::baseline;
}

double positive(const std::optional<double>& value) {
    // A missing, zero or negative amount gives 0.
    return value && *value > 0 ? *value : 0;
}

double percent(const std::optional<double>& value) {
    // Values are taken as percentages and only limited: 130 becomes 100, -5 becomes 0, and 0.35
    // stays 0.35 rather than becoming 35.
    return std::clamp(value.value_or(0), 0.0, 100.0);
}

template <class T>
const std::vector<T>& listOf(const std::optional<std::vector<T>>& list) {
    // A shared empty list, so that a reference can be returned without a copy even when the list
    // is absent. Otherwise the reference points into the argument, which must outlive it; do not
    // pass a temporary.
    static const std::vector<T> none;
    return list ? *list : none;
}

MissionCharter::Naming naming(const std::optional<MissionDraftDTO::CharterDTO::NamingDTO>& dto) {
    if (!dto)
        return {};
    return {
        .productName = dto->name.value_or(QString()),
        .alternates = listOf(dto->alternates),
        .genre = dto->genre.value_or(QString()),
        .pitch = dto->pitch.value_or(QString()),
        .timeline = dto->timeline.value_or(QString()),
        .techStack = dto->techStack.value_or(QString()),
    };
}

MissionCharter::Revenue revenue(const std::optional<MissionDraftDTO::CharterDTO::RevenueDTO>& dto) {
    if (!dto)
        return {};
    MissionCharter::Revenue result{
        .pricingModel = dto->pricingModel.value_or(QString()),
        .unitPriceUSD = positive(dto->unitPriceUSD),
        .netUnitRevenueUSD = positive(dto->netUnitRevenueUSD),
        .tiers = {},
        .basis = dto->basis.value_or(QString()),
    };
    // Tiers keep the order of the answer and are not merged, so two with the same level both stay.
    // Negative downloads become 0.
    for (const auto& tier : listOf(dto->tiers))
        result.tiers.push_back({
            .level = level(tier.level),
            .monthlyDownloads = std::max<std::int64_t>(tier.monthlyDownloads.value_or(0), 0),
            .conversionPercent = percent(tier.conversionPercent),
        });
    return result;
}

} // namespace

std::optional<MissionDraftDTO> decode(const QString& answer) {
    return json::decodeAnswer<MissionDraftDTO>(answer);
}

QString sourceKey(const std::optional<QString>& source) {
    QString letters;
    // Keeping letters alone lets "On-device", "on_device" and "[ONDEVICE]" all become "ondevice".
    for (const QChar character : source.value_or(QString()).toLower())
        if (character.isLetter())
            letters.append(character);
    // Stored in the report as keys; whoever shows a section looks its key up.
    static constexpr TextKey local = textKey("Local stats");
    static constexpr TextKey onDevice = textKey("On-device analysis");
    static constexpr TextKey generated = textKey("AI generated");
    if (letters == u"local")
        return QString::fromUtf8(local.key);
    if (letters == u"ondevice")
        return QString::fromUtf8(onDevice.key);
    // The fallback for a missing or unknown tag too. The whole tag has to fit: "local data"
    // becomes "localdata" and lands here.
    return QString::fromUtf8(generated.key);
}

std::optional<MissionReport::ProductBrief>
productBrief(const std::optional<MissionDraftDTO::BriefDTO>& brief) {
    if (!brief)
        return std::nullopt;
    // The concept decides whether there is a brief at all: if it is missing or only white space,
    // the other fields are dropped with it. It is stored trimmed, while the others are kept as
    // they came.
    const QString idea = brief->productConcept.value_or(QString()).trimmed();
    if (idea.isEmpty())
        return std::nullopt;
    return MissionReport::ProductBrief{
        .productConcept = idea,
        .targetUser = brief->targetUser.value_or(QString()),
        .notDoing = listOf(brief->notDoing),
        .differentiators = listOf(brief->differentiators),
        .mvpScope = listOf(brief->mvpScope),
        .formAndPricing = brief->formAndPricing.value_or(QString()),
        .firstMetric = brief->firstMetric.value_or(QString()),
    };
}

std::optional<MissionCharter> charter(const std::optional<MissionDraftDTO::CharterDTO>& dto) {
    if (!dto)
        return std::nullopt;
    MissionCharter result;
    result.naming = naming(dto->naming);
    result.revenue = revenue(dto->revenue);
    // An absent list runs the loop zero times, and each absent text becomes empty, so a partly
    // filled stage is still kept.
    for (const auto& stage : listOf(dto->roadmap))
        result.roadmap.push_back({
            .version = stage.version.value_or(QString()),
            .title = stage.title.value_or(QString()),
            .badge = stage.badge.value_or(QString()),
            .items = listOf(stage.items),
        });
    for (const auto& segment : listOf(dto->segments))
        result.segments.push_back({
            .name = segment.name.value_or(QString()),
            .share = percent(segment.share),
            .detail = segment.detail.value_or(QString()),
        });
    for (const auto& play : listOf(dto->plays))
        result.plays.push_back(
            {.channel = play.channel.value_or(QString()), .tactic = play.tactic.value_or(QString())});
    // Stays unset when absent, unlike naming and revenue, which become default values.
    if (dto->aso)
        result.aso = MissionCharter::ASO{
            .title = dto->aso->title.value_or(QString()),
            .subtitle = dto->aso->subtitle.value_or(QString()),
            .hook = dto->aso->hook.value_or(QString()),
        };
    // Makes a charter object with nothing usable in it, such as {}, equal to a missing one.
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

MissionReport map(const MissionDraftDTO& draft, const MissionEvidenceSummary& evidence) {
    MissionReport report;
    // A title that is present but empty is replaced as well.
    report.title =
        draft.title && !draft.title->isEmpty() ? *draft.title : localized("MVP Opportunity Report");
    // The position gives the id, so ids are unique within the report even when headings repeat.
    for (std::size_t i = 0; i < draft.sections.size(); ++i) {
        const auto& section = draft.sections[i];
        report.sections.push_back({
            .id = QStringLiteral("s%1").arg(i),
            .heading = section.heading,
            .body = section.body,
            .sourceKey = sourceKey(section.source),
        });
    }
    for (std::size_t i = 0; i < draft.assertions.size(); ++i) {
        const auto& assertion = draft.assertions[i];
        // The source count is at least 1: missing, 0 or negative all become 1. A P0 for which the
        // model gave no count therefore fails the audit's rule of two sources.
        report.assertions.push_back({
            .id = QStringLiteral("a%1").arg(i),
            .priority = priority(assertion.priority),
            .statement = assertion.statement,
            .evidence = assertion.evidence,
            .sourceCount = std::max<std::int64_t>(assertion.sourceCount.value_or(1), 1),
        });
    }
    report.source = MissionReportSource::ai;
    report.audited = false;
    // Comes from the caller, not from the model's answer; the audit reads its gates from this
    // copy.
    report.evidence = evidence;
    report.productBrief = productBrief(draft.productBrief);
    report.charter = charter(draft.charter);
    return report;
}

} // namespace MissionDraftCodec

} // namespace tavlin
