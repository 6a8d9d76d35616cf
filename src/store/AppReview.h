// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One customer review of an app in one storefront.

#include <QDateTime>
#include <QString>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>

namespace tavlin {

struct AppReview {
    QString id;
    QString author;
    QString title;
    QString content;
    std::int64_t rating = 0; // the store gives 1 to 5
    QString version;
    std::optional<QDateTime> date;

    friend bool operator==(const AppReview&, const AppReview&) = default;
};

BOOST_DESCRIBE_STRUCT(AppReview, (), (id, author, title, content, rating, version, date))

} // namespace tavlin
