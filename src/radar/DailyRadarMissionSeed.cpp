/*
 * Turns a radar finding into a mission seed and hands it over through an inbox. The seed's
 * constructor copies the finding's fields and derives the region name, the terms and the evidence
 * line, from which preferredPrompt() later builds its text. The deliver() function at the end
 * finds the finding in a stored run, marks it as handed off and only then puts the seed in the
 * inbox. The inbox holds one pending seed: a new delivery replaces it and take() empties it.
 */
#include "radar/DailyRadarMissionSeed.h"

#include "radar/DailyRadarStore.h"
#include "research/discovery/MissionGenreVocabulary.h"
#include "store/StoreRegion.h"

#include <QStringList>
#include <algorithm>

namespace tavlin {

namespace {

constexpr std::size_t termLimit = 6;

QString regionNameOf(const QString& regionCode) {
    const auto region = StoreRegion::of(regionCode);
    return region ? region->localizedName() : regionCode.toUpper();
}

// Any code point that is not a letter or digit ends a word, and runs of them produce no empty
// words: "To-do & Notes" gives "To", "do" and "Notes".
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
    if (!word.isEmpty())
        words << word;
    return words;
}

} // namespace

// The evidence line reads the regionName member, not the parameter. Members are initialized in the
// order of their declaration, so regionName must stay declared before evidenceDigest.
DailyRadarMissionSeed::DailyRadarMissionSeed(const DailyRadarFinding& finding, const QDateTime& generated)
    : findingId(finding.id())
    , appId(finding.appId)
    , appName(finding.name)
    , developer(finding.developer)
    , category(finding.category)
    , regionFocus(finding.regionCode)
    , regionName(regionNameOf(finding.regionCode))
    , terms(termsOf(finding))
    , evidenceDigest(describe(finding, regionName))
    , sourceFindings{finding.id()}
    , score(finding.score)
    , rank(finding.rank)
    , generatedAt(generated) {
    if (const auto genre = MissionGenreVocabulary::genreID(finding.category))
        categoryId = *genre;
}

// Stops as soon as six terms are found, so a long name can leave no room for the category or note.
// The list keeps the order of first appearance.
std::vector<QString> DailyRadarMissionSeed::termsOf(const DailyRadarFinding& finding) {
    std::vector<QString> result;
    for (const QString& text : {finding.name, finding.category, finding.detail.value_or(QString())}) {
        for (const QString& word : wordsOf(text)) {
            const QString lower = word.toLower();
            if (lower.size() <= 1 || std::find(result.begin(), result.end(), lower) != result.end())
                continue;
            result.push_back(lower);
            if (result.size() == termLimit)
                return result;
        }
    }
    return result;
}

// Joins the parts with commas and ends with a full stop. Rank, movement and note appear only when
// the finding has them; the other parts are always there.
QString DailyRadarMissionSeed::describe(const DailyRadarFinding& finding, const QString& regionName) {
    QStringList parts;
    parts << QString::fromUtf8(rawValue(finding.kind)) + QStringLiteral(" signal in ") + regionName +
                 QLatin1Char(' ') + finding.category;
    if (finding.rank)
        parts << QLatin1Char('#') + QString::number(*finding.rank);
    // The direction comes from the sign of delta, the number from the previous rank: rank 30 after
    // 18 with a negative delta reads "#30, down from #18".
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

// An empty category reads as "mobile app" so that the first sentence stays whole.
QString DailyRadarMissionSeed::preferredPrompt() const {
    QStringList sentences;
    sentences << QStringLiteral("Find a differentiated product direction in the ") +
                     (category.isEmpty() ? QStringLiteral("mobile app") : category) +
                     QStringLiteral(" market for ") + regionName + QLatin1Char('.');
    // No full stop is added, because describe() already ends the evidence line with one.
    sentences << QStringLiteral("Radar evidence: ") + evidenceDigest;
    sentences << QStringLiteral("Reference app: ") + appName + QStringLiteral(" by ") + developer +
                     QLatin1Char('.');
    if (priceModelHint && !priceModelHint->isEmpty())
        sentences << QStringLiteral("Monetization hint: ") + *priceModelHint + QLatin1Char('.');
    sentences << QStringLiteral(
        "Prefer a niche that avoids a head-on clone of the reference app, and keep the first "
        "version small enough for a solo developer to ship.");
    return sentences.join(QLatin1Char(' '));
}

void MissionSeedInbox::deliver(const DailyRadarMissionSeed& seed) {
    // Compared before the assignment, which would otherwise make both sides equal.
    const bool changed = pending_ != seed;
    pending_ = seed;
    // The revision rises on every delivery, so handing over an equal seed again still sends
    // revisionChanged, though not pendingChanged.
    ++revision_;
    if (changed)
        Q_EMIT pendingChanged();
    Q_EMIT revisionChanged(revision_);
}

std::optional<DailyRadarMissionSeed> MissionSeedInbox::take() {
    std::optional<DailyRadarMissionSeed> seed = std::move(pending_);
    // A moved-from optional still counts as holding a value, so without the reset the inbox would
    // go on offering an emptied seed. It also comes before the signal, so a slot finds the inbox
    // empty.
    pending_.reset();
    if (seed)
        Q_EMIT pendingChanged();
    return seed;
}

namespace DailyRadarHandoff {

Outcome deliver(const QString& findingId, std::optional<QUuid> runId, const QDateTime& at,
                std::optional<std::size_t> findingIndex, DailyRadarStore& store, MissionSeedInbox& inbox) {
    // An unknown run id gives nothing here and falls back to the front run, just as a missing id
    // does. With no runs at all the result is MissingFinding.
    std::optional<DailyRadarRun> run = runId ? store.run(*runId) : std::nullopt;
    if (!run && !store.runs().empty())
        run = store.runs().front();
    if (!run)
        return MissingFinding{};
    const std::vector<DailyRadarFinding>& findings = run->findings;
    std::optional<std::size_t> index;
    // The range check has to come before the element access. A position that is out of range or
    // points to another id is ignored, and the search below starts from the first finding.
    if (findingIndex && *findingIndex < findings.size() && findings[*findingIndex].id() == findingId)
        index = findingIndex;
    for (std::size_t position = 0; !index && position < findings.size(); ++position)
        if (findings[position].id() == findingId)
            index = position;
    if (!index)
        return MissingFinding{};
    const DailyRadarFinding& finding = findings[*index];
    // Stops a second hand-off of the same finding before the store or the inbox is touched.
    if (finding.isHandedOff())
        return AlreadyHandedOff{};
    // A failed mark returns early, so no seed is delivered for a finding the store did not mark.
    if (!store.markHandedOff(findingId, run->id, at, index))
        return MissingFinding{};
    DailyRadarMissionSeed seed(finding, at);
    inbox.deliver(seed);
    return Delivered{std::move(seed)};
}

} // namespace DailyRadarHandoff

} // namespace tavlin
