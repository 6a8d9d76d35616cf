// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The fixed word lists that tie free text to App Store genres: which genre a category name stands for
// (an English or localized store title, a model's wording, a Chinese alias), which genres a set of search
// terms points to, and the generic search terms of a genre. Tables are built once and read from any
// thread. Where several entries fit, the earliest in table order wins.

#include "store/AppGenre.h"

#include <QString>
#include <optional>
#include <vector>

namespace tavlin::MissionGenreVocabulary {

// The genre id a category text names, in any supported language; none for blank or unknown text.
std::optional<int> genreID(const QString& category);
// The genres the terms point to, in the order found, without repeats, at most 3.
std::vector<AppGenre> mappedGenres(const std::vector<QString>& terms);
// The generic English search terms of a genre; empty for an id without any.
std::vector<QString> genericTermsByGenreID(int genreId);

} // namespace tavlin::MissionGenreVocabulary

namespace tavlin::MissionGenreTool {

// The official category list shown to the planner: "- Business (id 6000)" and so on, one line per genre
// except "All Categories", in table order, with no line feed at the end.
QString categoryList();

} // namespace tavlin::MissionGenreTool
