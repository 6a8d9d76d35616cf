// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/MissionGenreVocabulary.h"

#include "research/discovery/MissionGenreWordLists.h"
#include "research/discovery/MissionTextMatch.h"

#include <QStringList>
#include <algorithm>
#include <unordered_map>

namespace tavlin {
namespace {

// Turns category names and search terms into store genres by look-ups that run from exact to loose
// and stop at the first hit. Both paths share the table of localized aliases; category names also
// go through the category aliases, and search terms through the keyword table. The two key tables
// are filled from the word lists at first use and not changed afterwards. They hold genre names,
// which AppGenre::match must still resolve to a genre.
QString fromView(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// One lower-case key and the English genre name it points to.
struct KeyedName {
    QString key;
    QString genreName;
};

// A table of keys with its look-up by exact key and its keys longest first (ties in table order).
class KeyTable {
public:
    void insert(QString key, QString genreName) {
        // The index takes its own copy of the key, so the key can be moved into the entry
        // afterwards. A duplicate keeps the place of the first entry and takes the name of the
        // later one.
        const auto [found, inserted] = index_.try_emplace(key, entries_.size());
        if (inserted)
            entries_.push_back({std::move(key), std::move(genreName)});
        else
            entries_[found->second].genreName = std::move(genreName); // a later duplicate overwrites
    }
    // Must follow the last insert: it stores pointers into entries_, which a growing vector would
    // leave dangling. Until it runs, longestFirst is empty.
    void finish() {
        byLength_.clear();
        for (const KeyedName& entry : entries_)
            byLength_.push_back(&entry);
        std::stable_sort(byLength_.begin(), byLength_.end(), [](const KeyedName* a, const KeyedName* b) {
            return a->key.size() > b->key.size();
        });
    }
    // Points into the table, so the result is valid as long as the table is neither changed nor
    // destroyed.
    const QString* find(const QString& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].genreName;
    }
    const std::vector<const KeyedName*>& longestFirst() const { return byLength_; }

private:
    std::vector<KeyedName> entries_;
    std::unordered_map<QString, std::size_t> index_;
    std::vector<const KeyedName*> byLength_;
};

// Applied both to the aliases when the table is filled and to the text looked up; the two sides
// must keep the same folding, or exact look-ups would miss.
QString localizedKey(const QString& alias) {
    return MissionTextMatch::foldingDiacritics(alias.trimmed()).toLower();
}

// Keywords go in as they are written, while genreName looks up lower-cased text, so a keyword with
// a capital letter could not be found by exact look-up.
const KeyTable& keywordTable() {
    static const KeyTable table = [] {
        KeyTable keys;
        for (const auto& group : MissionGenreWordLists::keywords)
            for (const std::u16string_view word : group.words)
                keys.insert(fromView(word), fromView(group.genreName));
        keys.finish();
        // Returning the table by move keeps its pointers valid, because a moved vector keeps its
        // elements where they are; a copy would still point into the original.
        return keys;
    }();
    return table;
}

// Aliases that differ only in case or accents fold into one key, and the group listed last gives
// its name.
const KeyTable& localizedTable() {
    static const KeyTable table = [] {
        KeyTable keys;
        for (const auto& group : MissionGenreWordLists::localizedAliases)
            for (const std::u16string_view word : group.words)
                keys.insert(localizedKey(fromView(word)), fromView(group.genreName));
        keys.finish();
        return keys;
    }();
    return table;
}

// A space or an "&" makes this false, so an alias of several words is matched as plain text rather
// than as a whole word.
bool isWordAlias(const QString& alias) {
    return std::all_of(alias.begin(), alias.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
    });
}

// An alias of ASCII letters, digits and hyphens must stand as a whole word; anything else may occur
// anywhere.
bool containsAlias(const QString& alias, const QString& text) {
    if (isWordAlias(alias))
        return MissionTextMatch::containsWord(text, alias);
    return text.contains(alias);
}

// Keywords are found inside longer terms, but an ASCII keyword only where a word begins, so that
// "competitor" does not hold "pet".
bool containsKeyword(const QString& keyword, const QString& term) {
    if (MissionTextMatch::isASCII(keyword))
        return MissionTextMatch::containsWordStart(term, keyword);
    return term.contains(keyword);
}

std::optional<int> idOfGenreNamed(const QString& name) {
    if (const auto genre = AppGenre::match(name))
        return genre->id;
    return std::nullopt;
}

// Exact hits in both tables come before partial ones, and keywords before localized aliases at
// each stage.
std::optional<QString> genreName(const QString& term) {
    const QString lowered = term.trimmed().toLower();
    if (lowered.isEmpty())
        return std::nullopt;
    if (const QString* name = keywordTable().find(lowered))
        return *name;
    const QString folded = localizedKey(term);
    if (const QString* name = localizedTable().find(folded))
        return *name;
    // Longest first, so a specific keyword beats a shorter one inside the same term. Keys of one
    // character would fit too many terms and count only as exact hits.
    for (const KeyedName* entry : keywordTable().longestFirst())
        if (entry->key.size() >= 2 && containsKeyword(entry->key, lowered))
            return entry->genreName;
    for (const KeyedName* entry : localizedTable().longestFirst())
        if (entry->key.size() >= 2 && containsAlias(entry->key, folded))
            return entry->genreName;
    return std::nullopt;
}

} // namespace

// Does not use the keyword table, which serves search terms; a category that fits no title or
// alias gives none.
std::optional<int> MissionGenreVocabulary::genreID(const QString& category) {
    const QString trimmed = category.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const auto genre = AppGenre::match(trimmed))
        return genre->id;
    const QString lowered = trimmed.toLower();
    // The whole list is searched for an exact alias before partial ones are tried, so an exact
    // alias late in the list beats a partial one near its start.
    for (const auto& entry : MissionGenreWordLists::categoryAliases)
        if (lowered == fromView(entry.alias))
            return entry.genreId;
    // Partial aliases are tried in table order, not by length, so a more specific alias must be
    // listed before a shorter one it contains.
    for (const auto& entry : MissionGenreWordLists::categoryAliases)
        if (entry.alias.size() >= 2 && lowered.contains(fromView(entry.alias)))
            return entry.genreId;
    const QString folded = localizedKey(trimmed);
    // An alias whose genre name does not resolve is not final; the search goes on with the partial
    // matches.
    if (const QString* name = localizedTable().find(folded))
        if (const auto id = idOfGenreNamed(*name))
            return id;
    for (const KeyedName* entry : localizedTable().longestFirst())
        if (entry->key.size() >= 2 && containsAlias(entry->key, folded))
            if (const auto id = idOfGenreNamed(entry->genreName))
                return id;
    return std::nullopt;
}

std::vector<AppGenre> MissionGenreVocabulary::mappedGenres(const std::vector<QString>& terms) {
    std::vector<AppGenre> genres;
    for (const QString& term : terms) {
        const auto name = genreName(term);
        if (!name)
            continue;
        const auto genre = AppGenre::match(*name);
        // Unknown and repeated genres do not use up the limit: terms that map to A, A, nothing, B,
        // C and D give A, B, C.
        if (!genre || std::find(genres.begin(), genres.end(), *genre) != genres.end())
            continue;
        genres.push_back(*genre);
        if (genres.size() == 3)
            break;
    }
    return genres;
}

// The first entry with the id is used. MissionDirectionScorer::verdict relies on the empty result
// to move on to its own fixed must-haves.
std::vector<QString> MissionGenreVocabulary::genericTermsByGenreID(int genreId) {
    for (const auto& entry : MissionGenreWordLists::genericTerms) {
        if (entry.genreId != genreId)
            continue;
        std::vector<QString> terms;
        for (const std::u16string_view term : entry.terms)
            terms.push_back(fromView(term));
        return terms;
    }
    return {};
}

QString MissionGenreTool::categoryList() {
    QStringList lines;
    // Name and id are filled in by one arg call, so a percent sign with a digit in a name could
    // not be taken for a place marker.
    for (const AppGenre& genre : AppGenre::all())
        if (genre.id != 0)
            lines.append(QStringLiteral("- %1 (id %2)").arg(genre.englishName, QString::number(genre.id)));
    return lines.join(u'\n');
}

} // namespace tavlin
