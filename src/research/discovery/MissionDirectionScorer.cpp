// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/MissionDirectionScorer.h"

#include "core/Format.h"
#include "core/Text.h"
#include "language/Localized.h"
#include "research/discovery/MissionGenreVocabulary.h"
#include "research/discovery/MissionProductConstraint.h"
#include "research/discovery/MissionProductWordLists.h"
#include "research/model/MissionTextNormalizer.h"

#include <algorithm>
#include <map>
#include <set>

namespace tavlin {
namespace {

// One shared spelling for Traditional and Simplified writings and for letter case.
QString themeKey(const QString& theme) {
    return MissionTextNormalizer::simplified(theme).toLower();
}

// Looks for the signals anywhere inside the theme's key, so a signal can match only if it is
// itself written in simplified, lower-case form.
bool isHeavyweight(const QString& theme) {
    const QString key = themeKey(theme);
    return std::any_of(MissionProductWordLists::heavyweightSignals.begin(),
                       MissionProductWordLists::heavyweightSignals.end(), [&](std::u16string_view signal) {
                           return key.contains(QStringView(signal.data(), qsizetype(signal.size())));
                       });
}

// The hyphen is left out, so "on-device" stays one word. The space is not listed either;
// titleKeywords adds it itself.
bool isTitleSeparator(QChar c) {
    static constexpr std::u16string_view separators = u"、,，|｜/／·•;；&+＆\n";
    return separators.find(c.unicode()) != std::u16string_view::npos;
}

// Words counted once per profile, with the first spelling met; the keys sorted by count, most first, and
// equal counts by key.
class Tally {
public:
    // Must run before the words of each profile. Without it a word seen in an earlier profile
    // would be ignored in the next, and no count could rise above 1.
    void beginProfile() { seenInProfile_.clear(); }
    void count(const QString& key, const QString& display) {
        // A repeat within the same profile stops here, so a count is the number of profiles that
        // use the word, not the number of times it occurs.
        if (!seenInProfile_.insert(key).second)
            return;
        ++counts_[key];
        displays_.try_emplace(key, display);
    }
    std::vector<std::pair<QString, int>> byCount() const {
        std::vector<std::pair<QString, int>> keys(counts_.begin(), counts_.end()); // in key order
        // The sort must be stable: that is what keeps equal counts in the map's key order and
        // makes the output repeatable.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        return keys;
    }
    // Throws for a key that was never counted; callers pass keys taken from byCount, and count
    // adds a key to both maps together.
    const QString& display(const QString& key) const { return displays_.at(key); }

private:
    // Shared by the three containers, so they agree on which keys are equal; it also decides the
    // order of words with equal counts.
    struct CodePointLess {
        bool operator()(const QString& a, const QString& b) const { return compareCodePoints(a, b) < 0; }
    };
    std::map<QString, int, CodePointLess> counts_;
    std::map<QString, QString, CodePointLess> displays_;
    std::set<QString, CodePointLess> seenInProfile_;
};

} // namespace

// Splits each tagline at separators and spaces and keeps the words that at least two profiles use.
// "Notes & Tasks" and "tasks, Lists" give "Tasks": its key "tasks" counts 2 and keeps the first
// spelling, while "notes" and "lists" count 1 and drop out.
std::vector<QString>
MissionDirectionScorer::titleKeywords(const std::vector<MissionMetadataProfile>& profiles) {
    Tally tally;
    for (const MissionMetadataProfile& profile : profiles) {
        tally.beginProfile();
        QString word;
        // Ends the current word. It clears the buffer before the length test, so a word that is
        // too short does not run into the next one; the empty words between neighbouring
        // separators fail the same test.
        const auto finish = [&] {
            const QString trimmed = word.trimmed();
            word.clear();
            if (graphemeCount(trimmed) >= 2)
                tally.count(trimmed.toLower(), trimmed);
        };
        for (const QChar c : profile.titleSuffix) {
            if (isTitleSeparator(c) || c == u' ')
                finish();
            else
                word.append(c);
        }
        // The last word has no separator after it and would be lost without this call.
        finish();
    }
    std::vector<QString> keywords;
    for (const auto& [key, count] : tally.byCount())
        if (count > 1)
            keywords.push_back(tally.display(key));
    return keywords;
}

// Counts themes by themeKey, so "雲端同步" in one profile and "云端同步" in another are one shared theme,
// shown in the spelling met first. With a single profile no theme can be shared.
MissionDirectionScorer::Signals
MissionDirectionScorer::signals(const std::vector<MissionMetadataProfile>& profiles) {
    Tally themes;
    for (const MissionMetadataProfile& profile : profiles) {
        themes.beginProfile();
        for (const QString& theme : profile.featureThemes) {
            const QString key = themeKey(theme);
            if (graphemeCount(key) >= 2)
                themes.count(key, theme);
        }
    }
    Signals result;
    for (const auto& [key, count] : themes.byCount()) {
        if (count > 1)
            result.sharedThemes.push_back(themes.display(key));
        else
            result.uniqueThemes.push_back(themes.display(key));
    }
    // Takes heavyweight themes from the shared ones alone and keeps their order, most shared
    // first. A heavyweight theme of a single rival stays in uniqueThemes, so verdict filters that
    // list again.
    for (const QString& theme : result.sharedThemes)
        if (isHeavyweight(theme))
            result.heavyweightThemes.push_back(theme);
    result.titleKeywords = titleKeywords(profiles);
    result.dormantCount = std::int64_t(std::count_if(
        profiles.begin(), profiles.end(), [](const MissionMetadataProfile& p) { return p.isDormant; }));
    result.profileCount = std::int64_t(profiles.size());
    return result;
}

// Starts at 58 and adds or subtracts fixed weights. Two matched constraints (+16), the plan's main
// genre (+12), a dormant rival (+4) and a largest rating count of 40,000 (-5) give 85.
std::int64_t MissionDirectionScorer::fitScore(const ResearchExecutionPlan& plan, const AppGenre& genre,
                                              const std::vector<RankingApp>& apps,
                                              std::int64_t dormantCount) {
    std::int64_t score = 58;
    if (!plan.productConstraints.empty()) {
        // A set over all the apps, so a constraint met by five apps counts once; no more than
        // three different ones add points.
        std::set<QString> hitNames;
        for (const RankingApp& app : apps)
            for (const QString& name : MissionProductConstraints::matched(
                     MissionTextNormalizer::searchText(app.name, app.summary), plan.productConstraints))
                hitNames.insert(name);
        score = 58 + 8 * std::int64_t(std::min<std::size_t>(hitNames.size(), 3));
    }
    // A plan category that maps to no genre gives no bonus at all, even if the pool names this
    // genre. The main genre and the pool exclude each other, so 12 and 6 never add up.
    if (const auto mainGenre = MissionGenreVocabulary::genreID(plan.appStoreCategory)) {
        if (*mainGenre == genre.id)
            score += 12;
        else if (const auto pool = plan.categoryPool();
                 std::any_of(pool.begin(), pool.end(), [&](const QString& name) {
                     return MissionGenreVocabulary::genreID(name) == genre.id;
                 }))
            score += 6;
    }
    if (dormantCount > 0)
        score += 4;
    if (!apps.empty()) {
        std::int64_t largest = 0;
        // The single largest rival counts, not the sum; an app without a rating count is taken as
        // 0.
        for (const RankingApp& app : apps)
            largest = std::max(largest, app.ratingCount.value_or(0));
        // The higher bound must be tested first, or an app with 200,000 ratings would cost 5
        // points instead of 10.
        if (largest >= 150'000)
            score -= 10;
        else if (largest >= 30'000)
            score -= 5;
    }
    // The present weights stay between 48 and 98, so the clamp takes effect only if they are
    // changed.
    return std::clamp<std::int64_t>(score, 0, 100);
}

// Fills each part of the card from the signals and falls back to fixed or genre texts, so neither
// list stays empty. The score affects the headline alone.
MissionDirectionVerdict MissionDirectionScorer::verdict(const AppGenre& genre, std::int64_t score,
                                                        const Signals& signals) {
    MissionDirectionVerdict verdict;
    for (const QString& theme : signals.heavyweightThemes)
        if (verdict.mustDrop.size() < 2)
            verdict.mustDrop.push_back(theme);
    if (verdict.mustDrop.empty())
        verdict.mustDrop.push_back(
            signals.titleKeywords.empty()
                ? localized("Accounts, cloud sync and subscription gates")
                : formatLocalized(localized("Drop the \"%@\" title trend"), signals.titleKeywords.front()));

    // Skips heavyweight themes, so that a theme listed to be dropped is not also a must-have.
    for (const QString& theme : signals.sharedThemes)
        if (verdict.mustHave.size() < 3 && !isHeavyweight(theme))
            verdict.mustHave.push_back(theme);
    // The genre's generic terms stand in when no shared theme is left; a genre without such terms
    // falls through to the fixed texts below.
    if (verdict.mustHave.empty()) {
        for (const QString& term : MissionGenreVocabulary::genericTermsByGenreID(genre.id))
            if (verdict.mustHave.size() < 3)
                verdict.mustHave.push_back(term);
    }
    if (verdict.mustHave.empty())
        verdict.mustHave = {localized("Instant launch with zero onboarding"),
                            localized("Fully on-device data handling"),
                            localized("One-time purchase pricing")};

    // Unique themes all have a count of 1 and so come in key order; the wedge is the first light
    // one in that order, not the strongest.
    const auto wedge = std::find_if(signals.uniqueThemes.begin(), signals.uniqueThemes.end(),
                                    [](const QString& theme) { return !isHeavyweight(theme); });
    verdict.wedge = wedge != signals.uniqueThemes.end()
                        ? formatLocalized(localized("Own the \"%@\" angle incumbents ignore"), *wedge)
                        : localized("Ship a local-first, one-time-purchase alternative");

    // Each count takes its own plural form, so the sentence is put together from one piece per count.
    verdict.summary = formatLocalized(
        localized("%1$@ · %2$@ %3$@; %4$@"), genre.localizedName(),
        localizedCount("%lld incumbent shares", "%lld incumbents share", qint64(signals.profileCount)),
        localizedCount("%lld must-have feature", "%lld must-have features",
                       qint64(signals.sharedThemes.size())),
        localizedCount("%lld dormant app leaves a local-first opening.",
                       "%lld dormant apps leave a local-first opening.", qint64(signals.dormantCount)));

    // Stored as keys; the screens look them up when they show the card.
    static constexpr TextKey watchTheMoat = textKey("Watch the moat");
    static constexpr TextKey cautiousEntry = textKey("Cautious entry");
    static constexpr TextKey strongEntryWindow = textKey("Strong entry window");
    // 65 and 80 belong to the upper band: 64 is "Watch the moat", 65 to 79 "Cautious entry". The
    // bare starting score of 58 falls in the lowest band.
    const TextKey headline = score < 65 ? watchTheMoat : score < 80 ? cautiousEntry : strongEntryWindow;
    verdict.headlineKey = QString::fromUtf8(headline.key);
    return verdict;
}

} // namespace tavlin
