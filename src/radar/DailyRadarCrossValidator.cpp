// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarCrossValidator.h"

#include "core/Text.h"

#include <QStringList>
#include <map>
#include <numeric>

namespace tavlin {

namespace DailyRadarText {

namespace {

// Groups a run's findings by app and by wording, and rates each group by the kinds of source
// behind it. apply() drives it: clusters() joins findings through a union-find, sourceCount()
// rates the members, and the resulting strength is written back to each of them. Afterwards each
// finding gets a theme key, which DailyRadarDeduplicator uses to recognise a theme again. Both the
// word comparison and the key rest on normalize(), so a change to it alters clusters and stored
// keys alike.
bool isWordCharacter(char32_t codePoint) {
    if (QChar::isLetterOrNumber(codePoint))
        return true;
    // Combining marks belong to the letter before them. Otherwise an accented letter written as
    // base letter plus mark would end its piece in the middle of a word.
    const QChar::Category category = QChar::category(codePoint);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

} // namespace

QString normalize(const QString& text) {
    QStringList pieces;
    QString piece;
    // Walks code points instead of UTF-16 units, because a letter outside the basic plane is two
    // surrogates there, and neither half counts as a letter.
    for (const char32_t codePoint : text.toLower().toUcs4()) {
        if (isWordCharacter(codePoint)) {
            piece += QString::fromUcs4(&codePoint, 1);
        } else if (!piece.isEmpty()) {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces.join(QLatin1Char('-'));
}

} // namespace DailyRadarText

namespace DailyRadarCrossValidator {

namespace {

enum class SourceFamily { chart, review, media };

SourceFamily familyOf(DailyRadarFindingKind kind) {
    switch (kind) {
    case DailyRadarFindingKind::treasure:
        return SourceFamily::review;
    case DailyRadarFindingKind::mediaSurge:
        return SourceFamily::media;
    default:
        return SourceFamily::chart;
    }
}

// A chart finding alone counts 2 and is strong, while a lone treasure or mediaSurge counts 1 and
// is weak until another family joins it.
std::int64_t baseSourceCount(DailyRadarFindingKind kind) {
    return kind == DailyRadarFindingKind::treasure || kind == DailyRadarFindingKind::mediaSurge ? 1 : 2;
}

// A detail that is present but empty still wins over the name; its text is then too short for
// keywordsMatch() to accept.
QString keywordText(const DailyRadarFinding& finding) {
    return DailyRadarText::normalize(finding.detail ? *finding.detail : finding.name);
}

class UnionFind {
public:
    explicit UnionFind(std::size_t size)
        : parent_(size) {
        std::iota(parent_.begin(), parent_.end(), std::size_t{0});
    }
    std::size_t find(std::size_t index) {
        while (parent_[index] != index) {
            // Points the entry at its grandparent on the way up, which shortens the path for later
            // lookups without changing the root.
            parent_[index] = parent_[parent_[index]];
            index = parent_[index];
        }
        return index;
    }
    // Attaches the root of `child` to the root of `parent`.
    void attach(std::size_t child, std::size_t parent) {
        // The roots are linked, not the elements themselves; moving only `child` would leave the
        // rest of its set behind.
        const std::size_t childRoot = find(child);
        const std::size_t parentRoot = find(parent);
        if (childRoot != parentRoot)
            parent_[childRoot] = parentRoot;
    }

private:
    std::vector<std::size_t> parent_;
};

} // namespace

bool keywordsMatch(const DailyRadarFinding& a, const DailyRadarFinding& b) {
    // Two findings that both name an app are compared by id in clusters(), so similar names must
    // not join different apps. A mediaSurge finding may still match by words.
    if (!a.appId.isEmpty() && !b.appId.isEmpty() && a.kind != DailyRadarFindingKind::mediaSurge &&
        b.kind != DailyRadarFindingKind::mediaSurge)
        return false;
    if (!a.category.isEmpty() && !b.category.isEmpty() && a.category != b.category)
        return false;
    const QString ka = keywordText(a);
    const QString kb = keywordText(b);
    // Very short texts turn up inside unrelated words, as "ai" does in "email", so they never
    // match.
    if (graphemeCount(ka) < 4 || graphemeCount(kb) < 4)
        return false;
    return ka.contains(kb) || kb.contains(ka);
}

std::vector<std::vector<std::size_t>> clusters(const std::vector<DailyRadarFinding>& findings) {
    UnionFind sets(findings.size());
    std::map<QString, std::size_t> firstWithAppId;
    for (std::size_t index = 0; index < findings.size(); ++index) {
        const QString& appId = findings[index].appId;
        if (appId.isEmpty())
            continue;
        const auto [found, inserted] = firstWithAppId.emplace(appId, index);
        if (!inserted)
            sets.attach(index, found->second);
    }
    // Matches chain: if A matches B and B matches C, the three share a cluster even when A and C
    // don't match. Pairs already joined skip the text comparison.
    for (std::size_t i = 0; i < findings.size(); ++i)
        for (std::size_t j = i + 1; j < findings.size(); ++j)
            if (sets.find(i) != sets.find(j) && keywordsMatch(findings[i], findings[j]))
                sets.attach(j, i);
    std::map<std::size_t, std::vector<std::size_t>> byRoot;
    for (std::size_t index = 0; index < findings.size(); ++index)
        byRoot[sets.find(index)].push_back(index);
    std::vector<std::vector<std::size_t>> result;
    for (auto& [root, members] : byRoot)
        result.push_back(std::move(members));
    return result;
}

// A second family adds one, however many members it has: treasure with mediaSurge gives 2, a chart
// finding with treasure gives 3, and two treasures stay at 1.
std::int64_t sourceCount(const std::vector<const DailyRadarFinding*>& members) {
    if (members.empty())
        return 1;
    std::int64_t largest = 0;
    bool mixed = false;
    const SourceFamily first = familyOf(members.front()->kind);
    for (const DailyRadarFinding* member : members) {
        largest = std::max(largest, baseSourceCount(member->kind));
        mixed = mixed || familyOf(member->kind) != first;
    }
    return std::min<std::int64_t>(largest + (mixed ? 1 : 0), 3);
}

// Empty parts leave no stray hyphen. "us", "Photo & Video" and "Snap Edit!" give
// "us-photo-video-snap-edit". Kind and app id are left out, so different movements of one app can
// share a theme.
QString themeKey(const DailyRadarFinding& finding) {
    QStringList parts;
    for (const QString& text :
         {finding.regionCode, finding.category, finding.detail ? *finding.detail : finding.name})
        if (const QString normalized = DailyRadarText::normalize(text); !normalized.isEmpty())
            parts << normalized;
    return parts.join(QLatin1Char('-'));
}

std::vector<DailyRadarFinding> apply(std::vector<DailyRadarFinding> findings) {
    for (const std::vector<std::size_t>& cluster : clusters(findings)) {
        std::vector<const DailyRadarFinding*> members;
        // These pointers lead into `findings`, so the vector must not grow or be reordered while
        // they are in use.
        for (const std::size_t index : cluster)
            members.push_back(&findings[index]);
        const DailyRadarStrength strength =
            sourceCount(members) < 2 ? DailyRadarStrength::weak : DailyRadarStrength::strong;
        for (const std::size_t index : cluster)
            findings[index].strength = strength;
    }
    for (DailyRadarFinding& finding : findings)
        finding.themeKey = themeKey(finding);
    return findings;
}

} // namespace DailyRadarCrossValidator

} // namespace tavlin
