// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarSemanticClusterer.h"

#include "core/JsonCodec.h"
#include "radar/DailyRadarCrossValidator.h"

#include <QStringList>
#include <map>
#include <set>

namespace tavlin {

namespace {

// Asks the language model which findings belong together and writes its answer back into them.
// apply() drives the steps: userPrompt() lists the findings, the model is asked, decode() reads
// the JSON reply and merge() sets theme key and strength. The finding ids link prompt and answer,
// so merge() must get the findings the prompt was built from. Their number and order stay the
// same, and without a usable answer they come back as they were.
constexpr std::size_t promptFindingLimit = 20;

} // namespace

// The keys "clusters", "theme" and "ids" are the ones decode() reads, so change both together. The
// two-id minimum is enforced again in merge().
QString DailyRadarSemanticClusterer::systemPrompt() {
    return QStringLiteral(
        "You group App Store market findings that describe the same opportunity.\n"
        "Use only the ids provided; never invent findings.\n"
        "Return strict JSON only, no markdown fences:\n"
        "{\"clusters\": [{\"theme\": \"short english key\", \"ids\": [\"id1\", \"id2\"]}]}\n"
        "Only include clusters with two or more ids. Skip findings that do not belong together.");
}

QString DailyRadarSemanticClusterer::userPrompt(const std::vector<DailyRadarFinding>& findings) {
    QStringList lines;
    // With 35 findings the model sees indexes 0 to 19; a shorter list is shown whole.
    for (std::size_t index = 0; index < std::min(findings.size(), promptFindingLimit); ++index) {
        const DailyRadarFinding& finding = findings[index];
        lines << QStringList{finding.id(),       QString::fromUtf8(rawValue(finding.kind)),
                             finding.regionCode, finding.category,
                             finding.name,       finding.detail.value_or(QString())}
                     .join(QStringLiteral(" | "));
    }
    return QStringLiteral("Findings:\n") + lines.join(QLatin1Char('\n'));
}

std::optional<std::vector<DailyRadarSemanticClusterer::Cluster>>
DailyRadarSemanticClusterer::decode(const QString& reply) {
    const auto parsed = json::parseAnswer(reply);
    if (!parsed)
        return std::nullopt;
    try {
        std::vector<Cluster> clusters;
        const boost::json::value* found = json::detail::readObject(*parsed).if_contains("clusters");
        // A reply without "clusters" counts as no answer, while an empty array is a valid answer
        // with no groups.
        if (!found)
            return std::nullopt;
        for (const boost::json::value& entry : json::detail::readArray(*found))
            clusters.push_back(
                {json::member<QString>(entry, "theme"), json::member<std::vector<QString>>(entry, "ids")});
        return clusters;
    } catch (const json::Failure&) {
        // One malformed entry discards the whole reply, including the clusters read before it.
        return std::nullopt;
    }
}

std::vector<DailyRadarFinding> DailyRadarSemanticClusterer::merge(const std::vector<Cluster>& clusters,
                                                                  std::vector<DailyRadarFinding> findings) {
    std::map<QString, std::size_t> indexById;
    for (std::size_t index = 0; index < findings.size(); ++index)
        indexById[findings[index].id()] = index; // the later of two findings with one id wins
    std::set<std::size_t> assigned;
    for (const Cluster& cluster : clusters) {
        std::vector<std::size_t> members;
        for (const QString& id : cluster.ids) {
            const auto found = indexById.find(id);
            // Skips unknown ids, findings taken by an earlier cluster and repeats within this one.
            // For clusters {a, b} and {b, c}, once the first is accepted, the second is left with
            // c alone and dropped.
            if (found == indexById.end() || assigned.contains(found->second) ||
                std::find(members.begin(), members.end(), found->second) != members.end())
                continue;
            members.push_back(found->second);
        }
        if (members.size() < 2)
            continue;
        // The pointers stay valid because the loop changes fields of the findings but never the
        // size of the vector.
        std::vector<const DailyRadarFinding*> memberFindings;
        memberFindings.reserve(members.size());
        for (const std::size_t index : members)
            memberFindings.push_back(&findings[index]);
        // A cluster rejected here assigns nothing, so a later cluster can still claim its members.
        if (DailyRadarCrossValidator::sourceCount(memberFindings) < 2)
            continue;
        const QString key = QStringLiteral("semantic-") + DailyRadarText::normalize(cluster.theme);
        for (const std::size_t index : members) {
            findings[index].themeKey = key;
            findings[index].strength = DailyRadarStrength::strong;
            assigned.insert(index);
        }
    }
    return findings;
}

Task<DailyRadarSemanticClusterOutcome>
DailyRadarSemanticClusterer::apply(std::vector<DailyRadarFinding> findings, bool enabled,
                                   std::stop_token token) const {
    if (!enabled || findings.size() < 2)
        co_return DailyRadarSemanticClusterOutcome{std::move(findings), false};
    const auto reply = co_await model_.ask(systemPrompt(), userPrompt(findings), 600, 0, token);
    const auto clusters = reply ? decode(*reply) : std::nullopt;
    if (!clusters)
        co_return DailyRadarSemanticClusterOutcome{std::move(findings), false};
    // The flag is true even when merge() accepted no cluster.
    co_return DailyRadarSemanticClusterOutcome{merge(*clusters, std::move(findings)), true};
}

} // namespace tavlin
