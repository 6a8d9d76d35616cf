// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Customer reviews of the invented apps, in the language of the storefront, about what customers really
// write about: crashes after an update, subscription prices, sync, dark mode, logging in, ads, battery, and
// in English the complaints, wishes and praise of the app's own genre.

#include "tests/support/standins/InventedApp.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace tavlin::standins {

struct InventedReview {
    QString id;
    QString author;
    QString title;
    QString content;
    int rating = 0;
    QString version;
    QDateTime updated;
    int votes = 0;
};

enum class ReviewOrder { mostRecent, mostHelpful };

constexpr int reviewsPerPage = 50;

// One page (from 1) of an app's reviews in a storefront; pages past the last one are empty.
std::vector<InventedReview> inventedReviewPage(const InventedApp& app, const Storefront& storefront, int page,
                                               ReviewOrder order);

// What the reviews of a genre's apps in a language are about: for each topic the titles and texts that
// tell it.
QStringList reviewTopicsOf(int genreId, ReviewLanguage language);

} // namespace tavlin::standins
