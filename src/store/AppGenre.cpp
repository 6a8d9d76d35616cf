// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/AppGenre.h"

#include "language/AppLanguage.h"
#include "language/Localized.h"

#include <QHash>
#include <array>
#include <vector>

namespace tavlin {

namespace {

// Turns genre ids and category texts into titles, working from one constant table of ids and text
// keys. The public lookups read two structures built from that table on first use: a list with the
// English names, and a hash of lower-cased titles across the interface languages. A category text
// is tried against the list first and the hash second, and the genre it finds supplies the title.
// Neither structure changes once built.
struct GenreRow {
    int id;
    TextKey name;
};

// Row order is the order in which all() lists the genres. The size must match the rows: an extra
// row does not compile, while a missing one leaves a trailing row with id 0.
constexpr std::array<GenreRow, 27> genreRows{{
    {0, textKey("All Categories")},
    {6000, textKey("Business")},
    {6001, textKey("Weather")},
    {6002, textKey("Utilities")},
    {6003, textKey("Travel")},
    {6004, textKey("Sports")},
    {6005, textKey("Social Networking")},
    {6006, textKey("Reference")},
    {6007, textKey("Productivity")},
    {6008, textKey("Photo & Video")},
    {6009, textKey("News")},
    {6010, textKey("Navigation")},
    {6011, textKey("Music")},
    {6012, textKey("Lifestyle")},
    {6013, textKey("Health & Fitness")},
    {6014, textKey("Games")},
    {6015, textKey("Finance")},
    {6016, textKey("Entertainment")},
    {6017, textKey("Education")},
    {6018, textKey("Books")},
    {6020, textKey("Medical")},
    {6021, textKey("Magazines & Newspapers")},
    {6022, textKey("Catalogs")},
    {6023, textKey("Food & Drink")},
    {6024, textKey("Shopping")},
    {6026, textKey("Developer Tools")},
    {6027, textKey("Graphics & Design")},
}};

// The spans handed out by all() point into this list, so it has to stay alive and unmodified.
const std::vector<AppGenre>& genres() {
    static const std::vector<AppGenre> table = [] {
        std::vector<AppGenre> rows;
        rows.reserve(std::size(genreRows));
        for (const auto& row : genreRows)
            rows.push_back({row.id, QString::fromUtf8(row.name.english)});
        return rows;
    }();
    return table;
}

// Every interface language's title of every genre, lower-cased; earlier languages and genres win. Built
// once, on the first match that misses the English names.
const QHash<QString, int>& localizedIndex() {
    static const QHash<QString, int> index = [] {
        QHash<QString, int> titles;
        for (const auto& language : AppLanguage::options()) {
            const auto table = LanguageBundle::shared().localizedTable(language.code);
            if (!table)
                continue;
            // Genre 0 is left out because match() must never return it.
            for (const auto& row : genreRows) {
                if (row.id == 0)
                    continue;
                // The byte array borrows the key's characters without copying them, which is
                // enough for a lookup that ends in this statement.
                const QString* title =
                    table->find(QByteArray::fromRawData(row.name.key, qstrlen(row.name.key)));
                // A title the language lacks falls back to the English name. Trimming and
                // lower-casing must stay the same as in match(), or lookups would miss.
                const QString key =
                    (title ? *title : QString::fromUtf8(row.name.english)).trimmed().toLower();
                if (!key.isEmpty() && !titles.contains(key))
                    titles.insert(key, row.id);
            }
        }
        return titles;
    }();
    return index;
}

} // namespace

// Goes by id alone when the id is in the table; a genre with another id has its English name
// looked up as a key.
QString AppGenre::localizedName() const {
    for (const auto& row : genreRows)
        if (row.id == id)
            return localized(row.name);
    return LanguageBundle::shared().lookupKey(englishName);
}

std::span<const AppGenre> AppGenre::all() {
    return genres();
}

std::optional<AppGenre> AppGenre::genre(int id) {
    for (const auto& genre : genres())
        if (genre.id == id)
            return genre;
    return std::nullopt;
}

// " games " becomes "games" and matches the English name of 6014, so the localized index is not
// even built.
std::optional<AppGenre> AppGenre::match(const QString& englishCategory) {
    const QString wanted = englishCategory.trimmed().toLower();
    if (wanted.isEmpty())
        return std::nullopt;
    for (const auto& genre : genres())
        if (genre.id != 0 && genre.englishName.toLower() == wanted)
            return genre;
    const auto found = localizedIndex().constFind(wanted);
    if (found == localizedIndex().constEnd())
        return std::nullopt;
    // Ids in the index come from the same table as genres(), so this lookup finds its row.
    return genre(*found);
}

QString AppGenre::titleOf(const QString& category) {
    if (const auto genre = match(category))
        return genre->localizedName();
    return category;
}

} // namespace tavlin
