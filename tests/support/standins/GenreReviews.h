// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What customers of each genre write about in English beside what every app hears (crashes, prices, sync,
// logging in, ads): the genre's own complaints, wishes and praise, each topic told in more than one way so
// that it recurs as words and not as one copied sentence.

#include <array>
#include <span>

namespace tavlin::standins {

struct ToldReview {
    const char* title;
    const char* body; // {app} and {ver} stand for the app's short name and the version reviewed
};

struct GenreReviewTopic {
    int lowest;
    int highest;
    std::array<ToldReview, 2> told;
};

// Empty for a genre the store does not have.
std::span<const GenreReviewTopic> genreReviewTopics(int genreId);

} // namespace tavlin::standins
