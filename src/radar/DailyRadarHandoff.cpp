// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarHandoff.h"

#include "core/Text.h"
#include "radar/DailyRadarStore.h"
#include "research/discovery/MissionGenreVocabulary.h"
#include "store/StoreRegion.h"

#include <QStringList>
#include <algorithm>

namespace tavlin {

namespace {

constexpr std::size_t termLimit = 6;

// Gives the plain name without the flag, since it ends up in prompt text. An unknown code is
// returned in upper case.
QString regionNameOf(const QString& regionCode) {
    const auto region = StoreRegion::of(regionCode);
    return region ? region->localizedName() : regionCode.toUpper();
}

// Splits at every code point that is neither letter nor digit: "Wi-Fi 6E" gives "Wi", "Fi" and
// "6E". Going by code points rather than UTF-16 units keeps a letter stored as a surrogate pair
// whole.
QStringList wordsOf(const QString& text) {
    QStringList words;
    QString word;
    for (const char32_t codePoint : text.toUcs4()) {
        if (QChar::isLetterOrNumber(codePoint)) {
            word += QString::fromUcs4(&codePoint, 1);
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    // A word that runs to the end of the text has no separator after it to trigger the append
    // above.
    if (!word.isEmpty())
        words << word;
    return words;
}

} // namespace

namespace DailyRadarHandoff {

DailyRadarMissionSeed seedOf(const DailyRadarFinding& finding, const QDateTime& generatedAt) {
    DailyRadarMissionSeed seed;
    seed.findingId = finding.id();
    seed.appId = finding.appId;
    seed.appName = finding.name;
    seed.developer = finding.developer;
    seed.category = finding.category;
    // The category id keeps its default when the vocabulary does not know the category.
    if (const auto genre = MissionGenreVocabulary::genreID(finding.category))
        seed.categoryId = *genre;
    seed.regionFocus = finding.regionCode;
    seed.regionName = regionNameOf(finding.regionCode);
    seed.terms = termsOf(finding);
    // Reads the region name from the seed, so that field has to be filled first.
    seed.evidenceDigest = describe(finding, seed.regionName);
    seed.sourceFindings = {finding.id()};
    seed.score = finding.score;
    seed.rank = finding.rank;
    seed.generatedAt = generatedAt;
    return seed;
}

// Name, category and note are read in that order, so earlier fields take the limited places first.
// "Focus Timer", "Productivity" and the note "focus mode" give focus, timer, productivity, mode.
std::vector<QString> termsOf(const DailyRadarFinding& finding) {
    std::vector<QString> result;
    for (const QString& text : {finding.name, finding.category, finding.detail.value_or(QString())}) {
        for (const QString& word : wordsOf(text)) {
            const QString lower = word.toLower();
            // Lower-casing comes before the duplicate check, so "Focus" and "focus" count as one.
            // Words of a single visible character are dropped.
            if (graphemeCount(lower) <= 1 || std::find(result.begin(), result.end(), lower) != result.end())
                continue;
            result.push_back(lower);
            if (result.size() == termLimit)
                return result;
        }
    }
    return result;
}

QString describe(const DailyRadarFinding& finding, const QString& regionName) {
    QStringList parts;
    parts << QString::fromUtf8(rawValue(finding.kind)) + QStringLiteral(" signal in ") + regionName +
                 QLatin1Char(' ') + finding.category;
    if (finding.rank)
        parts << QLatin1Char('#') + QString::number(*finding.rank);
    // Needs both a previous rank and a real change. Rank 12 after 20 with a positive delta reads
    // "#12, up from #20".
    if (finding.previousRank && finding.delta != 0)
        parts << (finding.delta > 0 ? QStringLiteral("up from #") : QStringLiteral("down from #")) +
                     QString::number(*finding.previousRank);
    parts << QStringLiteral("score ") + QString::number(finding.score) + QStringLiteral("/100");
    parts << (finding.strength == DailyRadarStrength::strong
                  ? QStringLiteral("cross-verified by multiple sources")
                  : QStringLiteral("single-source signal"));
    parts << QStringLiteral("data ") + QString::fromUtf8(rawValue(finding.dataFreshness));
    if (finding.detail && !finding.detail->isEmpty())
        parts << QStringLiteral("note: ") + *finding.detail;
    return parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

Outcome deliver(const QString& findingId, std::optional<QUuid> runId, const QDateTime& at,
                std::optional<std::size_t> findingIndex, DailyRadarStore& store, MissionSeedInbox& inbox) {
    // This is a copy of the run, so the references into its findings below stay valid while the
    // store is being changed.
    std::optional<DailyRadarRun> run = runId ? store.run(*runId) : std::nullopt;
    if (!run && !store.runs().empty())
        run = store.runs().front();
    if (!run)
        return MissingFinding{};
    const std::vector<DailyRadarFinding>& findings = run->findings;
    std::optional<std::size_t> index;
    // The position is accepted only if the finding there still has the expected id; this matters
    // when the newest run has replaced the requested one. Otherwise the loop below takes the first
    // finding with that id.
    if (findingIndex && *findingIndex < findings.size() && findings[*findingIndex].id() == findingId)
        index = findingIndex;
    for (std::size_t position = 0; !index && position < findings.size(); ++position)
        if (findings[position].id() == findingId)
            index = position;
    if (!index)
        return MissingFinding{};
    const DailyRadarFinding& finding = findings[*index];
    if (finding.isHandedOff())
        return AlreadyHandedOff{};
    // The finding is marked before the seed is delivered, so when marking fails the inbox is left
    // untouched. The resolved index goes along because the id alone may fit several findings.
    if (!store.markHandedOff(findingId, run->id, at, index))
        return MissingFinding{};
    DailyRadarMissionSeed seed = seedOf(finding, at);
    // The inbox is given the seed before it is moved into the result; after the move it would be
    // empty.
    inbox.deliver(seed);
    return Delivered{std::move(seed)};
}

} // namespace DailyRadarHandoff

} // namespace tavlin
