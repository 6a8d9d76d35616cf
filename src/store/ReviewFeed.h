// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The customer-review feed as the store sends it: feed.entry, each value inside an object whose "label"
// holds the text. Read only, and forgivingly where the store is known to vary: one entry comes as an
// object rather than a list, none as a missing key, and an entry that cannot be read is skipped while
// the others keep their order.

#include "store/AppReview.h"

#include <QString>
#include <boost/describe/class.hpp>
#include <boost/json/fwd.hpp>
#include <optional>
#include <vector>

namespace tavlin {

struct ReviewEntry {
    struct Label {
        QString label;
    };
    struct Author {
        std::optional<Label> name;
    };

    std::optional<Author> author;
    std::optional<Label> title;
    std::optional<Label> content;
    std::optional<Label> rating;
    std::optional<Label> version;
    std::optional<Label> updated;
    std::optional<Label> identifier;

    static ReviewEntry fromJson(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(ReviewEntry::Label, (), (label))
BOOST_DESCRIBE_STRUCT(ReviewEntry::Author, (), (name))

struct ReviewFeed {
    std::vector<ReviewEntry> entry;

    static ReviewFeed fromJson(const boost::json::value& json);
};

struct ReviewResponse {
    ReviewFeed feed;
};

BOOST_DESCRIBE_STRUCT(ReviewResponse, (), (feed))

// The reviews of a page in feed order. An entry whose rating is not a whole number is dropped; one
// without an id gets a fresh UUID.
std::vector<AppReview> parseReviews(const std::vector<ReviewEntry>& entries);

} // namespace tavlin
