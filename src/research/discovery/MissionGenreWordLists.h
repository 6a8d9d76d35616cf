// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The fixed word lists behind the genre vocabulary, kept as data apart from the rules that read them.

#include <array>
#include <initializer_list>
#include <string_view>

namespace tavlin::MissionGenreWordLists {

struct CategoryAliasEntry {
    std::u16string_view alias;
    int genreId;
};

struct GenericTermsEntry {
    int genreId;
    std::initializer_list<std::u16string_view> terms;
};

struct GenreWordGroup {
    std::u16string_view genreName; // the English name of the genre
    std::initializer_list<std::u16string_view> words;
};

extern const std::array<CategoryAliasEntry, 38> categoryAliases;
extern const std::array<GenericTermsEntry, 23> genericTerms;
extern const std::array<GenreWordGroup, 24> keywords;
extern const std::array<GenreWordGroup, 19> localizedAliases;

} // namespace tavlin::MissionGenreWordLists
