// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarBriefWriter.h"

#include "core/Clock.h"
#include "core/JsonCodec.h"
#include "language/AppLanguage.h"
#include "language/LanguageBundle.h"
#include "radar/DailyRadarConclusionBuilder.h"
#include "radar/DailyRadarFindingFactory.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tavlin {

namespace {

// Limits only what the model is shown; the template conclusion is built from every strong finding.
constexpr std::size_t promptFindingLimit = 8;
constexpr std::size_t bulletLimit = 4;

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later; until it gets a case, such a kind would be labelled as the last one.
QString kindLabel(DailyRadarFindingKind kind) {
    switch (kind) {
    case DailyRadarFindingKind::rising:
        return QStringLiteral("Rising");
    case DailyRadarFindingKind::newEntry:
        return QStringLiteral("New entry");
    case DailyRadarFindingKind::dropped:
        return QStringLiteral("Dropping");
    case DailyRadarFindingKind::treasure:
        return QStringLiteral("Review treasure");
    case DailyRadarFindingKind::crossRegionGap:
        return QStringLiteral("Cross-region gap");
    case DailyRadarFindingKind::mediaSurge:
        return QStringLiteral("Media buzz");
    case DailyRadarFindingKind::dormantCompetitor:
        break;
    }
    return QStringLiteral("Dormant competitor");
}

} // namespace

QString DailyRadarBriefWriter::systemPrompt() {
    const QString language =
        AppLanguage::displayName(LanguageBundle::shared().activeCode().value_or(QStringLiteral("en")));
    // The three keys must stay the same as those decode() reads. The word limits are only asked
    // for: write() cuts surplus bullets but does not measure the headline or the length of a
    // bullet.
    return QStringLiteral(
               "You are an App Store market analyst writing a short daily brief for an indie developer.\n"
               "Summarize only the findings provided; never invent apps, numbers, or regions.\n"
               "Return strict JSON only, no markdown fences:\n"
               "{\"headline\": \"<= 18 words\", \"bullets\": [\"3 to 4 items, each <= 22 words\"], "
               "\"confidence\": 0.0}\n"
               "Write every human-readable field in ") +
           language + QLatin1Char('.');
}

QString DailyRadarBriefWriter::userPrompt(const std::vector<DailyRadarFinding>& findings,
                                          std::int64_t scannedRegionCount, std::int64_t scannedChartCount) {
    const QString dot = QStringLiteral(" · ");
    QStringList lines;
    // Findings are taken in the order given, without sorting, so with 11 of them the last three
    // are left out. The numbering starts at 1.
    for (std::size_t index = 0; index < std::min(findings.size(), promptFindingLimit); ++index) {
        const DailyRadarFinding& finding = findings[index];
        QString line = QString::number(index + 1) + QStringLiteral(". ") + kindLabel(finding.kind) +
                       QStringLiteral(" — ") + finding.name + QStringLiteral(" (") +
                       DailyRadarFindingFactory::regionLabel(finding.regionCode) + QLatin1Char(')');
        // A finding without a rank prints "rank -", so rank, delta and score stand in the same
        // order on every line, as in "rank 3 · delta 12 · score 80".
        line += dot + QStringLiteral("rank ") +
                (finding.rank ? QString::number(*finding.rank) : QStringLiteral("-"));
        line += dot + QStringLiteral("delta ") + QString::number(finding.delta);
        line += dot + QStringLiteral("score ") + QString::number(finding.score);
        if (finding.isRecurring())
            line += dot + QStringLiteral("ongoing watch");
        if (finding.detail)
            line += dot + *finding.detail;
        if (!finding.insight.isEmpty())
            line += dot + finding.insight;
        lines << line;
    }
    return QStringLiteral("Scanned ") + QString::number(scannedRegionCount) +
           QStringLiteral(" storefront(s) and ") + QString::number(scannedChartCount) +
           QStringLiteral(" chart(s).\nFindings:\n") + lines.join(QLatin1Char('\n'));
}

// An unparsable reply and a json::Failure thrown while a member is read both end as nullopt, so
// write() has one kind of failure to handle. Empty texts and lists are not refused here; write()
// checks for them.
std::optional<DailyRadarBriefWriter::Brief> DailyRadarBriefWriter::decode(const QString& reply) {
    const auto parsed = json::parseAnswer(reply);
    if (!parsed)
        return std::nullopt;
    try {
        Brief brief;
        brief.headline = json::member<QString>(*parsed, "headline");
        brief.bullets = json::member<std::vector<QString>>(*parsed, "bullets");
        // Optional, unlike the headline and the bullets: write() keeps the template's confidence
        // when it is absent.
        brief.confidence = json::member<std::optional<double>>(*parsed, "confidence");
        return brief;
    } catch (const json::Failure&) {
        return std::nullopt;
    }
}

// The lists are taken by value because a coroutine keeps its own copies across the wait for the
// model; references could outlive what the caller passed. The model is held by reference and must
// outlive the task.
Task<DailyRadarBriefOutcome> DailyRadarBriefWriter::write(std::vector<DailyRadarFinding> findings,
                                                          std::vector<QString> sources,
                                                          std::int64_t scannedRegionCount,
                                                          std::int64_t scannedChartCount, bool allowLLM,
                                                          std::stop_token token) const {
    std::vector<DailyRadarFinding> strong;
    std::copy_if(
        findings.begin(), findings.end(), std::back_inserter(strong),
        [](const DailyRadarFinding& finding) { return finding.strength == DailyRadarStrength::strong; });
    // Built before the model is asked, so each early return below already has a complete
    // conclusion to give, with llmUsed false.
    DailyRadarBriefOutcome outcome{
        DailyRadarConclusionBuilder::build(strong, sources, scannedRegionCount, scannedChartCount), false};
    if (strong.empty() || !allowLLM)
        co_return outcome;
    const auto reply = co_await model_.ask(
        systemPrompt(), userPrompt(strong, scannedRegionCount, scannedChartCount), 700, 0.3, token);
    const auto brief = reply ? decode(*reply) : std::nullopt;
    // A brief without a headline or bullets is dropped whole, so the template's text and the
    // model's are never mixed.
    if (!brief || brief->headline.isEmpty() || brief->bullets.empty())
        co_return outcome;
    // A reference into the outcome: the changes below land in what is returned, and fields not
    // assigned here keep the template's values.
    DailyRadarConclusion& conclusion = outcome.conclusion;
    conclusion.headline = brief->headline;
    // The smaller of the two sizes keeps the end iterator in range: six bullets are cut to four,
    // two stay two.
    conclusion.bullets.assign(brief->bullets.begin(),
                              brief->bullets.begin() +
                                  static_cast<std::ptrdiff_t>(std::min(brief->bullets.size(), bulletLimit)));
    const double confidence = brief->confidence.value_or(conclusion.confidence);
    // NaN needs its own test because it compares false with everything and would slip past "<= 0".
    // So 1.2 becomes 0.95, -0.3 becomes 0 and 0.7 stays; a confidence taken over from the template
    // passes through the same limits.
    conclusion.confidence = std::isnan(confidence) || confidence <= 0 ? 0 : std::min(confidence, 0.95);
    // Stamped again because the template was built before the wait for the reply.
    conclusion.generatedAt = Clock::shared().now();
    outcome.llmUsed = true;
    co_return outcome;
}

} // namespace tavlin
