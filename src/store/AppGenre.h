// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The App Store's categories by numeric genre id, with their English names and titles in the interface
// language, and the matching of a category text (English or any interface language) to a genre.

#include <QString>
#include <optional>
#include <span>

namespace tavlin {

struct AppGenre {
    int id = 0; // 0 stands for all categories together
    QString englishName;

    QString localizedName() const;

    static std::span<const AppGenre> all();
    static std::optional<AppGenre> genre(int id);
    // The genre a category text names, compared trimmed and without case, first in English, then in the
    // titles of every interface language. Never genre 0.
    static std::optional<AppGenre> match(const QString& englishCategory);
    // The title of the genre a category text names, in the interface language; the text as given when it
    // names none.
    static QString titleOf(const QString& category);

    friend bool operator==(const AppGenre&, const AppGenre&) = default;
};

} // namespace tavlin
