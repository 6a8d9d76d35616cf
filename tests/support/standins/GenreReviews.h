// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What customers of each genre write about beside what every app hears (crashes, prices, sync, logging in,
// ads): the genre's own complaints, wishes and praise in each storefront language, each topic told in more
// than one way so that it recurs as words and not as one copied sentence.

#include "tests/support/standins/Storefront.h"

#include <array>
#include <span>

namespace tavlin::standins {

struct ToldReview {
    const char* title;
    const char* body; // {app} and {ver} stand for the app's short name and the version reviewed
};

struct GenreReviewTopic {
    int genreId;
    int lowest;
    int highest;
    std::array<ToldReview, 2> told;
};

// Empty for a genre the store does not have.
std::span<const GenreReviewTopic> genreReviewTopics(int genreId, ReviewLanguage language);

// Every genre's topics in one language, the topics of a genre side by side; one file a language.
std::span<const GenreReviewTopic> chineseReviewTopics();
std::span<const GenreReviewTopic> japaneseReviewTopics();
std::span<const GenreReviewTopic> germanReviewTopics();
std::span<const GenreReviewTopic> frenchReviewTopics();
std::span<const GenreReviewTopic> spanishReviewTopics();
std::span<const GenreReviewTopic> portugueseReviewTopics();

} // namespace tavlin::standins
